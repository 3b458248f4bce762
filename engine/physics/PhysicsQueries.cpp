// Ray casts, shape sweeps, overlap tests and the per-step overlap scan of a PhysicsWorld.
#include <algorithm>
#include <cmath>

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include "engine/physics/BulletConvert.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/PhysicsWorldImpl.h"

namespace engine {
namespace {

// Filters by layer mask (not by the collision matrix: a ray has no layer of its own).
struct MaskedRayCallback : btCollisionWorld::ClosestRayResultCallback {
    // The base class interpolates the world hit point between these two ends, so they must be the
    // same ends that are handed to rayTest.
    MaskedRayCallback(const btVector3& from, const btVector3& to, std::uint32_t mask, TriggerHits triggers)
        : ClosestRayResultCallback(from, to), layerMask(mask), hitTriggers(triggers == TriggerHits::Hit) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        // The layer is a bit index into the mask: with mask 0b101, layer 2 shifts down to 0b1 and
        // passes, while layer 1 leaves 0b10, whose lowest bit is 0, and is rejected. A mask of 0
        // hits nothing.
        if (!((layerMask >> LayerOf(object)) & 1u)) return false;
        return hitTriggers || object->hasContactResponse();
    }

    std::uint32_t layerMask;
    bool hitTriggers;
};

// Solid bodies that collide with the moving body's layer, other than itself.
bool SolidFor(const btCollisionObject* self, const LayerMatrix& layers, const btCollisionObject* other) {
    // Without the self test a sweep or contact query would report the moving body itself, which
    // always overlaps its own shape.
    return other != self && other->hasContactResponse() && layers.collides(LayerOf(self), LayerOf(other));
}

struct BodySweepCallback : btCollisionWorld::ClosestConvexResultCallback {
    BodySweepCallback(const btCollisionObject* body, const LayerMatrix& matrix, const btVector3& from,
                      const btVector3& to)
        : ClosestConvexResultCallback(from, to), self(body), layers(&matrix), motion(to - from) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return SolidFor(self, *layers, static_cast<const btCollisionObject*>(proxy->m_clientObject));
    }

    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool normalInWorldSpace) override {
        // The normal can arrive in the hit body's own axes, and the dot product with the
        // world-space motion only means something after this rotation. Moving along +x, a floor
        // normal (0, 1, 0) gives 0 and is skipped, while a wall normal (-1, 0, 0) gives a negative
        // value and counts. A skipped hit leaves the closest fraction alone, so a farther blocking
        // surface can still be found.
        const btVector3 normal =
            normalInWorldSpace
                ? result.m_hitNormalLocal
                : result.m_hitCollisionObject->getWorldTransform().getBasis() * result.m_hitNormalLocal;
        // Surfaces the shape slides along or moves away from do not stop it.
        if (normal.dot(motion) >= 0) return btScalar(1);
        return ClosestConvexResultCallback::addSingleResult(result, normalInWorldSpace);
    }

    const btCollisionObject* self;
    const LayerMatrix* layers;
    btVector3 motion;
};

// Adds one entry per overlapping contact point, so the same body can appear several times in the
// result.
struct PenetrationCallback : btCollisionWorld::ContactResultCallback {
    PenetrationCallback(const btCollisionObject* body, const LayerMatrix& matrix, const BodyTable& table,
                        std::vector<Penetration>& result)
        : self(body), layers(&matrix), bodies(&table), out(&result) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return SolidFor(self, *layers, static_cast<const btCollisionObject*>(proxy->m_clientObject));
    }

    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* a, int, int,
                             const btCollisionObjectWrapper* b, int, int) override {
        // Bullet also reports points that are merely close; only a negative distance is real
        // overlap.
        if (point.getDistance() >= 0) return 0;
        const bool selfIsA = a->getCollisionObject() == self;
        const btCollisionObject* other = selfIsA ? b->getCollisionObject() : a->getCollisionObject();
        // Bullet's normal points from B towards A. It is flipped when the moving body is B, so
        // that it always points towards the moving body and normal * depth pushes that body out. A
        // distance of -0.02 becomes a depth of 0.02.
        const btVector3 normal = selfIsA ? point.m_normalWorldOnB : -point.m_normalWorldOnB;
        out->push_back({bodies->idOf(SlotOf(other)), ToGlm(normal), -point.getDistance()});
        return 0;
    }

    const btCollisionObject* self;
    const LayerMatrix* layers;
    const BodyTable* bodies;
    std::vector<Penetration>* out;
};

// How far a ray must reach to leave every body in the world behind.
float DistanceToLeaveWorld(btDbvtBroadphase& broadphase, glm::vec3 origin) {
    btVector3 min, max;
    broadphase.getBroadphaseAabb(min, max);
    const glm::vec3 lo = ToGlm(min), hi = ToGlm(max);
    // Takes the farther face on each axis, which bounds the distance to the farthest corner. For a
    // world box from (-10, 0, -10) to (10, 5, 10) and origin (0, 1, 0) this is (10, 4, 10), about
    // 14.7 long, and the extra metre makes the reach 15.7.
    const glm::vec3 far = glm::max(glm::abs(origin - lo), glm::abs(hi - origin));
    return glm::length(far) + 1.0f;
}

}  // namespace

std::optional<RayHit> PhysicsWorld::raycast(glm::vec3 origin, glm::vec3 direction, float maxDistance,
                                            std::uint32_t layerMask, TriggerHits triggers) const {
    const float length = glm::length(direction);
    // The comparisons are negated so that NaN fails them too, along with a zero direction and a
    // zero or negative distance.
    if (!(length > 1e-8f) || !(maxDistance > 0.0f)) return std::nullopt;
    const glm::vec3 unit = direction / length;
    // Bullet needs a finite end point. Overwriting maxDistance also keeps the distance computed
    // from the hit fraction below correct.
    if (std::isinf(maxDistance)) maxDistance = DistanceToLeaveWorld(impl_->broadphase, origin);
    const btVector3 from = ToBt(origin), to = ToBt(origin + unit * maxDistance);
    MaskedRayCallback callback(from, to, layerMask, triggers);
    impl_->world.rayTest(from, to, callback);
    if (!callback.hasHit()) return std::nullopt;
    glm::vec3 normal = glm::normalize(ToGlm(callback.m_hitNormalWorld));
    if (glm::dot(normal, unit) > 0.0f) normal = -normal;  // back faces of level meshes
    const std::uint32_t slot = SlotOf(callback.m_collisionObject);
    const BodyId body = impl_->bodies.idOf(slot);
    // The slot lookup can be dereferenced because destroyBody takes a body out of the Bullet world
    // before it releases the slot. The direction is unit length, so fraction times reach is in
    // metres: 0.25 of a 20 m ray is 5 m.
    return RayHit{body, impl_->bodies.find(body)->desc.user, ToGlm(callback.m_hitPointWorld), normal,
                  callback.m_closestHitFraction * maxDistance};
}

std::optional<SweepHit> PhysicsWorld::sweep(BodyId body, glm::vec3 from, glm::vec3 to) const {
    const BodySlot* slot = impl_->bodies.find(body);
    // Bullet can only sweep convex shapes, and this test is what makes the cast to btConvexShape
    // below valid.
    if (!slot || !slot->shape->isConvex()) return std::nullopt;
    // The body keeps its current rotation for the whole sweep; only the position changes.
    const glm::quat rotation = ToGlm(slot->rigid->getWorldTransform().getRotation());
    const btTransform start = impl_->bulletTransform(*slot, from, rotation);
    const btTransform end = impl_->bulletTransform(*slot, to, rotation);
    // A sweep shorter than about 1e-6 m has no usable direction to compare surface normals with,
    // so it counts as no hit.
    if ((end.getOrigin() - start.getOrigin()).length2() < 1e-12f) return std::nullopt;
    BodySweepCallback callback(slot->rigid.get(), layers_, start.getOrigin(), end.getOrigin());
    impl_->world.convexSweepTest(static_cast<const btConvexShape*>(slot->shape.get()), start, end, callback);
    if (!callback.hasHit()) return std::nullopt;
    return SweepHit{impl_->bodies.idOf(SlotOf(callback.m_hitCollisionObject)),
                    ToGlm(callback.m_hitPointWorld), glm::normalize(ToGlm(callback.m_hitNormalWorld)),
                    callback.m_closestHitFraction};
}

std::vector<Penetration> PhysicsWorld::penetrations(BodyId body, glm::vec3 position) const {
    std::vector<Penetration> result;
    BodySlot* slot = impl_->bodies.find(body);
    if (!slot) return result;
    btRigidBody& rigid = *slot->rigid;
    // contactTest works from the body's own transform, so the body is moved to the asked position
    // for the query and put back afterwards. The query computes its box from that transform, which
    // is why the broadphase needs no update either way.
    const btTransform kept = rigid.getWorldTransform();
    rigid.setWorldTransform(impl_->bulletTransform(*slot, position, ToGlm(kept.getRotation())));
    PenetrationCallback callback(&rigid, layers_, impl_->bodies, result);
    impl_->world.contactTest(&rigid, callback);
    rigid.setWorldTransform(kept);
    return result;
}

void PhysicsWorld::Impl::collectOverlaps(std::vector<std::uint64_t>& out) const {
    out.clear();
    // A manifold exists as soon as two bodies come near each other, so each one still has to be
    // checked for actual overlap.
    const int count = dispatcher.getNumManifolds();
    for (int i = 0; i < count; ++i) {
        const btPersistentManifold* manifold = dispatcher.getManifoldByIndexInternal(i);
        const btCollisionObject* a = manifold->getBody0();
        const btCollisionObject* b = manifold->getBody1();
        // The pair filter already keeps static pairs out, so one of the two is known to move.
        if (a->hasContactResponse() && b->hasContactResponse()) continue;
        for (int p = 0; p < manifold->getNumContacts(); ++p) {
            // One point below zero is enough, and the break keeps a manifold with several such
            // points from adding its key more than once.
            if (manifold->getContactPoint(p).getDistance() < 0) {
                out.push_back(TriggerTracker::Key(SlotOf(a), SlotOf(b)));
                break;
            }
        }
    }
}

}  // namespace engine
