/*
 * Puts two floor devices into play and reacts when an enemy enters their trigger volume. Both
 * start by moving to the player's feet; the trap then lays its wires from that spot, while the
 * detector begins counting down. The trap is used up by the first enemy it can link to a
 * controller, whereas the detector keeps marking enemies until its time runs out.
 */
#include "game/danger/PlacedDevices.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/trigonometric.hpp>

#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/scene/ClassRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/time/Random.h"
#include "engine/time/Time.h"
#include "game/core/EventManager.h"
#include "game/core/GameConstants.h"
#include "game/core/PrefabManager.h"
#include "game/core/VariblesGlobal.h"
#include "game/enemy/BotController.h"
#include "game/enemy/BotControllerBody.h"
#include "game/player/FPSController.h"
#include "game/world/props/DrawLine.h"
#include "game/world/props/TimedObjects.h"

namespace game {
namespace {

constexpr glm::quat kNoRotation(1.0f, 0.0f, 0.0f, 0.0f);
// Used both to build the prefab path and to find an existing skull, so the spawned object has to
// carry this same name for the duplicate check to work.
constexpr const char* kSkull = "WarningSkull";

// Set down where the player stands: under the capsule's middle, at the bottom of its bounds.
void MoveToPlayersFeet(engine::Transform& device) {
    const FPSController* player = FPSController::instance.get();
    // Without a player the device stays where it was created.
    if (!player) return;
    glm::vec3 feet = player->transform().position();
    if (const engine::CharacterController* capsule = player->m_CharacterController.get()) {
        feet = capsule->transform().position();
        feet.y = capsule->bounds().min.y;
    }
    device.setPosition(feet);
}

}  // namespace

void GrenadeTrapPlace::Start() {
    // The move has to come first, because LayWire measures from the device's own position.
    MoveToPlayersFeet(transform());
    for (float degrees : {0.0f, 120.0f, 240.0f}) LayWire(degrees);
}

void GrenadeTrapPlace::LayWire(float degrees) {
    // Turns +Z around the vertical axis: 120 degrees gives about (0.87, 0, -0.5), so the three
    // wires spread evenly.
    const glm::vec3 out = glm::angleAxis(glm::radians(degrees), glm::vec3(0, 1, 0)) * glm::vec3(0, 0, 1);
    const glm::vec3 from = transform().position() + out * distanceFromObject + glm::vec3(0, heightAboveObject, 0);
    // Nothing below that point (the edge of a drop): no wire there.
    const auto hit = engine::Physics::Raycast(from, glm::vec3(0, -1, 0), engine::kUnlimitedDistance,
                                              engine::Layers::DefaultRaycastMask(), engine::TriggerHits::Ignore);
    if (!hit) return;
    engine::GameObject* wire = InstantiateCached("E/FX/DrawLine");
    DrawLine* line = wire ? wire->GetComponent<DrawLine>() : nullptr;
    if (!line) return;
    // Without a start object the wire begins at the device itself. Both ends are world positions.
    const engine::GameObject* start = insulatingUse.get();
    line->startPoint = start ? start->transform().position() : transform().position();
    line->endPoint = hit->point;
    wire->transform().SetParent(&transform(), true);
}

void GrenadeTrapPlace::OnTriggerEnter(engine::Collider& other) {
    if (other.gameObject().tag() != "Enemy") return;
    auto* link = other.gameObject().GetComponent<BotControllerBody>();
    BotController* bot = link ? link->_botController.get() : nullptr;
    // An enemy collider with no controller behind it leaves the trap armed.
    if (!bot) return;
    const glm::vec3 at = transform().position();
    InstantiateCached("E/FX/BoomGrenade", at, kNoRotation);
    InstantiateCached("E/Sounds/Explosion", at, kNoRotation);
    // The push is not normalised, so it grows with distance: 0.5 units away gives 0.5 * 7000 =
    // 3500.
    bot->_DropRagdoll(other.transform().position() - at, 7000.0f, static_cast<float>(engine::Random::Range(60, 80)));
    gameObject().SetActive(false);
    scene().Destroy(gameObject());
    // Sent last, when the felled enemy is normally already Dead and ignores the call; the others
    // head for the player.
    EventManager::TriggerEvent("CallEnemy");
}

float DetectorDvijeniyaDrop::SkullSeconds(std::string_view mode) {
    if (mode == GameModeConst::Ghost || mode == GameModeConst::Easy) return 5.0f;
    if (mode == GameModeConst::Hard) return 1.5f;
    // "norm", and any mode this build does not know: a skull must never stay for good.
    return 3.0f;
}

void DetectorDvijeniyaDrop::Start() { MoveToPlayersFeet(transform()); }

void DetectorDvijeniyaDrop::Update() {
    _TimeLeft -= engine::Time::deltaTime();
    if (_TimeLeft >= 0.0f) return;
    gameObject().SetActive(false);
    scene().Destroy(gameObject());
}

void DetectorDvijeniyaDrop::OnTriggerEnter(engine::Collider& other) {
    if (other.gameObject().tag() != "Enemy") return;
    // An enemy's body and its walking collider enter together: one skull rides on one enemy.
    if (const BotController* bot = other.gameObject().GetComponentInParent<BotController>()) {
        // Looks through the whole enemy from its controller down, since the skull may hang under a
        // different collider than the one entering now. A match also skips the sound.
        for (const DestroyObjectM* timer : bot->gameObject().GetComponentsInChildren<DestroyObjectM>()) {
            if (timer->gameObject().name() == kSkull) return;
        }
    }
    engine::GameObject* skull = InstantiateCached(std::string("E/FX/") + kSkull, other.transform().position(), kNoRotation);
    if (skull) {
        // The skull belongs to the enemy and has its own timer, so it does not depend on the
        // detector still being there.
        skull->transform().SetParent(&other.transform(), true);
        skull->AddComponent<DestroyObjectM>()._Time = SkullSeconds(VariblesGlobal::_GameMode);
    }
    InstantiateCached("E/Sounds/Success10");
}

void RegisterPlacedDevices() {
    auto& registry = engine::ClassRegistry::Global();
    registry.Add<GrenadeTrapPlace>("GrenadeTrapPlace")
        .Field("insulatingUse", &GrenadeTrapPlace::insulatingUse)
        .Field("distanceFromObject", &GrenadeTrapPlace::distanceFromObject)
        .Field("heightAboveObject", &GrenadeTrapPlace::heightAboveObject);
    registry.Add<DetectorDvijeniyaDrop>("DetectorDvijeniyaDrop").Field("_TimeLeft", &DetectorDvijeniyaDrop::_TimeLeft);
}

}  // namespace game
