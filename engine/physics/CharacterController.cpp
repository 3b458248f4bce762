/*
 * Keeps a scene transform and a CharacterMotor in step. A move or height change first takes over
 * any transform position written from outside, then runs the motor, then writes the motor's
 * position back. placed_ holds the last position both agreed on, which is how outside writes are
 * noticed.
 */
#include "engine/physics/CharacterController.h"

#include <algorithm>

#include <glm/common.hpp>

#include "engine/physics/PhysicsSystem.h"
#include "engine/scene/Scene.h"

namespace engine {

CharacterController::~CharacterController() = default;

CharacterSettings CharacterController::settings() const {
    const glm::vec3 scale = glm::abs(transform().lossyScale());
    CharacterSettings s;
    // Radius takes the larger horizontal scale, so 0.5 at scale (2, 1, 3) becomes 1.5. Step offset
    // and skin width are passed on unscaled.
    s.radius = radius_ * std::max(scale.x, scale.z);
    s.height = height_ * scale.y;
    s.center = center() * scale;
    s.stepOffset = stepOffset_;
    s.slopeLimitDegrees = slopeLimit_;
    s.skinWidth = skinWidth_;
    s.layer = gameObject().layer();
    // The tag is the address of the Collider base, so code reading it back must cast to Collider,
    // not to CharacterController.
    s.user = reinterpret_cast<std::uintptr_t>(static_cast<const Collider*>(this));
    return s;
}

void CharacterController::OnEnable() {
    PhysicsSystem& physics = scene().system<PhysicsSystem>();
    if (!motor_) {
        motor_ = std::make_unique<CharacterMotor>(physics.world(), transform().position(), settings());
    } else {
        // Placed before it is enabled, so the body does not enter the world at its old spot.
        motor_->setPosition(transform().position());
        motor_->setEnabled(true);
    }
    placed_ = transform().position();
    physics.addCharacter(*this);
}

void CharacterController::OnDisable() {
    if (motor_) motor_->setEnabled(false);
    if (auto* physics = scene().findSystem<PhysicsSystem>()) physics->removeCharacter(*this);
}

void CharacterController::shapeChanged() {
    if (motor_) motor_->setCenter(center() * glm::abs(transform().lossyScale()));
}

void CharacterController::followTransform() {
    const glm::vec3 at = transform().position();
    if (at == placed_) return;
    motor_->setPosition(at);
    placed_ = at;
}

void CharacterController::placeTransform() {
    transform().setPosition(motor_->position());
    // Read back instead of copied from the motor: followTransform() compares exactly, so a value
    // the transform rounded would otherwise look like an outside move.
    placed_ = transform().position();
}

CollisionFlags CharacterController::Move(glm::vec3 motion) {
    if (!motor_ || !isActiveAndEnabled()) return {};
    followTransform();
    flags_ = motor_->move(motion);
    placeTransform();
    return flags_;
}

void CharacterController::setHeight(float height) {
    height_ = height;
    if (!motor_) return;
    followTransform();
    motor_->setHeight(height * std::abs(transform().lossyScale().y));
    placeTransform();
}

float CharacterController::currentHeight() const {
    return motor_ ? motor_->height() : height_;
}

bool CharacterController::isGrounded() const {
    return motor_ && motor_->isGrounded();
}

ColliderShape CharacterController::worldShape() const {
    return CapsuleShape{radius_, height_};
}

}  // namespace engine
