/*
 * Turns input into the player's walking, view and item use. Update runs Movement, LookRotation,
 * the crouch key and the use ray in that order, and does none of it while _GamePause is set.
 * Movement and LookRotation each ask OnTouchDevice whether to read the joysticks or the keys and
 * mouse. Start has to run first: it fetches the controller and joysticks, sets the walking speed
 * and builds the layer mask the use ray excludes. Crouch and Movement are linked through
 * SpeedCurrent, which one sets and the other reads.
 */
#include "game/player/FPSController.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/audio/AudioListener.h"
#include "engine/input/InputMap.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/render/scene/Camera.h"
#include "engine/scene/ClassRegistry.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"
#include "engine/ui/Joystick.h"
#include "game/core/GameConstants.h"
#include "game/core/Markers.h"
#include "game/core/PlayerActions.h"
#include "game/core/VariblesGlobal.h"
#include "game/frontend/ComfortSettings.h"
#include "game/items/InteractableItem.h"
#include "game/player/CanvasFPSController.h"
#include "game/player/ModelsSounds.h"
#include "game/player/UpDownPlayer.h"

namespace game {
namespace {

using engine::InputMap;

// The downward push that keeps the capsule on the floor, units per second per second of frame.
constexpr float kGroundPush = -2000.0f;
// Units between footsteps: at the default walking speed of 4 units per second a step sounds about
// every 0.35 s, and at the crouching speed of 2 about every 0.7 s.
constexpr float kStepDistance = 1.4f;

}  // namespace

bool FPSController::OnTouchDevice() const {
    return VariblesGlobal::_Device == "mobile";
}

void FPSController::Start() {
    instance = engine::Ref<FPSController>(*this);
    MoveJoystick = scene().FindObjectOfType<engine::FixedJoystick>();
    RotateJoystick = scene().FindObjectOfType<engine::DynamicJoystick>();
    if (auto* look = RotateJoystick.get()) look->onDragFlag = [](bool moved) { Moved = moved; };
    m_CharacterController = gameObject().GetComponent<engine::CharacterController>();
    if (game::FPSHand* hand = FPSHand.get()) {
        game::FPSHand::instance = hand;
        hand->body = gameObject();
        hand->capsule = m_CharacterController;
        // The hand's callbacks hold a Ref and look the player up on each call, so a call that
        // finds no player does nothing here and answers false in playing.
        hand->speedBoost = [self = engine::Ref<FPSController>(*this)](float boost, float until) {
            if (FPSController* player = self.get()) {
                player->SpeedBoost = boost;
                player->SpeedBoostTime = until;
            }
        };
        hand->playing = [self = engine::Ref<FPSController>(*this)] {
            const FPSController* player = self.get();
            return player && player->PlayerState == PlayerStateConstants::Norm;
        };
    }
    SpeedCurrent = SpeedWalk;
    // Must come after m_CharacterController is fetched, or the controller would stay enabled
    // during the move.
    MovePlayerToSpawnPoint();
    layerMaskIgnore = engine::Layers::GetMask({"Player", "Ignore Raycast"});
    PlayerState = "norm";
}

void FPSController::OnDestroy() {
    // Cleared only if it still points here, so a player that has since taken over the instance
    // keeps it.
    if (instance.get() == this) instance = nullptr;
}

// Places the player 1.2 units above the spawn marker with the controller switched off during the
// write. Without a marker the position stays as it is, but the key states are still reset.
void FPSController::MovePlayerToSpawnPoint() {
    engine::CharacterController* controller = m_CharacterController.get();
    if (controller) controller->setEnabled(false);
    if (auto* spawn = scene().FindObjectOfType<SpawnPlayer>()) {
        transform().setPosition(spawn->transform().position() + glm::vec3(0.0f, 1.2f, 0.0f));
    }
    if (controller) controller->setEnabled(true);
    _MoveWASD(true);
}

// Key states are latched from press and release events, so after a reset a key still held counts
// as up until it is pressed again. Opposite keys cancel: W with S gives 0, W with D gives (1, 1).
// A pad stick off centre replaces the keys, and the result is not normalized here.
glm::vec2 FPSController::_MoveWASD(bool reset) {
    if (reset) StateW = StateS = StateD = StateA = 0;
    auto track = [](std::string_view action, int& state) {
        if (InputMap::Down(action)) state = 1;
        if (InputMap::Up(action)) state = 0;
    };
    track(actions::kForward, StateW);
    track(actions::kBack, StateS);
    track(actions::kRight, StateD);
    track(actions::kLeft, StateA);
    const glm::vec2 keys(static_cast<float>(StateD - StateA), static_cast<float>(StateW - StateS));
    const glm::vec2 stick = PadWalk();
    return stick != glm::vec2(0.0f) ? stick : keys;
}

void FPSController::Update() {
    if (VariblesGlobal::_GamePause) return;
    Movement();
    LookRotation();
    if (InputMap::Down(actions::kCrouch)) Crouch();
    InteractableItem();
}

void FPSController::Movement() {
    // A dead player gets no movement, downward push or footsteps; on touch the stick is let go as
    // well.
    if (PlayerState == "dead") {
        if (OnTouchDevice() && MoveJoystick) MoveJoystick->Release();
        return;
    }
    TMpDirection =
        OnTouchDevice() ? (MoveJoystick ? MoveJoystick->direction() : glm::vec2(0.0f)) : _MoveWASD(false);
    // Full speed however far the stick is pushed.
    const glm::vec2 input =
        glm::length(TMpDirection) > 0.00001f ? glm::normalize(TMpDirection) : glm::vec2(0.0f);
    moveDirection = transform().TransformDirection(glm::vec3(input.x, 0.0f, input.y));
    // SpeedBoostTime is a moment on the game clock, not a duration: with 12 stored, the boost
    // still counts at 12.0 and is gone at 12.1.
    if (SpeedBoostTime - static_cast<float>(engine::Time::time()) < 0.0f) SpeedBoost = 0.0f;
    const float dt = engine::Time::deltaTime();
    // The speed has to be applied before the push is added, or the push would be multiplied by it
    // too.
    moveDirection *= SpeedCurrent + SpeedBoost;
    // The direction is rebuilt every frame, so the push does not build up during a fall. At a
    // frame of 0.02 s it gives -40 units per second, which Move receives as 0.8 units down.
    moveDirection.y += dt * kGroundPush;
    if (auto* controller = m_CharacterController.get()) controller->Move(moveDirection * dt);
    // Measured in a straight line from the last step's position, height included, so pacing within
    // 1.4 units stays silent.
    if (glm::distance(transform().position(), PositionOldStep) > kStepDistance) {
        PositionOldStep = transform().position();
        if (ModelsSounds* steps = _ModelsSounds.get()) steps->_Steps();
    }
}

// Input changes the target angles, and the body and camera then slerp towards them by a share of
// dt * TimeX or dt * TimeY, capped at 1. At 60 frames per second the desktop's 83 exceeds the cap
// and the view snaps to the target, while the touch value 33 covers about 0.55 of the gap.
void FPSController::LookRotation() {
    const float sensitivity = VariblesGlobal::_SetupGameSensitivity;
    const float dt = engine::Time::deltaTime();
    if (!OnTouchDevice()) {
        TimeX = TimeY = 83;
        const glm::vec2 turn = look_.Degrees(sensitivity, dt);
        bodyRotationX += turn.x;
        camRotationY += turn.y;
    } else {
        TimeX = TimeY = 33;
        if (Moved) {
            // Consumes the drag report so that one report turns the view once; a finger held still
            // adds nothing.
            Moved = false;
            const glm::vec2 look = RotateJoystick ? RotateJoystick->direction() : glm::vec2(0.0f);
            bodyRotationX += look.x * sensitivity * 30.0f;
            camRotationY += look.y * sensitivity * 30.0f;
        }
    }
    // Limits the target pitch, so the camera cannot tip over past vertical.
    camRotationY = std::clamp(camRotationY, -80.0f, 80.0f);
    const glm::quat bodyTarget = glm::angleAxis(glm::radians(bodyRotationX), glm::vec3(0, 1, 0));
    transform().setRotation(glm::slerp(transform().rotation(), bodyTarget, std::min(1.0f, dt * TimeX)));
    if (engine::GameObject* camera = MainCamera.get()) {
        if (auto* lens = camera->GetComponent<engine::Camera>()) {
            // Read again each frame, so a changed comfort setting shows without restarting the
            // player.
            lens->fieldOfView = static_cast<float>(Comfort::current().fieldOfView);
        }
        engine::Transform& t = camera->transform();
        const glm::quat camTarget = glm::angleAxis(glm::radians(-camRotationY), glm::vec3(1, 0, 0));
        t.setLocalRotation(glm::slerp(t.localRotation(), camTarget, std::min(1.0f, dt * TimeY)));
    }
}

// Casts twice: the first ray passes through triggers and counts only if the nearest solid is
// usable. A plain wall fails that test, and the second ray then returns whatever comes first. Both
// skip the layers in layerMaskIgnore, so the player's own capsule is not hit if it is on the
// Player layer.
std::optional<engine::RaycastHit> FPSController::UseHit() const {
    const engine::GameObject* camera = MainCamera.get();
    if (!camera) return std::nullopt;
    const glm::vec3 eye = camera->transform().position();
    const glm::vec3 ahead = camera->transform().forward();
    const auto solid =
        engine::Physics::Raycast(eye, ahead, kUseDistance, ~layerMaskIgnore, engine::TriggerHits::Ignore);
    if (solid && solid->collider->gameObject().GetComponent<game::InteractableItem>()) return solid;
    return engine::Physics::Raycast(eye, ahead, kUseDistance, ~layerMaskIgnore);
}

// Shares its name with the item class, so inside this class the type must be written
// game::InteractableItem.
void FPSController::InteractableItem() {
    CanvasFPSController* hud = CanvasFPSController::instance.get();
    if (!MainCamera) return;
    const auto hit = UseHit();
    game::InteractableItem* item =
        hit ? hit->collider->gameObject().GetComponent<game::InteractableItem>() : nullptr;
    if (!item) {
        if (hud) hud->_HideHand();
        return;
    }
    if (hud) hud->_ShowHand();
    const bool clicked = hud && hud->_ClickHand;
    if (InputMap::Down(actions::kUse) || clicked) {
        // Cleared before the action runs, so one tap on the hand button triggers one use.
        if (hud) hud->_ClickHand = false;
        item->_Action();
    }
}

// A toggle that does nothing while _UpDownLock is set. Speed, capsule height, camera height and
// button icon change together; the icon shows the next move, so it points up while crouched.
void FPSController::Crouch() {
    if (_UpDownLock) return;
    engine::CharacterController* controller = m_CharacterController.get();
    engine::GameObject* camera = MainCamera.get();
    isCrouching = !isCrouching;
    SpeedCurrent = isCrouching ? SpeedCrouch : SpeedWalk;
    if (controller) controller->setHeight(isCrouching ? 0.4f : 1.5f);
    if (camera) camera->transform().setLocalPosition(glm::vec3(0.0f, isCrouching ? 0.4f : 0.6f, 0.0f));
    if (UpDownPlayer* button = UpDownPlayer::instance.get()) {
        if (isCrouching) {
            button->_ChangeIcoUp();
        } else {
            button->_ChangeIcoSit();
        }
    }
}

void RegisterFPSController() {
    auto& r = engine::ClassRegistry::Global();
    r.Add<FPSHand>("FPSHand");
    r.Add<FPSController>("FPSController")
        .Field("FPSHand", &FPSController::FPSHand)
        .Field("MainCamera", &FPSController::MainCamera)
        .Field("_AudioListener", &FPSController::_AudioListener)
        .Field("_ModelsSounds", &FPSController::_ModelsSounds)
        .Field("SpeedWalk", &FPSController::SpeedWalk)
        .Field("SpeedCrouch", &FPSController::SpeedCrouch)
        .Operation("MovePlayerToSpawnPoint", &FPSController::MovePlayerToSpawnPoint)
        .Operation("Crouch", &FPSController::Crouch);
}

}  // namespace game
