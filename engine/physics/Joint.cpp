/*
 * Builds the world joint that ties two simulated bodies together. Enabling only puts the component
 * on the physics system's list; the system then calls TryConnect before its steps, which leaves an
 * acting joint alone and otherwise builds one from where the object stands now. The subclasses add
 * just the kind and the limits, turned from degrees to radians.
 */
#include "engine/physics/Joint.h"

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

BodyId SimulatedBody(const Rigidbody* body) {
    const Collider* collider = body && body->isActiveAndEnabled() ? body->primaryCollider() : nullptr;
    return collider ? collider->body() : BodyId{};
}

}  // namespace

bool Joint::connected() const {
    return system_ && system_->world().isJointActive(id_);
}

void Joint::TryConnect(PhysicsSystem& system) {
    // A joint that lost a body, or whose body left the world, is inactive and gets rebuilt below.
    if (id_ && system.world().isJointActive(id_)) return;
    const BodyId own = SimulatedBody(gameObject().GetComponent<Rigidbody>());
    const BodyId other = SimulatedBody(connectedBody.get());
    if (!own || !other || own == other) return;
    JointDesc desc;
    desc.a = own;
    desc.b = other;
    desc.pivot = transform().TransformPoint(anchor);
    // A near-zero axis cannot be normalised, so Y stands in.
    const glm::vec3 localAxis = glm::length(axis) > 1e-6f ? axis : glm::vec3(0, 1, 0);
    const glm::vec3 worldAxis = glm::normalize(transform().TransformDirection(localAxis));
    // The shortest turn taking X onto the axis, since JointDesc wants the twist or folding axis on
    // X.
    desc.frame = glm::quat(glm::vec3(1, 0, 0), worldAxis);
    FillLimits(desc);
    system.world().destroyJoint(id_);
    id_ = system.world().createJoint(desc);
}

void Joint::OnEnable() {
    system_ = &gameObject().scene().system<PhysicsSystem>();
    system_->addJoint(*this);
}

void Joint::OnDisable() {
    if (!system_) return;
    system_->world().destroyJoint(id_);
    id_ = {};
    system_->removeJoint(*this);
    system_ = nullptr;
}

void ConeTwistJoint::FillLimits(JointDesc& desc) const {
    desc.kind = JointKind::ConeTwist;
    desc.swing1 = glm::radians(swingSpan1);
    desc.swing2 = glm::radians(swingSpan2);
    desc.twist = glm::radians(twistSpan);
}

void HingeJoint::FillLimits(JointDesc& desc) const {
    desc.kind = JointKind::Hinge;
    desc.low = glm::radians(lowerLimit);
    desc.high = glm::radians(upperLimit);
}

}  // namespace engine
