/*
 * Ties collider components to the physics system: enabling registers a collider and disabling
 * removes it. Setters store their value and call shapeChanged(), which refreshes the body only
 * while the collider is active, so a change made while off is just stored. The worldShape()
 * overrides use the absolute lossy scale, so mirroring an object does not turn its sizes negative.
 */
#include "engine/physics/Collider.h"

#include <algorithm>

#include <glm/common.hpp>

#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Scene.h"

namespace engine {

void Collider::OnEnable() {
    scene().system<PhysicsSystem>().addCollider(*this);
}

void Collider::OnDisable() {
    // Looked up with a null check because the scene may have no physics system to unregister from.
    if (auto* physics = scene().findSystem<PhysicsSystem>()) physics->removeCollider(*this);
}

void Collider::shapeChanged() {
    if (isActiveAndEnabled()) scene().system<PhysicsSystem>().refreshCollider(*this);
}

void Collider::setIsTrigger(bool trigger) {
    if (isTrigger_ == trigger) return;
    isTrigger_ = trigger;
    shapeChanged();
}

void Collider::setCenter(glm::vec3 center) {
    if (center_ == center) return;
    center_ = center;
    shapeChanged();
}

Aabb Collider::bounds() const {
    auto* physics = scene().findSystem<PhysicsSystem>();
    if (body_ && physics) {
        if (auto box = physics->world().bounds(body_)) return *box;
    }
    const glm::vec3 at = transform().position();
    return {at, at};
}

Rigidbody* Collider::attachedRigidbody() const {
    return gameObject().GetComponentInParent<Rigidbody>();
}

void BoxCollider::setSize(glm::vec3 size) {
    size_ = size;
    shapeChanged();
}

ColliderShape BoxCollider::worldShape() const {
    return BoxShape{glm::abs(size_ * transform().lossyScale())};
}

void SphereCollider::setRadius(float radius) {
    radius_ = radius;
    shapeChanged();
}

ColliderShape SphereCollider::worldShape() const {
    const glm::vec3 s = glm::abs(transform().lossyScale());
    // A sphere cannot stretch, so the largest axis wins: radius 0.5 at scale (1, 3, 2) gives 1.5.
    return SphereShape{radius_ * std::max({s.x, s.y, s.z})};
}

void CapsuleCollider::setRadius(float radius) {
    radius_ = radius;
    shapeChanged();
}

void CapsuleCollider::setHeight(float height) {
    height_ = height;
    shapeChanged();
}

ColliderShape CapsuleCollider::worldShape() const {
    const glm::vec3 s = glm::abs(transform().lossyScale());
    // Radius 0.5 and height 2 at scale (2, 1, 1) give radius 1 and height 2, which is a sphere.
    return CapsuleShape{radius_ * std::max(s.x, s.z), height_ * s.y};
}

}  // namespace engine
