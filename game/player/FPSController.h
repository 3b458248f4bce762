#pragma once
// The player: a capsule that walks with collision, a yaw-turning body with a pitch-turning
// camera, a hand anchor for the held item and a short interaction ray that uses whatever
// item is in front of the camera. Touch devices steer with the HUD's two joysticks,
// keyboard and mouse with W, A, S, D and the mouse.
#include <optional>
#include <string>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/physics/PhysicsSystem.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Ref.h"
#include "game/items/Hand.h"
#include "game/player/DesktopLook.h"

namespace engine {
class AudioListener;
class CharacterController;
class DynamicJoystick;
class FixedJoystick;
}  // namespace engine

namespace game {

class ModelsSounds;

class FPSController : public engine::Behaviour {
public:
    static inline engine::Ref<FPSController> instance;
    // Set by the look joystick while it is dragged, consumed by the look rotation.
    static inline bool Moved = false;

    engine::Ref<game::FPSHand> FPSHand;
    engine::Ref<engine::GameObject> MainCamera;
    engine::Ref<engine::AudioListener> _AudioListener;
    engine::Ref<ModelsSounds> _ModelsSounds;  // footsteps, one every 1.4 units walked
    bool isCrouching = false;
    engine::Ref<engine::FixedJoystick> MoveJoystick;
    engine::Ref<engine::DynamicJoystick> RotateJoystick;
    engine::Ref<engine::CharacterController> m_CharacterController;
    std::string PlayerState = "norm";
    bool _UpDownLock = false;
    float SpeedBoost = 0.0f;
    float SpeedBoostTime = 0.0f;
    bool _EnemySeeYou = false;
    std::string _WhoKillMe;
    int TimeX = 0;
    int TimeY = 0;
    float bodyRotationX = 0.0f;
    float camRotationY = 0.0f;  // positive looks up
    int StateW = 0, StateS = 0, StateD = 0, StateA = 0;
    glm::vec3 PositionOldStep{0.0f};
    glm::vec3 moveDirection{0.0f};
    glm::vec2 TMpDirection{0.0f};
    float SpeedWalk = 4.0f;
    float SpeedCrouch = 2.0f;
    float SpeedCurrent = 4.0f;
    engine::LayerMask layerMaskIgnore = 0;

    void MovePlayerToSpawnPoint();
    void Crouch();
    glm::vec2 _MoveWASD(bool reset);

    // Interaction ray length, in units.
    static constexpr float kUseDistance = 2.0f;
    // What the use key acts on, met along the view within reach: the nearest solid usable thing, so
    // a door's trigger volume, a box of air round its leaf, does not hide a thing lying in the
    // doorway; else the first collider met, trigger volumes included (what some things are used by).
    std::optional<engine::RaycastHit> UseHit() const;

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Movement();
    void LookRotation();
    void InteractableItem();
    bool OnTouchDevice() const;

    DesktopLook look_;
};

void RegisterFPSController();

}  // namespace game
