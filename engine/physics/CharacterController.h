#pragma once
// The player's capsule as a collider component: moves by displacements with collision (see
// CharacterMotor), triggers see it and rays hit it like any collider. Switch it off, set the position
// and switch it on to teleport; a position set on the transform while it is on is taken over too.
#include <memory>

#include "engine/physics/CharacterMotor.h"
#include "engine/physics/Collider.h"

namespace engine {

class CharacterController : public Collider {
public:
    ~CharacterController() override;

    // Moves by `motion` metres at once and places the object where the capsule ended. Nothing while off.
    CollisionFlags Move(glm::vec3 motion);

    // Height asked for, metres; the capsule grows into it (feet kept where they are) once there is head
    // room. currentHeight() is what it has now.
    float height() const { return height_; }
    void setHeight(float height);
    float currentHeight() const;
    float radius() const { return radius_; }
    float stepOffset() const { return stepOffset_; }
    float slopeLimit() const { return slopeLimit_; }
    bool isGrounded() const;
    // What the last move touched.
    CollisionFlags collisionFlags() const { return flags_; }

    ColliderShape worldShape() const override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    bool bodyFromSystem() const override { return false; }
    void shapeChanged() override;

private:
    friend class PhysicsSystem;
    friend void RegisterPhysicsComponents();

    CharacterSettings settings() const;
    // Takes over a position given to the transform since the controller last placed it.
    void followTransform();
    void placeTransform();

    float height_ = 2.0f;
    float radius_ = 0.5f;
    float stepOffset_ = 0.35f;
    float slopeLimit_ = 45.0f;
    float skinWidth_ = 0.01f;

    std::unique_ptr<CharacterMotor> motor_;  // made on first enable, kept while off
    glm::vec3 placed_{0.0f};                 // transform position the controller last wrote
    CollisionFlags flags_;
};

}  // namespace engine
