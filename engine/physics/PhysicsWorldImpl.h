#pragma once
// Private to the physics library: the Bullet objects behind a PhysicsWorld.
#include <vector>

#include <btBulletDynamicsCommon.h>

#include "engine/physics/BodyTable.h"
#include "engine/physics/LayerMatrix.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/TriggerTracker.h"

namespace engine {

// Bullet objects carry their body's layer in the user index, its slot in user index 2 and its BodyType in
// user index 3, so filters and events never look the slot up.
inline int LayerOf(const btCollisionObject* object) {
    return object->getUserIndex();
}
inline std::uint32_t SlotOf(const btCollisionObject* object) {
    return static_cast<std::uint32_t>(object->getUserIndex2());
}
inline BodyType TypeOf(const btCollisionObject* object) {
    return static_cast<BodyType>(object->getUserIndex3());
}

// Broadphase pairs: never two static bodies (no events come of them), and only layers that collide.
class LayerPairFilter : public btOverlapFilterCallback {
public:
    explicit LayerPairFilter(const LayerMatrix& layers) : layers_(&layers) {}
    bool needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const override;

private:
    const LayerMatrix* layers_;
};

struct JointSlot {
    std::uint32_t generation = 1;
    bool live = false;
    JointDesc desc;
    std::unique_ptr<btTypedConstraint> constraint;  // in the world while both bodies are
};

struct PhysicsWorld::Impl {
    explicit Impl(const PhysicsSettings& settings, const LayerMatrix& layers);
    ~Impl();

    // Shapes `slot`'s Bullet body after its desc and puts it in the world if it is enabled.
    void build(BodySlot& slot, BodyId id);
    void addToWorld(BodySlot& slot);
    void removeFromWorld(BodySlot& slot, std::uint32_t index);
    btTransform bulletTransform(const BodySlot& slot, glm::vec3 position, const glm::quat& rotation) const;
    // Pairs with a trigger in them that overlap after this step (slot keys, unsorted).
    void collectOverlaps(std::vector<std::uint64_t>& out) const;
    // Adds the constraints whose bodies are both in the world, removes those that lost a body; with
    // `leaving`, also lets go of every joint on that body (it is about to be freed).
    void syncJoints(BodyId leaving = {});

    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher{&config};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};
    LayerPairFilter pairFilter;
    BodyTable bodies;
    TriggerTracker triggers;
    std::vector<std::uint64_t> overlapScratch;       // reused by every step
    std::vector<TriggerTracker::Pair> enterScratch;  // reused by every step
    std::vector<JointSlot> joints;                   // slots by JointId index; freed ones are reused
};

}  // namespace engine
