/*
 * Prepares the application when the main menu opens and answers the menu's buttons. Start sets the
 * frame rate, fills the text tables and loads the save, so the screens opened from here find their
 * values in place. _Play leaves for the mode screen through a coroutine that covers the change
 * with a loading screen and a possible ad. The other operations open a canvas over the menu or a
 * link read from the settings.
 */
#include "game/frontend/ControllerMainScene.h"

#include "engine/app/Engine.h"
#include "engine/app/Settings.h"
#include "engine/input/Screen.h"
#include "engine/platform/OpenUrl.h"
#include "engine/render/Graphics.h"
#include "engine/resources/Instantiate.h"
#include "engine/scene/ClassRegistry.h"
#include "game/core/ModalScreen.h"
#include "game/core/ResourcePaths.h"
#include "game/core/SceneChange.h"
#include "game/frontend/AdsHook.h"
#include "game/frontend/SaveLoad.h"
#include "game/text/TextTables.h"

namespace game {
namespace {

// The name is taken by value because the coroutine outlives the call that started it; a reference
// to the caller's temporary string would dangle after the wait. The loading screen goes up first
// and covers the one second before the scene is loaded.
engine::Routine ChangeSceneWithAd(engine::Scene& scene, std::string sceneName) {
    engine::Instantiate(kLoadingScreen);
    ShowInterIfAny(scene);
    co_await engine::WaitSeconds(1.0);
    engine::LoadScene(std::move(sceneName));
}

// OpenUrl says itself why a link is refused.
void OpenLink(const char* setting) {
    engine::OpenUrl(engine::Settings::Get<std::string>(setting, ""));
}

}  // namespace

void ControllerMainScene::Start() {
    engine::Graphics::SetTargetFrameRate(60);
    VariblesGlobalText::_Initialization();
    VariblesGlobalTextConst::_Initialization();
    // Reads the save on the first visit only; coming back to the menu keeps achievements and
    // settings changed since then in memory.
    SaveLoad::_LoadData();
    FreeCursor();
    engine::Screen::SetKeepAwake(true);
}

void ControllerMainScene::_Play() {
    if (leaving_) return;
    leaving_ = true;
    StartRoutine(ChangeSceneWithAd(scene(), "GameMode"));
    engine::Instantiate(kClickSound);
}

void ControllerMainScene::_Achievements() {
    engine::Instantiate("E/UI/CanvasAchievements");
    engine::Instantiate(kClickSound);
}

void ControllerMainScene::_Languages() {
    engine::Instantiate("E/UI/CanvasLanguages");
    engine::Instantiate(kClickSound);
}

void ControllerMainScene::_Youtube() {
    OpenLink("linkYoutube");
}
void ControllerMainScene::_TikTok() {
    OpenLink("linkTikTok");
}
void ControllerMainScene::_Instagram() {
    OpenLink("linkInstagram");
}
void ControllerMainScene::_Discord() {
    OpenLink("linkDiscord");
}

void RegisterControllerMainScene() {
    engine::ClassRegistry::Global()
        .Add<ControllerMainScene>("ControllerMainScene")
        .Operation("_Play", &ControllerMainScene::_Play)
        .Operation("_Achievements", &ControllerMainScene::_Achievements)
        .Operation("_Languages", &ControllerMainScene::_Languages)
        .Operation("_Youtube", &ControllerMainScene::_Youtube)
        .Operation("_TikTok", &ControllerMainScene::_TikTok)
        .Operation("_Instagram", &ControllerMainScene::_Instagram)
        .Operation("_Discord", &ControllerMainScene::_Discord);
}

}  // namespace game
