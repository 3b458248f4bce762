/*
 * Carries the ending cutscenes from play to their result screens. Each camera's start mutes the
 * player's listener and narrows its own culling mask; its registered operations later bring up the
 * fade and the result screen, with a flag in each camera stopping a second screen. The bad
 * ending's separate behaviour completes an achievement and switches on the candle flames, which it
 * reaches by registered names instead of by type.
 */
#include "game/story/PromoCameras.h"

#include <utility>

#include "engine/audio/AudioListener.h"
#include "engine/render/scene/Camera.h"
#include "engine/resources/Instantiate.h"
#include "engine/scene/ClassRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Scene.h"
#include "game/core/PrefabManager.h"
#include "game/core/ResourcePaths.h"
#include "game/frontend/Achievements.h"
#include "game/player/FPSController.h"
#include "game/story/WinSequence.h"

namespace game {
namespace {

// The two halves are independent: without a player or a listener the mute is skipped, and without
// a camera component the mask step is.
void TakeOverFromPlayer(engine::GameObject& cameraObject) {
    if (FPSController* player = FPSController::instance.get()) {
        if (engine::AudioListener* ears = player->_AudioListener.get()) ears->setEnabled(false);
    }
    if (auto* camera = cameraObject.GetComponent<engine::Camera>()) {
        const engine::LayerMask hidden =
            engine::Layers::GetMask({PromoWinCamera::fpsLayerName, PromoWinCamera::enemyLayerName});
        // Only the two layers' bits are cleared, so the rest of the mask set on the camera
        // survives. If they were bits 3 and 5, a mask of 111111 would become 010111.
        camera->cullingMask = camera->cullingMask.bits & ~hidden;
    }
}

// The candle behaviour belongs to the ritual; its flame is reached through its registered field.
void LightCandles(engine::Scene& scene) {
    for (engine::Component* candle : scene.FindObjectsOfClass("CronePrimeCandle", true)) {
        const engine::FieldInfo* flame = candle->classInfo()->FindField("_Flame");
        // The field is read as JSON, and only an object with a "ref" key is followed to a scene
        // object. A candle without the field yields null JSON and is skipped, so one incomplete
        // candle does not stop the others.
        const nlohmann::json ref = flame ? flame->write(*candle) : nlohmann::json();
        if (!ref.is_object() || !ref.contains("ref")) continue;
        if (engine::GameObject* fire = scene.Find(ref["ref"].get<std::string>())) fire->SetActive(true);
    }
}

}  // namespace

void PromoWinCamera::Start() {
    TakeOverFromPlayer(gameObject());
}
void PromoWinCamera::_ShowBlackWhite() {
    InstantiateCached(std::string(kFadeScreen));
}
void PromoWinCamera::_ShowWinWindows() {
    // The exchange sets the flag and returns its old value: the first call sees false and goes on,
    // a later one sees true and leaves before creating anything.
    if (std::exchange(screenShown_, true)) return;
    engine::Instantiate("E/UI/CanvasWinWindows");
    if (engine::GameObject* overlay = _Overlay.get()) overlay->SetActive(false);
}

void PromoBadCamera::Start() {
    TakeOverFromPlayer(gameObject());
}
void PromoBadCamera::_ShowBlackWhite() {
    InstantiateCached(std::string(kFadeScreen));
}
void PromoBadCamera::_ShowBadWindows() {
    if (std::exchange(screenShown_, true)) return;
    engine::Instantiate("E/UI/CanvasBadWindows");
    if (engine::GameObject* overlay = _Overlay.get()) overlay->SetActive(false);
    // A win has its route's objects switched off as the cutscene begins, in PlayWinSequence; here
    // the camera's own list goes only once the result screen has been created.
    DeactivateAll(_DestroyObjects);
}

void BadPromo0::Start() {
    CompleteAchievement(2);
    LightCandles(scene());
}

void RegisterPromoCameras() {
    auto& r = engine::ClassRegistry::Global();
    r.Add<PromoWinCamera>("PromoWinCamera")
        .Field("_Overlay", &PromoWinCamera::_Overlay)
        .Operation("_ShowBlackWhite", &PromoWinCamera::_ShowBlackWhite)
        .Operation("_ShowWinWindows", &PromoWinCamera::_ShowWinWindows);
    r.Add<PromoBadCamera>("PromoBadCamera")
        .Field("_DestroyObjects", &PromoBadCamera::_DestroyObjects)
        .Field("_Overlay", &PromoBadCamera::_Overlay)
        .Operation("_ShowBlackWhite", &PromoBadCamera::_ShowBlackWhite)
        .Operation("_ShowBadWindows", &PromoBadCamera::_ShowBadWindows);
    r.Add<BadPromo0>("BadPromo0");
}

}  // namespace game
