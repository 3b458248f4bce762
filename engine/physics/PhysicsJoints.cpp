// The joint half of PhysicsWorld: Bullet constraints made and dropped as their bodies come and go.
#include <memory>

#include <BulletDynamics/ConstraintSolver/btConeTwistConstraint.h>
#include <BulletDynamics/ConstraintSolver/btHingeConstraint.h>

#include "engine/physics/BulletConvert.h"
#include "engine/physics/PhysicsWorldImpl.h"

namespace engine {
namespace {

// The joint's world frame seen from a body (Bullet's body frame includes the shape's centre).
btTransform LocalFrame(const btRigidBody& body, const JointDesc& d) {
    return body.getWorldTransform().inverse() * btTransform(ToBt(d.frame), ToBt(d.pivot));
}

std::unique_ptr<btTypedConstraint> MakeConstraint(btRigidBody& a, btRigidBody& b, const JointDesc& d) {
    const btTransform inA = LocalFrame(a, d);
    const btTransform inB = LocalFrame(b, d);
    if (d.kind == JointKind::Hinge) {
        // Bullet's hinge turns about the frame's Z axis: turn our X axis onto it.
        const btTransform xToZ(btQuaternion(btVector3(0, 1, 0), -SIMD_HALF_PI));
        auto hinge = std::make_unique<btHingeConstraint>(a, b, inA * xToZ, inB * xToZ);
        hinge->setLimit(d.low, d.high);
        return hinge;
    }
    auto cone = std::make_unique<btConeTwistConstraint>(a, b, inA, inB);
    cone->setLimit(d.swing1, d.swing2, d.twist);
    return cone;
}

}  // namespace

void PhysicsWorld::Impl::syncJoints(BodyId leaving) {
    for (JointSlot& joint : joints) {
        if (!joint.live) continue;
        const BodySlot* a = bodies.find(joint.desc.a);
        const BodySlot* b = bodies.find(joint.desc.b);
        const bool gone = !a || !b || (leaving && (joint.desc.a == leaving || joint.desc.b == leaving));
        const bool acts = !gone && a->inWorld && b->inWorld;
        if (!acts && joint.constraint) {
            world.removeConstraint(joint.constraint.get());
            joint.constraint.reset();
        }
        if (gone) {
            // A body went: the joint goes with it.
            joint.live = false;
            ++joint.generation;
        } else if (acts && !joint.constraint) {
            joint.constraint = MakeConstraint(*a->rigid, *b->rigid, joint.desc);
            // The two bodies of a limb overlap at the joint: they must not push each other apart.
            world.addConstraint(joint.constraint.get(), true);
        }
    }
}

JointId PhysicsWorld::createJoint(const JointDesc& desc) {
    std::uint32_t index = 0;
    while (index < impl_->joints.size() && impl_->joints[index].live) ++index;
    if (index == impl_->joints.size()) impl_->joints.emplace_back();
    JointSlot& slot = impl_->joints[index];
    slot.live = true;
    slot.desc = desc;
    impl_->syncJoints();
    return slot.live ? JointId{index, slot.generation} : JointId{};
}

void PhysicsWorld::destroyJoint(JointId joint) {
    if (joint.index >= impl_->joints.size()) return;
    JointSlot& slot = impl_->joints[joint.index];
    if (!slot.live || slot.generation != joint.generation) return;
    if (slot.constraint) impl_->world.removeConstraint(slot.constraint.get());
    slot.constraint.reset();
    slot.live = false;
    ++slot.generation;
}

bool PhysicsWorld::isJointActive(JointId joint) const {
    if (joint.index >= impl_->joints.size()) return false;
    const JointSlot& slot = impl_->joints[joint.index];
    return slot.live && slot.generation == joint.generation && slot.constraint != nullptr;
}

}  // namespace engine
