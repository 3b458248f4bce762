/*
 * Tells the class registry which physics components exist and which of their members can be set by
 * name. Members are bound by pointer rather than through setters, so a value written this way does
 * not run setSize, setRadius and the like. The strings are names of their own: renaming a member
 * need not change them.
 */
#include "engine/physics/CharacterController.h"
#include "engine/physics/Joint.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/ClassRegistry.h"

namespace engine {
void RegisterPhysicsComponents() {
    auto& registry = ClassRegistry::Global();
    // Collider's fields are private and reachable here only through its friend declaration. The
    // pointers are to members of Collider, so the entries below cast them to the derived class
    // being registered.
    const auto isTrigger = &Collider::isTrigger_;
    const auto center = &Collider::center_;
    registry.Add<BoxCollider>("BoxCollider")
        .Field("isTrigger", static_cast<bool BoxCollider::*>(isTrigger))
        .Field("center", static_cast<glm::vec3 BoxCollider::*>(center))
        .Field("size", &BoxCollider::size_);
    registry.Add<SphereCollider>("SphereCollider")
        .Field("isTrigger", static_cast<bool SphereCollider::*>(isTrigger))
        .Field("center", static_cast<glm::vec3 SphereCollider::*>(center))
        .Field("radius", &SphereCollider::radius_);
    registry.Add<CapsuleCollider>("CapsuleCollider")
        .Field("isTrigger", static_cast<bool CapsuleCollider::*>(isTrigger))
        .Field("center", static_cast<glm::vec3 CapsuleCollider::*>(center))
        .Field("radius", &CapsuleCollider::radius_)
        .Field("height", &CapsuleCollider::height_);
    // The "mesh" entry sets the name, not the mesh pointer, and no centre is offered.
    registry.Add<MeshCollider>("MeshCollider")
        .Field("isTrigger", static_cast<bool MeshCollider::*>(isTrigger))
        .Field("mesh", &MeshCollider::meshName_);
    // No isTrigger entry here, unlike the other colliders.
    registry.Add<CharacterController>("CharacterController")
        .Field("center", static_cast<glm::vec3 CharacterController::*>(center))
        .Field("height", &CharacterController::height_)
        .Field("radius", &CharacterController::radius_)
        .Field("stepOffset", &CharacterController::stepOffset_)
        .Field("slopeLimit", &CharacterController::slopeLimit_)
        .Field("skinWidth", &CharacterController::skinWidth_);
    registry.Add<Rigidbody>("Rigidbody")
        .Field("mass", &Rigidbody::mass_)
        .Field("drag", &Rigidbody::drag_)
        .Field("angularDrag", &Rigidbody::angularDrag_)
        .Field("useGravity", &Rigidbody::useGravity_)
        .Field("isKinematic", &Rigidbody::isKinematic_);
    // Limits stay in degrees here; FillLimits converts them when the joint is made. Unlike the
    // private fields above, these are public, so no friend declaration is needed.
    registry.Add<ConeTwistJoint>("ConeTwistJoint")
        .Field("connectedBody", &ConeTwistJoint::connectedBody)
        .Field("anchor", &ConeTwistJoint::anchor)
        .Field("axis", &ConeTwistJoint::axis)
        .Field("swingSpan1", &ConeTwistJoint::swingSpan1)
        .Field("swingSpan2", &ConeTwistJoint::swingSpan2)
        .Field("twistSpan", &ConeTwistJoint::twistSpan);
    registry.Add<HingeJoint>("HingeJoint")
        .Field("connectedBody", &HingeJoint::connectedBody)
        .Field("anchor", &HingeJoint::anchor)
        .Field("axis", &HingeJoint::axis)
        .Field("lowerLimit", &HingeJoint::lowerLimit)
        .Field("upperLimit", &HingeJoint::upperLimit);
}

}  // namespace engine
