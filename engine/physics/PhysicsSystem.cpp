/*
 * Keeps one body in the physics world per registered collider and moves data between components
 * and bodies around each step. When colliders or Rigidbodies come, go or change, typeFor decides
 * between static, kinematic and dynamic, and applyType carries the answer to the body. The synced
 * fields on a collider hold what the world last had, so unmoved transforms cost little and the
 * system's own write-back is not mistaken for a script's move.
 */
#include "engine/physics/PhysicsSystem.h"

#include <algorithm>

#include <glm/common.hpp>

#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Joint.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

// A disabled or inactive Rigidbody counts as none.
Rigidbody* LiveRigidbodyOn(const GameObject& object) {
    Rigidbody* body = object.GetComponent<Rigidbody>();
    return body && body->isActiveAndEnabled() ? body : nullptr;
}

bool Simulable(const Collider& collider) {
    return !std::holds_alternative<MeshShape>(collider.worldShape());
}

}  // namespace

Rigidbody* RaycastHit::rigidbody() const {
    return collider ? collider->attachedRigidbody() : nullptr;
}

Transform& RaycastHit::transform() const {
    return collider->transform();
}

PhysicsSystem::PhysicsSystem(Scene& scene) : SceneSystem(scene) {
    refreshLayerMatrix();
}

PhysicsSystem::~PhysicsSystem() = default;

void PhysicsSystem::refreshLayerMatrix() {
    LayerMatrix matrix;
    for (int a = 0; a < LayerMatrix::kLayerCount; ++a) {
        for (int b = a; b < LayerMatrix::kLayerCount; ++b) matrix.set(a, b, Layers::Collides(a, b));
    }
    world_.setLayerMatrix(matrix);
}

// Reverses what descFor stored in user; null when the world has no desc for the id.
Collider* PhysicsSystem::colliderOf(BodyId body) const {
    const BodyDesc* desc = world_.desc(body);
    return desc ? reinterpret_cast<Collider*>(static_cast<std::uintptr_t>(desc->user)) : nullptr;
}

// --- Body types

BodyType PhysicsSystem::typeFor(const Collider& collider) const {
    if (!collider.bodyFromSystem()) return BodyType::Kinematic;
    // registered_ is tested too, because removeRigidbody clears it before it refreshes the
    // colliders, and the component may still count as enabled then.
    if (const Rigidbody* own = LiveRigidbodyOn(collider.gameObject()); own && own->registered_) {
        return !own->isKinematic_ && own->primary_ == &collider ? BodyType::Dynamic : BodyType::Kinematic;
    }
    for (const Transform* t = collider.transform().parent(); t; t = t->parent()) {
        if (const Rigidbody* above = LiveRigidbodyOn(t->gameObject()); above && above->registered_) {
            return BodyType::Kinematic;
        }
    }
    return collider.moved_ ? BodyType::Kinematic : BodyType::Static;
}

BodyDesc PhysicsSystem::descFor(const Collider& collider) const {
    const Transform& t = collider.transform();
    BodyDesc desc;
    desc.shape = collider.worldShape();
    desc.center = collider.center_ * glm::abs(t.lossyScale());
    desc.position = t.position();
    desc.rotation = t.rotation();
    desc.type = typeFor(collider);
    if (const Rigidbody* body = LiveRigidbodyOn(collider.gameObject())) {
        desc.mass = body->mass_;
        desc.linearDamping = body->drag_;
        desc.angularDamping = body->angularDrag_;
        desc.useGravity = body->useGravity_;
    }
    desc.trigger = collider.isTrigger_;
    desc.layer = collider.gameObject().layer();
    desc.user = reinterpret_cast<std::uintptr_t>(&collider);
    return desc;
}

// Brings the body in line with typeFor and does nothing if the type is unchanged. A body that
// turns dynamic gets the Rigidbody's mass, gravity and damping again, then the forces held in
// pending_, which are cleared so they act once.
void PhysicsSystem::applyType(Collider& collider) {
    const BodyType type = typeFor(collider);
    if (type == collider.bodyType_) return;
    world_.setType(collider.body_, type);
    collider.bodyType_ = type;
    Rigidbody* body = LiveRigidbodyOn(collider.gameObject());
    if (type != BodyType::Dynamic || !body) return;
    world_.setMass(collider.body_, body->mass_);
    world_.setUseGravity(collider.body_, body->useGravity_);
    world_.setDamping(collider.body_, body->drag_, body->angularDrag_);
    for (const auto& pending : body->pending_) world_.addForce(collider.body_, pending.force, pending.mode);
    body->pending_.clear();
}

void PhysicsSystem::chooseSimulatedCollider(Rigidbody& body) {
    // The first solid collider of the object carries the mass; with none, the first trigger does.
    Collider* chosen = nullptr;
    // Unregistered colliders and meshes are passed over. With a trigger sphere, a mesh and a solid
    // box in that order, the sphere is noted, the mesh skipped and the box chosen; without the
    // box, the sphere stays.
    for (Collider* c : body.gameObject().GetComponents<Collider>()) {
        if (c->systemSlot_ < 0 || !Simulable(*c)) continue;
        if (!c->isTrigger_) {
            chosen = c;
            break;
        }
        if (!chosen) chosen = c;
    }
    // Set before the refresh, because typeFor compares each collider with primary_.
    body.primary_ = body.registered_ ? chosen : nullptr;
    refreshColliders(body.gameObject());
}

void PhysicsSystem::refreshColliders(GameObject& root) {
    // Children are visited too, as gaining or losing a Rigidbody here can change their type.
    for (Collider* c : root.GetComponentsInChildren<Collider>(true)) {
        if (c->systemSlot_ >= 0) applyType(*c);
    }
}

// --- Registration

void PhysicsSystem::addCollider(Collider& collider) {
    // A collider without a shape stays unregistered; refreshCollider tries again later.
    if (collider.systemSlot_ >= 0 || !collider.hasShape()) return;
    collider.systemSlot_ = static_cast<std::int32_t>(colliders_.size());
    colliders_.push_back(&collider);
    BodyDesc desc = descFor(collider);
    if (desc.type == BodyType::Dynamic && !Simulable(collider)) desc.type = BodyType::Kinematic;
    collider.body_ = world_.createBody(desc);
    collider.bodyType_ = desc.type;
    collider.syncedPose_ = {desc.position, desc.rotation};
    collider.syncedScale_ = collider.transform().lossyScale();
    collider.syncedLayer_ = desc.layer;
    collider.syncedVersion_ = Collider::kNeverSynced;
    // The new collider may be the one to carry the mass; choosing also updates the types of the
    // others.
    if (Rigidbody* body = LiveRigidbodyOn(collider.gameObject()); body && body->registered_) {
        chooseSimulatedCollider(*body);
    }
}

void PhysicsSystem::removeCollider(Collider& collider) {
    if (collider.systemSlot_ < 0) return;
    world_.destroyBody(collider.body_);
    collider.body_ = {};
    // The last collider moves into the freed slot: with slots 0, 1 and 2, removing 0 puts the
    // collider from 2 there. A removed collider that is itself last is written onto itself, so its
    // slot must become -1 after that, not before.
    Collider* last = colliders_.back();
    colliders_[static_cast<std::size_t>(collider.systemSlot_)] = last;
    last->systemSlot_ = collider.systemSlot_;
    colliders_.pop_back();
    collider.systemSlot_ = -1;
    // The slot is already -1, so the removed collider cannot be chosen again.
    if (Rigidbody* body = LiveRigidbodyOn(collider.gameObject()); body && body->primary_ == &collider) {
        chooseSimulatedCollider(*body);
    }
}

void PhysicsSystem::refreshCollider(Collider& collider) {
    if (collider.systemSlot_ < 0) {
        addCollider(collider);  // e.g. a mesh collider that just got its mesh
        return;
    }
    const BodyDesc desc = descFor(collider);
    world_.setShape(collider.body_, desc.shape, desc.center);
    world_.setTrigger(collider.body_, desc.trigger);
    collider.syncedScale_ = collider.transform().lossyScale();
    collider.syncedVersion_ = Collider::kNeverSynced;
    if (Rigidbody* body = LiveRigidbodyOn(collider.gameObject()); body && body->registered_) {
        chooseSimulatedCollider(*body);  // a collider turned trigger may hand the mass to another
    } else {
        applyType(collider);
    }
}

void PhysicsSystem::addRigidbody(Rigidbody& body) {
    if (body.registered_) return;
    // Must be set first: typeFor and chooseSimulatedCollider treat an unregistered Rigidbody as
    // absent.
    body.registered_ = true;
    rigidbodies_.push_back(&body);
    chooseSimulatedCollider(body);
}

void PhysicsSystem::removeRigidbody(Rigidbody& body) {
    if (!body.registered_) return;
    // Cleared before the refresh, so the colliders fall back to static, or to kinematic if moved
    // before or under a Rigidbody further up.
    body.registered_ = false;
    body.primary_ = nullptr;
    std::erase(rigidbodies_, &body);
    refreshColliders(body.gameObject());
}

// The refresh handles a changed isKinematic_. Mass, gravity and damping are sent again afterwards,
// because applyType sends them only when a body turns dynamic.
void PhysicsSystem::refreshRigidbody(Rigidbody& body) {
    refreshColliders(body.gameObject());
    Collider* simulated = body.primary_;
    if (!simulated || simulated->bodyType_ != BodyType::Dynamic) return;
    world_.setMass(simulated->body_, body.mass_);
    world_.setUseGravity(simulated->body_, body.useGravity_);
    world_.setDamping(simulated->body_, body.drag_, body.angularDrag_);
}

// The body comes from the controller's motor, so the motor must exist by now, and the character is
// kept apart from colliders_. Calling again renews the body id without a second entry.
void PhysicsSystem::addCharacter(CharacterController& character) {
    character.body_ = character.motor_->body();
    character.bodyType_ = BodyType::Kinematic;
    character.syncedLayer_ = character.gameObject().layer();
    if (std::find(characters_.begin(), characters_.end(), &character) == characters_.end()) {
        characters_.push_back(&character);
    }
}

void PhysicsSystem::removeCharacter(CharacterController& character) {
    std::erase(characters_, &character);
}

// --- The step

void PhysicsSystem::syncPose(Collider& c) {
    const Transform& t = c.transform();
    const Pose now{t.position(), t.rotation()};
    // syncedPose_ was itself read from the transform, so an untouched pose compares exactly equal.
    if (now.position != c.syncedPose_.position || now.rotation != c.syncedPose_.rotation) {
        if (c.bodyType_ == BodyType::Static) {
            c.moved_ = true;
            applyType(c);
        }
        world_.setPose(c.body_, now);
        c.syncedPose_ = now;
    }
    // The collider is registered, so refreshCollider cannot add to the list readTransforms is
    // walking.
    if (t.lossyScale() != c.syncedScale_) refreshCollider(c);
}

void PhysicsSystem::readTransforms() {
    // Only what moved since the last step is read: a wall that never moves costs one comparison.
    const bool everything = !Transform::worldCacheEnabled();
    for (Collider* c : colliders_) {
        const std::uint64_t version = c->transform().worldVersion();
        // With the world cache off, versions are not relied on and poses are compared at each
        // step.
        if (everything || version != c->syncedVersion_) {
            syncPose(*c);
            // Written after syncPose, since a scale change resets it to kNeverSynced on the way.
            c->syncedVersion_ = version;
        }
        if (c->gameObject().layer() != c->syncedLayer_) {
            c->syncedLayer_ = c->gameObject().layer();
            world_.setLayer(c->body_, c->syncedLayer_);
        }
    }
    for (CharacterController* character : characters_) {
        character->followTransform();
        if (character->gameObject().layer() != character->syncedLayer_) {
            character->syncedLayer_ = character->gameObject().layer();
            character->motor_->setLayer(character->syncedLayer_);
        }
    }
}

void PhysicsSystem::writeBackSimulated() {
    for (Rigidbody* body : rigidbodies_) {
        Collider* simulated = body->primary_;
        // Only dynamic bodies are written back; for the rest the transform leads.
        if (!simulated || simulated->bodyType_ != BodyType::Dynamic) continue;
        const Pose pose = world_.pose(simulated->body_);
        Transform& t = body->transform();
        t.setPosition(pose.position);
        t.setRotation(pose.rotation);
        // What the transform holds now, so the next step does not take float rounding for a teleport.
        simulated->syncedPose_ = {t.position(), t.rotation()};
    }
}

void PhysicsSystem::dispatchTriggerEnters() {
    // Copied because handlers run during the loop and may change the world.
    const std::vector<TriggerEnter> enters(world_.triggerEnters().begin(), world_.triggerEnters().end());
    const auto tell = [this](Collider& self, Collider& other) {
        scene().DispatchTriggerEnter(self.gameObject(), other);
        // A collider on a child also reports to its Rigidbody's object, so a hand collider below a
        // root with the Rigidbody notifies both hand and root.
        if (Rigidbody* body = self.attachedRigidbody(); body && &body->gameObject() != &self.gameObject()) {
            scene().DispatchTriggerEnter(body->gameObject(), other);
        }
    };
    for (const TriggerEnter& enter : enters) {
        // Looked up afresh each time: an earlier handler may have switched either collider off.
        Collider* a = colliderOf(enter.first);
        Collider* b = colliderOf(enter.second);
        if (!a || !b) continue;
        tell(*a, *b);
        // The first handler may have removed either collider, so both ids must still lead to the
        // same colliders before the other side is told.
        if (colliderOf(enter.first) == a && colliderOf(enter.second) == b) tell(*b, *a);
    }
}

void PhysicsSystem::addJoint(Joint& joint) {
    joints_.push_back(&joint);
}

void PhysicsSystem::removeJoint(Joint& joint) {
    std::erase(joints_, &joint);
}

// Transforms are read before joints connect because a joint's pivot comes from the transform while
// its local frames come from the bodies, and the two must agree. Handlers run last, so they see
// the poses after the step.
void PhysicsSystem::Update(float dt) {
    readTransforms();
    for (Joint* joint : joints_) joint->TryConnect(*this);
    world_.step(dt);
    writeBackSimulated();
    dispatchTriggerEnters();
}

std::optional<RaycastHit> PhysicsSystem::Raycast(glm::vec3 origin, glm::vec3 direction, float maxDistance,
                                                 LayerMask mask, TriggerHits triggers) {
    const std::optional<RayHit> hit = world_.raycast(origin, direction, maxDistance, mask, triggers);
    if (!hit) return std::nullopt;
    return RaycastHit{colliderOf(hit->body), hit->point, hit->normal, hit->distance};
}

std::optional<RaycastHit> Physics::Raycast(glm::vec3 origin, glm::vec3 direction, float maxDistance,
                                           LayerMask mask, TriggerHits triggers) {
    // Without an active scene there is nothing to hit.
    Scene* scene = Scene::active();
    if (!scene) return std::nullopt;
    return scene->system<PhysicsSystem>().Raycast(origin, direction, maxDistance, mask, triggers);
}

}  // namespace engine
