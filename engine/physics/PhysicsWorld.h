#pragma once
// One simulated world: bodies behind handles, a fixed step, trigger overlaps collected during the step
// and read after it, ray casts and shape sweeps. Nothing here calls back into the caller: the step only
// fills the list of trigger entries, which the caller dispatches once the step has returned.
// Units: metres, seconds, kilograms, newtons. Y is up. Not thread-safe; one thread drives a world.
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/physics/JointTypes.h"
#include "engine/physics/LayerMatrix.h"
#include "engine/physics/PhysicsTypes.h"

namespace engine {

struct PhysicsSettings {
    glm::vec3 gravity{0.0f, -9.81f, 0.0f};
};

class PhysicsWorld {
public:
    explicit PhysicsWorld(const PhysicsSettings& settings = {});
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // --- Bodies. Allowed at any time between steps. A mesh shape on a dynamic body asserts.
    BodyId createBody(const BodyDesc& desc);
    // A stale handle is ignored, so destroying twice is harmless.
    void destroyBody(BodyId body);
    bool isValid(BodyId body) const;
    std::size_t bodyCount() const;

    // Moves the body at once (a teleport). Kinematic bodies moved this way between steps push dynamic
    // bodies with the velocity the move implies.
    void setPose(BodyId body, const Pose& pose);
    Pose pose(BodyId body) const;
    // Replaces the shape and its offset; overlaps in progress carry on without a new entry.
    void setShape(BodyId body, const ColliderShape& shape, glm::vec3 center);
    void setType(BodyId body, BodyType type);
    void setMass(BodyId body, float kilograms);
    void setTrigger(BodyId body, bool trigger);
    void setLayer(BodyId body, int layer);
    void setUseGravity(BodyId body, bool useGravity);
    void setDamping(BodyId body, float linear, float angular);
    // A disabled body leaves the world and forgets its overlaps; enabled again it reports every body
    // already inside it on the next step.
    void setEnabled(BodyId body, bool enabled);

    // The settings the body was made with, as changed since. Position and rotation are not kept up to
    // date here: read pose().
    const BodyDesc* desc(BodyId body) const;
    // World-space box around the shape, exact for boxes, spheres and capsules.
    std::optional<Aabb> bounds(BodyId body) const;

    // --- Dynamics (dynamic bodies only; other bodies ignore these).
    void addForce(BodyId body, glm::vec3 force, ForceMode mode = ForceMode::Force);
    void setLinearVelocity(BodyId body, glm::vec3 velocity);
    glm::vec3 linearVelocity(BodyId body) const;
    void setAngularVelocity(BodyId body, glm::vec3 radiansPerSecond);
    glm::vec3 angularVelocity(BodyId body) const;

    // --- Joints. A joint holds while both of its bodies are live and in the world; it lets go while either
    // is disabled and goes for good with either body. Allowed at any time between steps.
    JointId createJoint(const JointDesc& desc);
    // A stale handle is ignored.
    void destroyJoint(JointId joint);
    // True while the joint exists and acts (both bodies live and enabled).
    bool isJointActive(JointId joint) const;

    // --- Layers. Changing the matrix re-filters every body at once.
    const LayerMatrix& layerMatrix() const { return layers_; }
    void setLayerMatrix(const LayerMatrix& layers);

    // --- Stepping. One step of `dt` seconds (the fixed step, normally 0.02). Forces added since the last
    // step act during this one and are then cleared.
    void step(float dt);
    // Pairs that began to overlap during the last step, in a stable order; valid until the next step.
    std::span<const TriggerEnter> triggerEnters() const { return enters_; }

    // --- Queries.
    // The closest body hit within `maxDistance` whose layer is in `layerMask`. A ray that starts inside a
    // body does not hit that body. A zero direction hits nothing.
    std::optional<RayHit> raycast(glm::vec3 origin, glm::vec3 direction, float maxDistance,
                                  std::uint32_t layerMask, TriggerHits triggers = TriggerHits::Hit) const;
    // Moves `body`'s shape (convex shapes only) from one body position to another without rotating and
    // returns the first solid body in the way: triggers, the body itself and layers that do not collide
    // with its layer are passed through. Surfaces the shape is leaving are ignored.
    std::optional<SweepHit> sweep(BodyId body, glm::vec3 from, glm::vec3 to) const;
    // Solid bodies that `body`'s shape would overlap with the body at `position` (same filter as sweep).
    std::vector<Penetration> penetrations(BodyId body, glm::vec3 position) const;

    // Wireframes of every enabled body: static grey, kinematic blue, dynamic green, triggers yellow.
    void debugLines(std::vector<DebugSegment>& out) const;

    struct Impl;  // the Bullet side, private to the library (PhysicsWorldImpl.h)

private:
    LayerMatrix layers_;                // read by the broadphase filter inside impl_
    std::vector<TriggerEnter> enters_;  // filled by step()
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
