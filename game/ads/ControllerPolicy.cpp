/*
 * Picks a route when the scene starts and sends each answer given here through one exit,
 * StartGame. The answer lives in VariblesGlobal::AdmobNPA with a copy in the preferences: -1 is
 * unanswered, 0 is yes, 1 is no. Start reads the copy, the buttons set the variable, and StartGame
 * writes it back before changing to "Main". PolicyButton works the other way: it stores -1, resets
 * the SDK's consent and returns to "Policy", so the question can be put again.
 */
#include "game/ads/ControllerPolicy.h"

#include <algorithm>
#include <cctype>

#include "engine/ads/AdmobSdk.h"
#include "engine/ads/ConsentSdk.h"
#include "engine/app/Engine.h"
#include "engine/platform/DeviceId.h"
#include "engine/platform/OpenUrl.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/SystemLanguage.h"
#include "engine/resources/Instantiate.h"
#include "engine/scene/ClassRegistry.h"
#include "engine/scene/GameObject.h"
#include "game/ads/AdsLog.h"
#include "game/ads/ConsertController.h"
#include "game/core/ResourcePaths.h"
#include "game/core/SceneChange.h"
#include "game/core/SetupGame.h"
#include "game/text/TextTables.h"

namespace game {
namespace {

constexpr const char* kNpaKey = "AdmobNPA";

void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (engine::GameObject* o = object.get()) o->SetActive(active);
}

std::string UpperCase(std::string text) {
    // The unsigned char parameter matters: std::toupper is undefined for negative values, which a
    // plain char above 127 can be.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::toupper(c); });
    return text;
}

void StoreNpa(int value) {
    engine::Preferences::Shared().SetInt(kNpaKey, value);
    engine::Preferences::Shared().Save();
}

}  // namespace

void ControllerPolicy::Start() {
    if (VariblesGlobal::_DEBUG) AdsLog("Device ID: " + UpperCase(engine::DeviceId()));
    SetActive(_PanelWebGL, false);
    SetActive(_PanelAdnroid, false);
    SetActive(_PanelAndroidNotRu, false);
    SetActive(_AppTrackingTransparency, false);
    VariblesGlobalText::_Initialization();
    VariblesGlobalTextConst::_Initialization();
    if (engine::SystemLanguage() == "Russian") {
        // This route runs no consent pass, so the flag PolicyButton checks has to be set here.
        ConsertController::_StateAD = true;
        VariblesGlobal::AdmobNPA = engine::Preferences::Shared().GetInt(kNpaKey, -1);
        // A stored 0 or 1 skips the panel and goes straight on; a missing key reads as -1 and
        // shows it.
        if (VariblesGlobal::AdmobNPA == -1) {
            SetActive(_PanelAdnroid, true);
        } else {
            StartGame();
        }
        return;
    }
    engine::ads::AdmobSdk::SetRaiseAdEventsOnUnityMainThread(true);
    SetActive(_PanelAndroidNotRu, true);
}

void ControllerPolicy::Answer(int npa) {
    VariblesGlobal::AdmobNPA = npa;
    // StartGame sets starting_ at once, so presses during the loading wait still click but start
    // no second change.
    if (!starting_) StartGame();
    engine::Instantiate(kClickSound);
}

void ControllerPolicy::_Yes() {
    Answer(0);
}
void ControllerPolicy::_No() {
    Answer(1);
}

void ControllerPolicy::_Link() {
    engine::OpenUrl(SetupGame::_LinkPolicy);
    engine::Instantiate(kClickSound);
}

void ControllerPolicy::_WebGlPlay() {
    if (!starting_) StartGame();
}

void ControllerPolicy::StartGame() {
    starting_ = true;
    StoreNpa(VariblesGlobal::AdmobNPA);
    StartRoutine(ChangeScene("Main"));
}

void PolicyButton::Start() {
    // Read once, at start; the flag is static, so the verdict reached in the earlier scene is
    // still there.
    if (!ConsertController::_StateAD) gameObject().SetActive(false);
}

void PolicyButton::_Click() {
    VariblesGlobal::AdmobNPA = -1;
    // Start reloads the answer from the preferences, so clearing only the variable would bring the
    // old answer back.
    StoreNpa(-1);
    BackToPolicy();
}

void PolicyButton::BackToPolicy() {
    engine::ads::ConsentSdk::Reset();
    StartRoutine(ChangeScene("Policy"));
}

void RegisterPolicy() {
    auto& r = engine::ClassRegistry::Global();
    r.Add<ControllerPolicy>("ControllerPolicy")
        .Field("_PanelAndroidNotRu", &ControllerPolicy::_PanelAndroidNotRu)
        .Field("_PanelAdnroid", &ControllerPolicy::_PanelAdnroid)
        .Field("_PanelWebGL", &ControllerPolicy::_PanelWebGL)
        .Field("_AppTrackingTransparency", &ControllerPolicy::_AppTrackingTransparency)
        .Operation("_Yes", &ControllerPolicy::_Yes)
        .Operation("_No", &ControllerPolicy::_No)
        .Operation("_Link", &ControllerPolicy::_Link)
        .Operation("_WebGlPlay", &ControllerPolicy::_WebGlPlay);
    r.Add<PolicyButton>("PolicyButton").Operation("_Click", &PolicyButton::_Click);
}

}  // namespace game
