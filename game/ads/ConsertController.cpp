/*
 * Settles whether ads are allowed and then lets the game go on. Start asks for a consent update,
 * which may lead to a form; each wait has a time limit, and every outcome ends in Conclude. Update
 * watches for that result and either starts the scene's ad wrapper or, in a scene without one,
 * loads the Main scene.
 */
#include "game/ads/ConsertController.h"

#include <optional>
#include <string>
#include <vector>

#include "engine/ads/AdmobSdk.h"
#include "engine/ads/ConsentSdk.h"
#include "engine/app/Settings.h"
#include "engine/platform/Network.h"
#include "engine/scene/ClassRegistry.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"
#include "game/ads/ADSRavenfold.h"
#include "game/ads/AdsLog.h"
#include "game/core/SceneChange.h"

namespace game {
namespace {

engine::ads::ConsentRequestParameters RequestParameters() {
    engine::ads::ConsentRequestParameters parameters;
    // Outside debug runs the parameters stay at their defaults, so the forced EEA geography and
    // the test devices never apply there.
    if (!VariblesGlobal::_DEBUG) return parameters;
    parameters.debugGeographyEea = true;
    parameters.testDeviceIds = engine::Settings::Get<std::vector<std::string>>("consentTestDeviceIds", {});
    return parameters;
}

}  // namespace

void ConsertController::Start() {
    AdsLog("#### SHOW ConsertController");
    if (!engine::IsNetworkReachable()) {
        Conclude(false);
        return;
    }
    engine::ads::AdmobSdk::SetDefaultRequestConfiguration();
    // Set before the request: if the answer came during the call itself, OnConsentInfoUpdated
    // would otherwise find no wait in progress and drop it.
    WaitFor(Waiting::Update);
    engine::ads::ConsentSdk::RequestConsentInfoUpdate(
        RequestParameters(),
        [self = engine::Ref<ConsertController>(*this)](std::optional<std::string> error) {
            if (ConsertController* pass = self.get()) pass->OnConsentInfoUpdated(error);
        });
}

void ConsertController::OnConsentInfoUpdated(const std::optional<std::string>& error) {
    if (waiting_ != Waiting::Update) return;  // the pass already timed out
    if (error) {
        AdsLog("##### consentError");
        Conclude(false);
        return;
    }
    if (engine::ads::ConsentSdk::CanRequestAds()) {
        AdsLog("#### AD READY! NotRequired");
        Conclude(true);
        return;
    }
    WaitFor(Waiting::Form);
    engine::ads::ConsentSdk::LoadAndShowConsentFormIfRequired(
        [self = engine::Ref<ConsertController>(*this)](std::optional<std::string> formError) {
            if (ConsertController* pass = self.get()) pass->OnFormDone(formError);
        });
}

void ConsertController::OnFormDone(const std::optional<std::string>& error) {
    // Drops an answer that arrives after the form's time ran out, so a late consent cannot
    // overturn the result already concluded.
    if (waiting_ != Waiting::Form) return;
    // A form answered without error that still allows no ads goes on with ads off.
    Conclude(!error && engine::ads::ConsentSdk::CanRequestAds());
}

void ConsertController::Conclude(bool adsAllowed) {
    // Ends the wait, which stops the timer and makes both callbacks ignore late answers. The
    // result is acted on in Update, not here.
    waiting_ = Waiting::Nothing;
    _StateAD = adsAllowed;
    _StateLoadScene = true;
}

void ConsertController::WaitFor(Waiting what) {
    waiting_ = what;
    // Each wait starts from zero, so the form gets its full limit however long the update took.
    waited_ = 0.0f;
}

void ConsertController::CheckTimeOut() {
    if (waiting_ == Waiting::Nothing) return;
    waited_ += engine::Time::deltaTime();
    const float limit = waiting_ == Waiting::Update ? kUpdateTimeout : kFormTimeout;
    if (waited_ < limit) return;
    AdsLog(waiting_ == Waiting::Update
               ? "#### ConsertController: no consent update in time, ads off"
               : "#### ConsertController: no answer on the consent form in time, ads off");
    Conclude(false);
}

void ConsertController::Update() {
    // Runs first, so a wait that expires in this frame is acted on in the same frame.
    CheckTimeOut();
    if (!_StateLoadScene) return;
    ADSRavenfold* wrapper = ADSRavenfold::instance.get();
    if (!wrapper) {
        // This object lives on while the scene changes and Update keeps running, so the flag makes
        // sure the change starts only once.
        if (_LoadingScene) return;
        _LoadingScene = true;
        StartRoutine(ChangeScene("Main"));
        return;
    }
    // Called only after Conclude has set _StateAD, so the consent result is known before the
    // wrapper starts.
    wrapper->_Start();
    gameObject().SetActive(false);
    scene().Destroy(gameObject());
}

void ConsertController::OnDestroy() {
    AdsLog("#### CLOSE ConsertController");
}

void ConsertController::ResetConsentInformation() {
    engine::ads::ConsentSdk::Reset();
}

void RegisterConsertController() {
    engine::ClassRegistry::Global()
        .Add<ConsertController>("ConsertController")
        .Field("_StateLoadScene", &ConsertController::_StateLoadScene)
        .Field("_LoadingScene", &ConsertController::_LoadingScene)
        .Operation("ResetConsentInformation", &ConsertController::ResetConsentInformation);
}

}  // namespace game
