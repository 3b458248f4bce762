// adshot: a picture of one advertising or consent screen as the game draws it.
//   adshot SHOT FILE.jpg    (SHOT: policy-en, policy-ru, overlay, interstitial, offers, path, guide)
// Runs offscreen at 1280x720 with the build settings, on a fresh preferences store.
#include <cstdio>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/ads/ConsentSdk.h"
#include "engine/app/Engine.h"
#include "engine/app/Settings.h"
#include "engine/platform/Network.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/SystemLanguage.h"
#include "engine/platform/sdl/SdlBackend.h"
#include "engine/resources/AssetsRoot.h"
#include "engine/time/Time.h"
#include "game/ads/ADSRavenfold.h"
#include "game/ads/CanvasBackPackReward.h"
#include "game/ads/CanvasInfoboxReward.h"
#include "game/ads/CanvasRewardPathObjects.h"
#include "game/ads/ConsertController.h"
#include "game/core/EventManager.h"
#include "game/core/SetupGame.h"
#include "game/core/VariblesGlobal.h"
#include "game/items/CanvasBackPack.h"
#include "game/main/GameSetup.h"
#include "game/player/CanvasFPSController.h"

namespace {

// Plays the game offscreen up to one named screen and saves a picture of it. main looks the name
// up in the table from Shots, SetUp puts settings, language and consent state in place, and the
// frame loop carries out the shot's steps as the game clock reaches their times. Steps act through
// the game's own events and singletons, so later ones build on what earlier ones opened: backpack,
// then offers, then path list. They must be listed in order of time, because the loop stops at the
// first one not yet due.
struct Step {
    double at;  // game seconds
    std::function<void()> action;
};

struct Shot {
    std::string scene;
    std::string language;
    // When the picture is taken. In each shot with steps it lies after the last of them, so that
    // what the step opened can be drawn.
    double at;
    std::vector<Step> steps;
};

// Opens only the backpack, by showing its icon and then clicking it; the offers come from the step
// that follows. Without a HUD it does nothing.
void OpenOffers() {
    if (auto* hud = game::CanvasFPSController::instance.get()) {
        hud->_ShowBackPackIco();
        hud->_ClickBackPack();
    }
}

// The first row of the path list: its rewarded ad, for the guide.
void WatchFirstPath() {
    // If the list or a row in it is missing, the step passes silently and the run goes on to its
    // picture.
    if (auto* list = game::CanvasRewardPathObjects::instance.get()) {
        if (auto* row = list->gameObject().GetComponentInChildren<game::CanvasRewardPathObjectsItem>())
            row->_ViewAd();
    }
}

void CloseInfoBox() {
    if (auto* box = engine::Scene::active()->FindObjectOfType<game::CanvasInfoboxReward>()) box->_Close();
}

std::map<std::string, Shot> Shots() {
    // At 60 frames a second, 0.05 s is about three frames, so the scene has already run a little
    // when the event is sent.
    const auto skipCutscene = Step{0.05, [] { game::EventManager::TriggerEvent("PromoEnd"); }};
    const auto consent = [] { game::ConsertController::_StateAD = true; };
    return {
        {"policy-en", {"Policy", "English", 1.6, {}}},
        {"policy-ru", {"Policy", "Russian", 1.0, {}}},
        {"overlay",
         {"Game0",
          "English",
          3.3,
          {{0.0,
            [] {
                // A step at 0.0 runs after the scene has loaded but before its first frame, so
                // both values hold well before the ad is asked for at 3.0 s.
                game::ConsertController::_StateAD = true;
                engine::Settings::Set("adsLoadFailures", 100);
            }},
           skipCutscene,
           {3.0, [] { game::ADSRavenfold::instance->_ShowReward(); }}}}},
        {"interstitial",
         {"Game0",
          "English",
          4.2,
          {{0.0, consent}, skipCutscene, {2.0, [] { game::ADSRavenfold::instance->_ShowInter(); }}}}},
        {"offers",
         {"Game0",
          "English",
          2.0,
          {skipCutscene,
           {1.0, OpenOffers},
           {1.5, [] { game::CanvasBackPack::instance->_ShowCanvasBackPackReward(); }}}}},
        {"path",
         {"Game0",
          "English",
          2.5,
          {skipCutscene,
           {1.0, OpenOffers},
           {1.5, [] { game::CanvasBackPack::instance->_ShowCanvasBackPackReward(); }},
           {2.0, [] { game::CanvasBackPackReward::instance->_ADSshowObjectsPath(); }}}}},
        {"guide",
         {"Game0",
          "English",
          9.0,
          {{0.0, consent},
           skipCutscene,
           {1.0, OpenOffers},
           {1.5, [] { game::CanvasBackPack::instance->_ShowCanvasBackPackReward(); }},
           {2.0, [] { game::CanvasBackPackReward::instance->_ADSshowObjectsPath(); }},
           {2.5, WatchFirstPath},
           {6.0, CloseInfoBox}}}},
    };
}

void SetUp(const Shot& shot) {
    engine::Settings::LoadFile(engine::AssetsRoot() / "settings.json");
    // Set after the file is loaded, so that these values replace the file's and not the other way
    // round.
    engine::Settings::Set("consentAnswer", "never");
    engine::Settings::Set("adsShowBanner", false);
    // The interstitial is called at 2.0 s and pictured 2.2 s later, within this time. The guide's
    // ad, started at 2.5 s, has had its time by 5.0 s, before the info box is closed at 6.0 s.
    engine::Settings::Set("adsShowSeconds", 2.5);
    game::VariblesGlobal::_Device = "desktop";
    game::VariblesGlobal::_GameMode = "ghost";
    engine::SetSystemLanguageOverride(shot.language);
    engine::SetInterfacesReachableForTests(true);
    // Clears what an earlier run may have stored, so the picture does not depend on it.
    engine::Preferences::Shared().DeleteKey("AdmobNPA");
    engine::ads::ConsentSdk::Reset();
    game::SetupGame::EnsureInitialized();
    game::RegisterAllClasses();
    game::LoadProjectTables(engine::AssetsRoot());
}

}  // namespace

int main(int argc, char** argv) {
    const auto shots = Shots();
    // The count is tested first, so argv[1] is read only when it exists.
    if (argc != 3 || !shots.count(argv[1])) {
        std::fprintf(stderr,
                     "usage: adshot policy-en|policy-ru|overlay|interstitial|offers|path|guide FILE.jpg\n");
        return 2;
    }
    const Shot& shot = shots.at(argv[1]);
    // Must come before the scene loads, so that its scripts start with the language, mode and
    // tables in place.
    SetUp(shot);
    engine::Engine engine;
    engine::WindowBackendOptions options;
    options.window.mode = engine::WindowMode::Offscreen;
    options.window.vsync = false;
    options.textureRecipes = engine::AssetsRoot() / "textures";
    options.screenshot = argv[2];
    options.screenshotAt = shot.at;
    // A fixed step puts the steps and the picture on the same frames in every run, however fast
    // the machine draws.
    options.fixedFrameTime = 1.0f / 60.0f;
    auto backend = engine::SdlBackend::Create(options);
    if (!backend) return 1;
    // Kept because the next line hands ownership to the engine; the result is read through it
    // after the loop, while the engine is still alive.
    engine::SdlBackend* window = backend.get();
    engine.SetBackend(std::move(backend));
    if (!engine.LoadSceneNow(shot.scene)) return 1;
    std::size_t next = 0;
    while (engine.backend().PollEvents()) {
        // next only moves forward, so a step runs once at most; several that are due together run
        // in list order before the frame.
        for (; next < shot.steps.size() && shot.steps[next].at <= engine::Time::time(); ++next)
            shot.steps[next].action();
        engine.Frame(engine.backend().NextFrameTime());
    }
    return window->ok() ? 0 : 1;
}
