#pragma once
// The consent-management SDK as the game uses it: update the consent information, ask whether
// ads may be requested, load and show the consent form where it is required, and forget the
// stored answer. The geography, the answers and the delays come from the settings (see
// AdSimSettings); the player's answer is kept in the preferences store like the real SDK keeps
// it on the device. Completions run once, on a later frame, unless a setting says "never"
// (a network that never answers). Main thread only.
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace engine::ads {

struct ConsentRequestParameters {
    bool debugGeographyEea = false;          // treat the device as in the European Economic Area
    std::vector<std::string> testDeviceIds;  // hashed identifiers of test devices
};

using ConsentCompletion = std::function<void(std::optional<std::string> error)>;

class ConsentSdk {
public:
    static void RequestConsentInfoUpdate(const ConsentRequestParameters& parameters,
                                         ConsentCompletion completion);
    // True when consent has been gathered or is not required where the device is.
    static bool CanRequestAds();
    // Shows the form when the last update found it required (the player or the "consentAnswer"
    // setting answers it); completes at once when it is not.
    static void LoadAndShowConsentFormIfRequired(ConsentCompletion completion);
    // The form again, so the player can change the answer.
    static void ShowPrivacyOptionsForm(ConsentCompletion completion);
    // Forgets the stored answer: the next pass asks again.
    static void Reset();

    // What the form's two buttons record.
    static void Answer(bool consent);
};

}  // namespace engine::ads
