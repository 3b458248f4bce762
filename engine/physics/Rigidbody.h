#pragma once
// Simulates the colliders of its object: mass, gravity, forces. Added at run time it takes over the
// object's colliders at once; removed, they become static again.
//
// Forces follow one convention: AddForce with ForceMode::Force acts over the next physics step (0.02 s),
// so the velocity gained is force x 0.02 / mass. Thrown objects use the default 1 kg: a throw of
// 500 N along the camera's forward leaves the hand at 10 m/s. Heavier templates set their own mass.
#include <vector>

#include "engine/physics/PhysicsTypes.h"
#include "engine/scene/Component.h"

namespace engine {

class Collider;

class Rigidbody : public Component {
public:
    float mass() const { return mass_; }
    void setMass(float kilograms);
    bool useGravity() const { return useGravity_; }
    void setUseGravity(bool useGravity);
    // A kinematic body follows its transform and is not simulated.
    bool isKinematic() const { return isKinematic_; }
    void setIsKinematic(bool kinematic);
    float drag() const { return drag_; }
    float angularDrag() const { return angularDrag_; }

    // Forces given before the body has a collider wait for one.
    void AddForce(glm::vec3 force, ForceMode mode = ForceMode::Force);
    glm::vec3 velocity() const;
    void setVelocity(glm::vec3 velocity);
    glm::vec3 angularVelocity() const;

    // The collider whose body is simulated, or none.
    Collider* primaryCollider() const { return primary_; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsSystem;
    friend void RegisterPhysicsComponents();

    struct PendingForce {
        glm::vec3 force;
        ForceMode mode;
    };

    float mass_ = 1.0f;
    float drag_ = 0.0f;
    float angularDrag_ = 0.05f;
    bool useGravity_ = true;
    bool isKinematic_ = false;

    Collider* primary_ = nullptr;        // set by the PhysicsSystem
    bool registered_ = false;            // known to the PhysicsSystem
    std::vector<PendingForce> pending_;  // given while there was no body
};

}  // namespace engine
