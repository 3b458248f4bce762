#pragma once
// Base of the collider components. A collider becomes one body of its scene's physics world while it is
// enabled on an active object:
//   - with a Rigidbody on its object it is simulated (the first solid collider there; others follow it);
//   - under an object with a Rigidbody, or once a script has moved it, it is kinematic: it follows its
//     transform and pushes what it meets;
//   - otherwise it is static level geometry.
// Sizes are in the object's own units and scale with it. Layer and placement are read from the object
// before every physics step.
#include <cstdint>

#include "engine/physics/PhysicsTypes.h"
#include "engine/scene/Component.h"

namespace engine {

class PhysicsSystem;
class Rigidbody;

class Collider : public Component {
public:
    bool isTrigger() const { return isTrigger_; }
    void setIsTrigger(bool trigger);
    // Offset of the shape from the object's origin, in the object's axes and units.
    glm::vec3 center() const { return center_; }
    void setCenter(glm::vec3 center);

    // World box around the shape; an empty box at the object's position while the collider is off.
    Aabb bounds() const;
    // The Rigidbody on this object or the nearest ancestor that has one, or none.
    Rigidbody* attachedRigidbody() const;
    BodyId body() const { return body_; }
    BodyType bodyType() const { return bodyType_; }

    // The shape in world units (the object's scale applied).
    virtual ColliderShape worldShape() const = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;
    // Called after the size, centre or trigger flag changed; applies it to the body.
    virtual void shapeChanged();
    // False for colliders that run their own body (the character controller).
    virtual bool bodyFromSystem() const { return true; }
    // False while there is nothing to collide with (a mesh collider without its mesh).
    virtual bool hasShape() const { return true; }

private:
    friend class PhysicsSystem;
    friend void RegisterPhysicsComponents();

    bool isTrigger_ = false;
    glm::vec3 center_{0.0f};

    // Kept by the PhysicsSystem while the collider is registered.
    BodyId body_;
    BodyType bodyType_ = BodyType::Static;
    bool moved_ = false;  // moved by a script once: kinematic from then on
    Pose syncedPose_;     // placement the world last had from (or gave to) the transform
    glm::vec3 syncedScale_{1.0f};
    int syncedLayer_ = 0;
    static constexpr std::uint64_t kNeverSynced = ~std::uint64_t{0};
    std::uint64_t syncedVersion_ = kNeverSynced;  // the transform's worldVersion() when last read
    std::int32_t systemSlot_ = -1;                // index in the system's list, for O(1) removal
};

// Box of `size` (full edge lengths).
class BoxCollider : public Collider {
public:
    glm::vec3 size() const { return size_; }
    void setSize(glm::vec3 size);
    ColliderShape worldShape() const override;

private:
    friend void RegisterPhysicsComponents();
    glm::vec3 size_{1.0f};
};

class SphereCollider : public Collider {
public:
    float radius() const { return radius_; }
    void setRadius(float radius);
    ColliderShape worldShape() const override;

private:
    friend void RegisterPhysicsComponents();
    float radius_ = 0.5f;
};

// Upright along the object's Y axis; `height` includes both caps.
class CapsuleCollider : public Collider {
public:
    float radius() const { return radius_; }
    float height() const { return height_; }
    void setRadius(float radius);
    void setHeight(float height);
    ColliderShape worldShape() const override;

private:
    friend void RegisterPhysicsComponents();
    float radius_ = 0.5f;
    float height_ = 2.0f;
};

}  // namespace engine
