/*
 * Drives Bullet from body handles: calls look up a body's slot, keep its desc as the record of its
 * settings, and mirror changes onto the Bullet object. Settings that affect shape, mass, type,
 * layer or triggers go through a rebuild that takes the body out of Bullet's world and puts it
 * back; poses, damping and velocities are written in place. Being enabled (desc) and being in the
 * world (slot) are tracked separately, and the order around them matters: a body is complete and
 * posed before it is added. A step syncs joints, simulates, then compares overlaps with the
 * previous step's to list new trigger entries.
 */
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>

#include "engine/log/Log.h"
#include "engine/physics/BulletConvert.h"
#include "engine/physics/BulletShapes.h"
#include "engine/physics/PhysicsWorldImpl.h"

namespace engine {

// Relies on the user indices that build() writes, so a body must be built before it enters the
// broadphase. A static trigger counts as Static here, so it pairs with a dynamic or kinematic body
// if their layers collide, but not with a wall.
bool LayerPairFilter::needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const {
    const auto* a = static_cast<const btCollisionObject*>(proxy0->m_clientObject);
    const auto* b = static_cast<const btCollisionObject*>(proxy1->m_clientObject);
    if (TypeOf(a) == BodyType::Static && TypeOf(b) == BodyType::Static) return false;
    return layers_->collides(LayerOf(a), LayerOf(b));
}

PhysicsWorld::Impl::Impl(const PhysicsSettings& settings, const LayerMatrix& layers) : pairFilter(layers) {
    world.setGravity(ToBt(settings.gravity));
    // Bullet keeps only the pointer and asks the filter as pairs form, so it is installed before
    // the first body is added.
    world.getPairCache()->setOverlapFilterCallback(&pairFilter);
    // Static bodies only move when told to (setPose updates their box then), so the step need not
    // refresh hundreds of wall boxes.
    world.setForceUpdateAllAabbs(false);
}

PhysicsWorld::Impl::~Impl() {
    for (JointSlot& joint : joints) {
        // Removing a constraint also touches the bodies it links, so joints go while those bodies
        // are still alive.
        if (joint.constraint) world.removeConstraint(joint.constraint.get());
        joint.constraint.reset();
    }
    // Bullet's world touches its objects when it dies, so they leave it first.
    bodies.forEachLive([this](BodySlot& slot) {
        if (slot.inWorld) world.removeRigidBody(slot.rigid.get());
        slot.inWorld = false;
    });
}

// The offset turns with the body: position (1,0,0), a quarter turn about Z and center (0,1,0) put
// the Bullet origin at (0,0,0), because the offset becomes (-1,0,0). pose() undoes this.
btTransform PhysicsWorld::Impl::bulletTransform(const BodySlot& slot, glm::vec3 position,
                                                const glm::quat& rotation) const {
    const btTransform pose(ToBt(rotation), ToBt(position));
    return pose * btTransform(btQuaternion::getIdentity(), ToBt(slot.desc.center));
}

// Expects the body to be out of the world, since shape, mass and flags change underneath it.
// Serves both a fresh slot and a rebuild, so settings left from the previous configuration must be
// overwritten or cleared.
void PhysicsWorld::Impl::build(BodySlot& slot, BodyId id) {
    const BodyDesc& d = slot.desc;
    const bool dynamic = d.type == BodyType::Dynamic;
    // Bullet reads zero mass as immovable. The floor keeps a dynamic body simulated even with a
    // mass of 0, and keeps the inverse mass that addForce divides by above zero.
    const float mass = dynamic ? std::max(d.mass, 1e-4f) : 0.0f;
    slot.shape = MakeBulletShape(d.shape);
    btVector3 inertia(0, 0, 0);
    if (dynamic) slot.shape->calculateLocalInertia(mass, inertia);
    // A rebuild reuses the same btRigidBody, so its address, pose and velocity survive the change.
    if (!slot.rigid) {
        btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, slot.shape.get(), inertia);
        slot.rigid = std::make_unique<btRigidBody>(info);
    } else {
        slot.rigid->setCollisionShape(slot.shape.get());
        slot.rigid->setMassProps(mass, inertia);
        // setMassProps changes only the local inertia; the world-space tensor has to be derived
        // from it again.
        slot.rigid->updateInertiaTensor();
    }
    btRigidBody& body = *slot.rigid;
    // Triggers that are not simulated become Bullet kinematic bodies: always awake, so a trigger switched
    // on around a sleeping body still sees it; the pair filter still keeps them from pairing with walls.
    const bool kinematic = d.type == BodyType::Kinematic || (d.type == BodyType::Static && d.trigger);
    // The type bits are cleared first because setMassProps marks a massless body as static, and a
    // reused body may still carry the flags of its former type.
    int flags = body.getCollisionFlags() &
                ~(btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_KINEMATIC_OBJECT |
                  btCollisionObject::CF_NO_CONTACT_RESPONSE);
    if (kinematic) flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
    if (!dynamic && !kinematic) flags |= btCollisionObject::CF_STATIC_OBJECT;
    if (d.trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    body.setCollisionFlags(flags);
    body.setUserIndex(d.layer);
    body.setUserIndex2(static_cast<int>(id.index));
    // Stores the type from the desc, not the Bullet kind: a static trigger is kinematic to Bullet
    // but still reads as Static in the pair filter.
    body.setUserIndex3(static_cast<int>(d.type));
    body.setDamping(d.linearDamping, d.angularDamping);
    body.setFriction(d.friction);
    body.setRestitution(d.restitution);
    // Without this flag, adding the body to the world would overwrite its own gravity with the
    // world's.
    body.setFlags(d.useGravity ? 0 : BT_DISABLE_WORLD_GRAVITY);
    // Bullet stores gravity as a force, acceleration times mass, so this must follow the mass
    // setup.
    body.setGravity(d.useGravity && dynamic ? world.getGravity() : btVector3(0, 0, 0));
    if (dynamic) {
        // Small fast bodies (thrown objects) would pass through thin walls in one step without this.
        btVector3 centre;
        btScalar radius;
        slot.shape->getBoundingSphere(centre, radius);
        // With a bounding radius of 0.2 m, continuous collision starts once a step moves the body
        // more than 0.1 m (5 m/s at 0.02 s) and sweeps a sphere of 0.08 m.
        body.setCcdMotionThreshold(radius * 0.5f);
        body.setCcdSweptSphereRadius(radius * 0.4f);
        // A plain state change does not override DISABLE_DEACTIVATION, which a body that was
        // kinematic still has, so the state is forced; activate() then resets the sleep timer.
        body.forceActivationState(ACTIVE_TAG);
        body.activate(true);
    } else if (kinematic) {
        body.forceActivationState(DISABLE_DEACTIVATION);
    }
    // createBody and Rebuild clear `enabled` around this call, so that the body is added only
    // after its transform is set.
    if (d.enabled) addToWorld(slot);
}

void PhysicsWorld::Impl::addToWorld(BodySlot& slot) {
    if (slot.inWorld) return;
    // A body coming (back) into the world has not moved since: no implied velocity.
    slot.rigid->setInterpolationWorldTransform(slot.rigid->getWorldTransform());
    // The group and mask let everything through, leaving the choice of pairs to LayerPairFilter.
    world.addRigidBody(slot.rigid.get(), btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
    // A dynamic body that had fallen asleep before it was taken out comes back awake.
    if (slot.desc.type != BodyType::Static || slot.desc.trigger) {
        slot.rigid->forceActivationState(slot.desc.type == BodyType::Dynamic ? ACTIVE_TAG
                                                                             : DISABLE_DEACTIVATION);
    }
    slot.inWorld = true;
}

// Forgetting the slot's overlaps makes them count as new on return. Rebuild and setLayerMatrix
// bypass this method so that overlaps in progress continue silently.
void PhysicsWorld::Impl::removeFromWorld(BodySlot& slot, std::uint32_t index) {
    if (!slot.inWorld) return;
    world.removeRigidBody(slot.rigid.get());
    slot.inWorld = false;
    triggers.forget(index);
}

// The pair filter keeps a pointer to layers_, which is declared before impl_ and therefore
// outlives it.
PhysicsWorld::PhysicsWorld(const PhysicsSettings& settings)
    : impl_(std::make_unique<Impl>(settings, layers_)) {}

// Defined here because Impl is only a forward declaration in the public header, and unique_ptr
// needs the full type to delete it.
PhysicsWorld::~PhysicsWorld() = default;

BodyId PhysicsWorld::createBody(const BodyDesc& desc) {
    HM_ASSERT(!IsMeshShape(desc.shape) || desc.type != BodyType::Dynamic,
              "mesh colliders cannot be simulated; give a dynamic body a box, sphere or capsule");
    HM_ASSERT(!IsMeshShape(desc.shape) || std::get<MeshShape>(desc.shape).mesh,
              "a mesh shape needs a TriangleMesh (TriangleMesh::Create)");
    const BodyId id = impl_->bodies.allocate();
    BodySlot& slot = *impl_->bodies.find(id);
    slot.desc = desc;
    // Out-of-range layers are pulled to the nearest end, for example -3 to 0, so LayerMatrix gets
    // a valid index.
    slot.desc.layer = std::clamp(desc.layer, 0, LayerMatrix::kLayerCount - 1);
    slot.desc.enabled = false;  // build() adds it below once it is complete
    impl_->build(slot, id);
    // Placed before it is added, so the first broadphase box is at the right spot and no velocity
    // is implied by a jump from the origin.
    slot.rigid->setWorldTransform(impl_->bulletTransform(slot, desc.position, desc.rotation));
    slot.desc.enabled = desc.enabled;
    if (desc.enabled) impl_->addToWorld(slot);
    return id;
}

void PhysicsWorld::destroyBody(BodyId body) {
    BodySlot* slot = impl_->bodies.find(body);
    if (!slot) return;
    // Joints let go first, while the Bullet body they refer to still exists; the slot is released
    // last.
    impl_->syncJoints(body);
    impl_->removeFromWorld(*slot, body.index);
    impl_->bodies.release(body);
}

bool PhysicsWorld::isValid(BodyId body) const {
    return impl_->bodies.find(body) != nullptr;
}

std::size_t PhysicsWorld::bodyCount() const {
    return impl_->bodies.liveCount();
}

void PhysicsWorld::setPose(BodyId body, const Pose& pose) {
    BodySlot* slot = impl_->bodies.find(body);
    if (!slot) return;
    btRigidBody& rigid = *slot->rigid;
    rigid.setWorldTransform(impl_->bulletTransform(*slot, pose.position, pose.rotation));
    // For a dynamic body the previous transform moves along, so a teleport is not taken for
    // motion. For a kinematic one it stays behind on purpose: moved 0.1 m before a 0.02 s step, it
    // pushes at 5 m/s.
    if (slot->desc.type == BodyType::Dynamic) {
        rigid.setInterpolationWorldTransform(rigid.getWorldTransform());
        rigid.activate(true);
    }
    // The step does not refresh the boxes of static or sleeping bodies, so the broadphase would
    // otherwise keep the old place.
    if (slot->inWorld) impl_->world.updateSingleAabb(&rigid);
}

// Takes the rotated offset off Bullet's origin again. A stale handle yields the default pose at
// the origin.
Pose PhysicsWorld::pose(BodyId body) const {
    const BodySlot* slot = impl_->bodies.find(body);
    if (!slot) return {};
    const btTransform& t = slot->rigid->getWorldTransform();
    const glm::quat rotation = ToGlm(t.getRotation());
    return {ToGlm(t.getOrigin()) - rotation * slot->desc.center, rotation};
}

namespace {

// Runs `change` on the desc of a live body and rebuilds its Bullet side, keeping pose and velocity.
template <class Change>
void Rebuild(PhysicsWorld::Impl& impl, BodyId body, Change&& change) {
    BodySlot* slot = impl.bodies.find(body);
    if (!slot) return;
    // Worked out with the old center before `change` runs, so a new center shifts the shape and
    // leaves the body's position alone.
    const Pose before{ToGlm(slot->rigid->getWorldTransform().getOrigin()) -
                          ToGlm(slot->rigid->getWorldTransform().getRotation()) * slot->desc.center,
                      ToGlm(slot->rigid->getWorldTransform().getRotation())};
    const btVector3 linear = slot->rigid->getLinearVelocity();
    const btVector3 angular = slot->rigid->getAngularVelocity();
    const bool wasInWorld = slot->inWorld;
    if (wasInWorld) {
        // Not removeFromWorld: overlaps in progress must not enter again after a resize.
        impl.world.removeRigidBody(slot->rigid.get());
        slot->inWorld = false;
    }
    // Hidden from build(), which would otherwise add the body before its pose is restored.
    const bool enabled = slot->desc.enabled;
    change(slot->desc);
    slot->desc.enabled = false;
    impl.build(*slot, body);
    slot->desc.enabled = enabled;
    slot->rigid->setWorldTransform(impl.bulletTransform(*slot, before.position, before.rotation));
    // A kinematic body made dynamic carries on with the velocity Bullet last derived from its
    // motion.
    if (slot->desc.type == BodyType::Dynamic) {
        slot->rigid->setLinearVelocity(linear);
        slot->rigid->setAngularVelocity(angular);
    }
    if (wasInWorld && enabled) impl.addToWorld(*slot);
}

}  // namespace

// There is no check for an unchanged shape, so each call on a live body pays for a full rebuild.
void PhysicsWorld::setShape(BodyId body, const ColliderShape& shape, glm::vec3 center) {
    const BodySlot* slot = impl_->bodies.find(body);
    if (!slot) return;
    HM_ASSERT(
        !IsMeshShape(shape) || (slot->desc.type != BodyType::Dynamic && std::get<MeshShape>(shape).mesh),
        "mesh shapes need a TriangleMesh and a body that is not dynamic");
    Rebuild(*impl_, body, [&](BodyDesc& d) {
        d.shape = shape;
        d.center = center;
    });
}

void PhysicsWorld::setType(BodyId body, BodyType type) {
    const BodySlot* slot = impl_->bodies.find(body);
    if (!slot || slot->desc.type == type) return;
    HM_ASSERT(!IsMeshShape(slot->desc.shape) || type != BodyType::Dynamic,
              "a mesh collider cannot be simulated; give the object a box, sphere or capsule");
    Rebuild(*impl_, body, [&](BodyDesc& d) { d.type = type; });
}

// The mass is recorded for other types too and takes effect if the body later becomes dynamic.
void PhysicsWorld::setMass(BodyId body, float kilograms) {
    Rebuild(*impl_, body, [&](BodyDesc& d) { d.mass = kilograms; });
}

void PhysicsWorld::setTrigger(BodyId body, bool trigger) {
    const BodySlot* slot = impl_->bodies.find(body);
    if (!slot || slot->desc.trigger == trigger) return;
    Rebuild(*impl_, body, [&](BodyDesc& d) { d.trigger = trigger; });
}

// Needs the rebuild because the broadphase filters a pair only when it forms; leaving and
// re-entering applies the new layer.
void PhysicsWorld::setLayer(BodyId body, int layer) {
    const BodySlot* slot = impl_->bodies.find(body);
    if (!slot || slot->desc.layer == layer) return;
    Rebuild(*impl_, body, [&](BodyDesc& d) { d.layer = std::clamp(layer, 0, LayerMatrix::kLayerCount - 1); });
}

void PhysicsWorld::setUseGravity(BodyId body, bool useGravity) {
    BodySlot* slot = impl_->bodies.find(body);
    if (!slot || slot->desc.useGravity == useGravity) return;
    Rebuild(*impl_, body, [&](BodyDesc& d) { d.useGravity = useGravity; });
}

// Needs no rebuild, as neither pairs nor mass depend on it. Bullet clamps both values to 0..1; a
// linear damping of 0.5 leaves half the speed after one second.
void PhysicsWorld::setDamping(BodyId body, float linear, float angular) {
    BodySlot* slot = impl_->bodies.find(body);
    if (!slot) return;
    slot->desc.linearDamping = linear;
    slot->desc.angularDamping = angular;
    slot->rigid->setDamping(linear, angular);
}

// The Bullet body keeps its pose and velocity while disabled. Its joints are brought in line at
// the start of the next step at the latest.
void PhysicsWorld::setEnabled(BodyId body, bool enabled) {
    BodySlot* slot = impl_->bodies.find(body);
    if (!slot || slot->desc.enabled == enabled) return;
    slot->desc.enabled = enabled;
    if (enabled) {
        impl_->addToWorld(*slot);
    } else {
        impl_->removeFromWorld(*slot, body.index);
    }
}

// Points into the body's slot, so don't hold on to it past destroyBody. Null for a stale handle.
const BodyDesc* PhysicsWorld::desc(BodyId body) const {
    const BodySlot* slot = impl_->bodies.find(body);
    return slot ? &slot->desc : nullptr;
}

// Computed from the shape and current transform, not the broadphase, so it also works for a
// disabled body.
std::optional<Aabb> PhysicsWorld::bounds(BodyId body) const {
    const BodySlot* slot = impl_->bodies.find(body);
    if (!slot) return std::nullopt;
    btVector3 min, max;
    slot->shape->getAabb(slot->rigid->getWorldTransform(), min, max);
    return Aabb{ToGlm(min), ToGlm(max)};
}

void PhysicsWorld::addForce(BodyId body, glm::vec3 force, ForceMode mode) {
    BodySlot* slot = impl_->bodies.find(body);
    if (!slot || slot->desc.type != BodyType::Dynamic) return;
    btRigidBody& rigid = *slot->rigid;
    // Read back from Bullet so that it includes the floor applied in build().
    const float mass = 1.0f / rigid.getInvMass();
    switch (mode) {
        case ForceMode::Force:
            rigid.applyCentralForce(ToBt(force));
            break;
        case ForceMode::Acceleration:
            // Multiplying by mass cancels Bullet's division. For a 2 kg body, an Impulse of 6 adds
            // 3 m/s, while a VelocityChange of 6 becomes an impulse of 12 and adds 6 m/s.
            rigid.applyCentralForce(ToBt(force * mass));
            break;
        case ForceMode::Impulse:
            rigid.applyCentralImpulse(ToBt(force));
            break;
        case ForceMode::VelocityChange:
            rigid.applyCentralImpulse(ToBt(force * mass));
            break;
    }
    // A sleeping body is not integrated, so it must be woken for the push to show.
    rigid.activate(true);
}

void PhysicsWorld::setLinearVelocity(BodyId body, glm::vec3 velocity) {
    BodySlot* slot = impl_->bodies.find(body);
    if (!slot || slot->desc.type != BodyType::Dynamic) return;
    slot->rigid->setLinearVelocity(ToBt(velocity));
    slot->rigid->activate(true);
}

glm::vec3 PhysicsWorld::linearVelocity(BodyId body) const {
    const BodySlot* slot = impl_->bodies.find(body);
    return slot ? ToGlm(slot->rigid->getLinearVelocity()) : glm::vec3(0.0f);
}

void PhysicsWorld::setAngularVelocity(BodyId body, glm::vec3 radiansPerSecond) {
    BodySlot* slot = impl_->bodies.find(body);
    if (!slot || slot->desc.type != BodyType::Dynamic) return;
    slot->rigid->setAngularVelocity(ToBt(radiansPerSecond));
    slot->rigid->activate(true);
}

glm::vec3 PhysicsWorld::angularVelocity(BodyId body) const {
    const BodySlot* slot = impl_->bodies.find(body);
    return slot ? ToGlm(slot->rigid->getAngularVelocity()) : glm::vec3(0.0f);
}

void PhysicsWorld::setLayerMatrix(const LayerMatrix& layers) {
    if (layers == layers_) return;
    // Assigned in place: the pair filter points at this member and sees the new rules at once.
    layers_ = layers;
    // The broadphase only filters pairs when they form: every body re-enters it under the new matrix.
    impl_->bodies.forEachLive([this](BodySlot& slot) {
        // Disabled bodies are skipped; they meet the new matrix when they are next enabled.
        if (!slot.inWorld) return;
        impl_->world.removeRigidBody(slot.rigid.get());
        // Cleared because addToWorld returns early for a body it believes is already in.
        slot.inWorld = false;
        impl_->addToWorld(slot);
    });
}

void PhysicsWorld::step(float dt) {
    HM_ASSERT(dt > 0.0f, "step with the fixed time step in seconds, e.g. 0.02");
    // Comes first so that joints of bodies enabled or disabled since the last step are right
    // before the solver runs.
    impl_->syncJoints();
    // Zero substeps selects Bullet's variable mode: exactly one step of dt, with no leftover time
    // carried over.
    impl_->world.stepSimulation(dt, 0, dt);
    enters_.clear();
    impl_->collectOverlaps(impl_->overlapScratch);
    // update() appends, so last step's entries must go first.
    impl_->enterScratch.clear();
    impl_->triggers.update(impl_->overlapScratch, impl_->enterScratch);
    for (const auto& [a, b] : impl_->enterScratch) {
        // Slot indices become full handles here; no body is created or freed between the
        // simulation and this point, so they still name the bodies that overlapped.
        enters_.push_back({impl_->bodies.idOf(a), impl_->bodies.idOf(b)});
    }
}

}  // namespace engine
