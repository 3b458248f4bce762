/*
 * Works out whether ads may be requested from two pieces of state: the answer kept in the
 * preferences store and a status held in memory, which starts as Unknown. RequestConsentInfoUpdate
 * derives the status from the geography and the stored answer, so it has to complete before
 * LoadAndShowConsentFormIfRequired can open a form. Answer saves the choice and moves the status
 * on without another update.
 */
#include "engine/ads/ConsentSdk.h"

#include "engine/ads/AdSdkEvents.h"
#include "engine/ads/AdSimSettings.h"
#include "engine/ads/ConsentFormCard.h"
#include "engine/platform/Network.h"
#include "engine/platform/Preferences.h"

namespace engine::ads {
namespace {

// The stored answer, as the real SDK keeps it on the device.
constexpr const char* kStoredAnswer = "ConsentSdkAnswer";
enum StoredAnswer { kNone = 0, kConsented = 1, kRefused = 2 };

// Obtained means that an answer exists, not that it was a yes: a stored refusal gives Obtained
// too, and CanRequestAds then tells the two apart.
enum class Status { Unknown, NotRequired, Required, Obtained };
Status status = Status::Unknown;

int Stored() {
    return Preferences::Shared().GetInt(kStoredAnswer, kNone);
}

Status StatusFor(bool inEea) {
    if (!inEea) return Status::NotRequired;
    return Stored() == kNone ? Status::Required : Status::Obtained;
}

void Complete(const ConsentCompletion& completion, std::optional<std::string> error, double delay) {
    Post(delay, [completion, error] { completion(error); });
}

}  // namespace

void ConsentSdk::RequestConsentInfoUpdate(const ConsentRequestParameters& parameters,
                                          ConsentCompletion completion) {
    const AdSimSettings s = AdSimSettings::Current();
    LogNetworkCall("consent", parameters.debugGeographyEea
                                  ? "update consent information (debug geography EEA)"
                                  : "update consent information");
    // Tested before the network, so "never" leaves the completion uncalled even when offline.
    if (s.consentUpdate == "never") return;
    if (!IsNetworkReachable() || s.consentUpdate == "error") {
        Complete(completion, std::string("Error: consent information could not be updated"),
                 s.consentLatency);
        return;
    }
    const bool inEea = parameters.debugGeographyEea || s.consentGeography == "EEA";
    // The status is set just before the completion runs, so the completion can already call
    // CanRequestAds and see the new result.
    Post(s.consentLatency, [inEea, completion] {
        status = StatusFor(inEea);
        completion(std::nullopt);
    });
}

bool ConsentSdk::CanRequestAds() {
    if (status == Status::NotRequired) return true;
    return status == Status::Obtained && Stored() == kConsented;
}

void ConsentSdk::LoadAndShowConsentFormIfRequired(ConsentCompletion completion) {
    // Unknown also ends here, without a form or an error.
    if (status != Status::Required) {
        Complete(completion, std::nullopt, 0.0);
        return;
    }
    LogNetworkCall("consent", "load consent form");
    ConsentFormCard::Open(std::move(completion));
}

void ConsentSdk::ShowPrivacyOptionsForm(ConsentCompletion completion) {
    LogNetworkCall("consent", "load privacy options form");
    ConsentFormCard::Open(std::move(completion));
}

void ConsentSdk::Reset() {
    Preferences::Shared().DeleteKey(kStoredAnswer);
    Preferences::Shared().Save();
    status = Status::Unknown;
}

void ConsentSdk::Answer(bool consent) {
    Preferences::Shared().SetInt(kStoredAnswer, consent ? kConsented : kRefused);
    Preferences::Shared().Save();
    status = Status::Obtained;
}

}  // namespace engine::ads
