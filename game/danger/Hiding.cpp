/*
 * Hides the player in a wardrobe and lets them out again. ShkaffHide::_Action refuses while an
 * enemy has seen the player lately; otherwise it sets the Hide state, switches on the wardrobe's
 * camera, opens the hiding screen and swings the door. That screen is handed the camera, because
 * its _Show undoes the state, HUD and camera changes when the player leaves.
 */
#include "game/danger/Hiding.h"

#include "engine/input/InputMap.h"
#include "engine/render/scene/Camera.h"
#include "engine/resources/Instantiate.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"
#include "game/core/GameConstants.h"
#include "game/core/ModalScreen.h"
#include "game/core/PlayerActions.h"
#include "game/core/PrefabManager.h"
#include "game/enemy/BotController.h"
#include "game/player/CanvasFPSController.h"
#include "game/player/CanvasMessage.h"
#include "game/player/FPSController.h"
#include "game/text/TextTables.h"

namespace game {
namespace {

constexpr float kDoorSwingDegrees = 15.0f;
constexpr float kDoorCloseSeconds = 0.3f;

void SetCameraActive(engine::Camera* camera, bool active) {
    if (camera) camera->gameObject().SetActive(active);
}

}  // namespace

void ShkaffHide::Start() {
    SetCameraActive(_Camera.get(), false);
    // The closed pose, from which each swing is measured and to which it returns.
    if (engine::GameObject* door = _DoorRotate.get()) originalRotation = door->transform().rotation();
}

bool ShkaffHide::SeenTooRecently() {
    FPSController* player = FPSController::instance.get();
    if (!player || !player->_EnemySeeYou) return false;
    // The flag alone can outlive the sighting (the enemy that set it was knocked down before it
    // could clear it): only a recent sighting counts.
    if (BotController::SecondsSinceAnySighting() <= BotController::kSeeYouHold) return true;
    // Clearing the stale flag lets the next attempt pass at the first check, until it is set
    // again.
    player->_EnemySeeYou = false;
    return false;
}

void ShkaffHide::_Action() {
    FPSController* player = FPSController::instance.get();
    if (!player) return;
    if (SeenTooRecently()) {
        // One message at a time: repeated tries make no new one while _message is set.
        if (!_message) _message = CanvasMessage::_CreateMessage(VariblesGlobalTextConst::Row(39));
        return;
    }
    // Hiding starts from the Norm state alone, so a second action while hidden does nothing.
    if (player->PlayerState != PlayerStateConstants::Norm) return;
    player->PlayerState = std::string(PlayerStateConstants::Hide);
    if (CanvasFPSController* hud = CanvasFPSController::instance.get()) hud->hideControll();
    SetCameraActive(_Camera.get(), true);
    if (engine::GameObject* screen = engine::Instantiate("E/UI/CanvasHidePlayer")) {
        if (auto* hiding = screen->GetComponent<CanvasHidePlayer>()) hiding->_Camera = _Camera;
    }
    // A swing already under way is left to finish; two would fight over the door.
    if (!isRotating) StartRoutine(SwingDoor());
    InstantiateCached("E/Sounds/Door", transform().position(), glm::quat(1, 0, 0, 0));
}

engine::Routine ShkaffHide::SwingDoor() {
    isRotating = true;
    engine::GameObject* door = _DoorRotate.get();
    const glm::quat open =
        originalRotation * glm::angleAxis(glm::radians(kDoorSwingDegrees), glm::vec3(0.0f, 1.0f, 0.0f));
    if (door) door->transform().setRotation(open);
    for (float elapsed = 0.0f; elapsed < kDoorCloseSeconds; elapsed += engine::Time::deltaTime()) {
        if (door) {
            glm::quat to = originalRotation;
            // q and -q are the same rotation; matching the signs makes the blend take the short
            // way.
            if (glm::dot(open, to) < 0.0f) to = -to;
            // Halfway, at 0.15 s, t is 0.5 and the door stands about 7.5 degrees open.
            const float t = elapsed / kDoorCloseSeconds;
            door->transform().setRotation(glm::normalize(open * (1.0f - t) + to * t));
        }
        co_await engine::NextFrame();
    }
    // The last step in the loop falls short of t = 1, so the closed pose is set exactly here.
    if (door) door->transform().setRotation(originalRotation);
    isRotating = false;
}

void CanvasHidePlayer::Start() {
    StartRoutine(_ShowButton());
}

engine::Routine CanvasHidePlayer::_ShowButton() {
    if (engine::GameObject* button = _Button.get()) button->SetActive(false);
    co_await engine::WaitSeconds(1.0);
    // Looked up again after the wait: the button may have gone in that second.
    if (engine::GameObject* button = _Button.get()) button->SetActive(true);
}

void CanvasHidePlayer::Update() {
    if (engine::InputMap::Down(actions::kUse)) _Show();
}

void CanvasHidePlayer::_Show() {
    if (FPSController* player = FPSController::instance.get())
        player->PlayerState = std::string(PlayerStateConstants::Norm);
    if (CanvasFPSController* hud = CanvasFPSController::instance.get()) hud->showControll();
    SetCameraActive(_Camera.get(), false);
    gameObject().SetActive(false);
    scene().Destroy(gameObject());
    LockCursorForLooking();
}

}  // namespace game
