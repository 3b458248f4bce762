/*
 * Scatters an item with a random push at start, then puts it to rest on the ground below. Start
 * makes the collider solid, finds or adds a Rigidbody and starts Settle, which waits and calls
 * TrySettle until ground is found. The item then sits at the hit point, its collider becomes a
 * trigger and this behaviour is destroyed.
 */
#include "game/world/props/RandomPushScript.h"

#include <glm/geometric.hpp>

#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/ClassRegistry.h"
#include "engine/scene/Scene.h"
#include "engine/time/Random.h"
#include "game/items/InteractableItem.h"

namespace game {

void RandomPushScript::Start() {
    _StartPosition = transform().position();
    boxCollider = gameObject().GetComponent<engine::BoxCollider>();
    if (engine::BoxCollider* box = boxCollider.get()) box->setIsTrigger(false);
    engine::Rigidbody* body = gameObject().GetComponent<engine::Rigidbody>();
    if (!body) body = &gameObject().AddComponent<engine::Rigidbody>();
    rb = body;
    const glm::vec3 draw = engine::Random::InsideUnitSphere();
    // A draw almost at the centre has no usable direction to normalize, so it gives no push.
    const glm::vec3 direction = glm::length(draw) < 0.00001f ? glm::vec3(0.0f) : glm::normalize(draw);
    body->AddForce(direction * kPushForce);
    StartRoutine(Settle());
}

engine::Routine RandomPushScript::Settle() {
    do {
        co_await engine::WaitSeconds(kSettleSeconds);
    } while (!TrySettle());
}

bool RandomPushScript::TrySettle() {
    // Trigger volumes (zones, other items' pick-up boxes) are no ground to rest on.
    const auto ground = scene().system<engine::PhysicsSystem>().Raycast(
        transform().position(), glm::vec3(0.0f, -1.0f, 0.0f), engine::kUnlimitedDistance,
        engine::Layers::AllExcept({"Ignore Raycast"}), engine::TriggerHits::Ignore);
    // The body goes even when no ground was found, so an item put back at its start does not fall
    // again while the next try waits.
    if (engine::Rigidbody* body = rb.get()) scene().Destroy(*body);
    if (!ground) {
        transform().setPosition(_StartPosition);
        return false;
    }
    transform().setPosition(ground->point);
    scene().Destroy(*this);
    if (engine::BoxCollider* box = boxCollider.get()) box->setIsTrigger(true);
    if (auto* item = gameObject().GetComponent<InteractableItem>()) item->_CorrectPosition();
    return true;
}

void RegisterRandomPushScript() {
    engine::ClassRegistry::Global().Add<RandomPushScript>("RandomPushScript");
}

}  // namespace game
