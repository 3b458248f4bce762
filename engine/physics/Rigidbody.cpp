/*
 * Passes calls on to the body of the primary collider, which the physics system assigns. With no
 * primary collider or no system there is no world to reach: velocities read as zero, velocity
 * writes are dropped and forces wait in pending_. The setters store their value first and refresh
 * the system only once registered, so an earlier value just stays in its field.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

// The world of a registered rigid body's simulated collider, or null.
PhysicsWorld* WorldOf(const Rigidbody& body) {
    if (!body.primaryCollider()) return nullptr;
    auto* physics = body.scene().findSystem<PhysicsSystem>();
    return physics ? &physics->world() : nullptr;
}

}  // namespace

void Rigidbody::OnEnable() {
    scene().system<PhysicsSystem>().addRigidbody(*this);
}

void Rigidbody::OnDisable() {
    // The system may already be gone here, so this uses the lookup that can return null.
    if (auto* physics = scene().findSystem<PhysicsSystem>()) physics->removeRigidbody(*this);
}

void Rigidbody::setMass(float kilograms) {
    mass_ = kilograms;
    if (registered_) scene().system<PhysicsSystem>().refreshRigidbody(*this);
}

void Rigidbody::setUseGravity(bool useGravity) {
    useGravity_ = useGravity;
    if (registered_) scene().system<PhysicsSystem>().refreshRigidbody(*this);
}

void Rigidbody::setIsKinematic(bool kinematic) {
    isKinematic_ = kinematic;
    if (registered_) scene().system<PhysicsSystem>().refreshRigidbody(*this);
}

void Rigidbody::AddForce(glm::vec3 force, ForceMode mode) {
    // Bodies that are not dynamic ignore forces, so a force given while kinematic is queued too,
    // not handed to the world.
    if (PhysicsWorld* world = WorldOf(*this); world && primary_->bodyType() == BodyType::Dynamic) {
        world->addForce(primary_->body(), force, mode);
    } else {
        pending_.push_back({force, mode});
    }
}

glm::vec3 Rigidbody::velocity() const {
    PhysicsWorld* world = WorldOf(*this);
    return world ? world->linearVelocity(primary_->body()) : glm::vec3(0.0f);
}

void Rigidbody::setVelocity(glm::vec3 velocity) {
    if (PhysicsWorld* world = WorldOf(*this)) world->setLinearVelocity(primary_->body(), velocity);
}

glm::vec3 Rigidbody::angularVelocity() const {
    PhysicsWorld* world = WorldOf(*this);
    return world ? world->angularVelocity(primary_->body()) : glm::vec3(0.0f);
}

}  // namespace engine
