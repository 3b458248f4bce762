#pragma once
// The physics of one scene: its world, the collider components in it and the step. Each fixed step it
// reads moved transforms and layers into the world, steps it, writes simulated bodies back to their
// transforms and then calls OnTriggerEnter on both objects of every new overlap (never from inside
// the step). Created on first use by scene.system<PhysicsSystem>().
#include <optional>
#include <vector>

#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Layers.h"
#include "engine/scene/SceneSystem.h"

namespace engine {

class Collider;
class CharacterController;
class Joint;
class GameObject;
class Rigidbody;
class Transform;

struct RaycastHit {
    Collider* collider = nullptr;  // valid for this frame
    glm::vec3 point{0.0f};
    glm::vec3 normal{0.0f};
    float distance = 0.0f;

    Rigidbody* rigidbody() const;
    Transform& transform() const;
};

class PhysicsSystem : public SceneSystem {
public:
    explicit PhysicsSystem(Scene& scene);
    ~PhysicsSystem() override;

    PhysicsWorld& world() { return world_; }

    FramePhase phase() const override { return FramePhase::FixedStep; }
    void Update(float dt) override;

    // The closest collider hit within `maxDistance` on a layer in `mask`.
    std::optional<RaycastHit> Raycast(glm::vec3 origin, glm::vec3 direction,
                                      float maxDistance = kUnlimitedDistance,
                                      LayerMask mask = Layers::DefaultRaycastMask(),
                                      TriggerHits triggers = TriggerHits::Hit);
    // The collider behind a body of this world, or none.
    Collider* colliderOf(BodyId body) const;
    // Re-reads the project's collision matrix (after Layers::Load).
    void refreshLayerMatrix();

    // --- For the components.
    void addCollider(Collider& collider);
    void removeCollider(Collider& collider);
    // Re-applies a registered collider's shape, trigger flag and body type.
    void refreshCollider(Collider& collider);
    void addRigidbody(Rigidbody& body);
    void removeRigidbody(Rigidbody& body);
    void refreshRigidbody(Rigidbody& body);
    // A character controller runs its own body; the system keeps its layer up to date.
    void addCharacter(CharacterController& character);
    void removeCharacter(CharacterController& character);
    void addJoint(Joint& joint);
    void removeJoint(Joint& joint);

private:
    BodyType typeFor(const Collider& collider) const;
    BodyDesc descFor(const Collider& collider) const;
    void applyType(Collider& collider);
    void chooseSimulatedCollider(Rigidbody& body);
    void refreshColliders(GameObject& root);
    void readTransforms();
    void syncPose(Collider& collider);
    void writeBackSimulated();
    void dispatchTriggerEnters();

    PhysicsWorld world_;
    std::vector<Collider*> colliders_;     // registered colliders whose bodies this system made
    std::vector<Rigidbody*> rigidbodies_;  // registered, creation order
    std::vector<CharacterController*> characters_;
    std::vector<Joint*> joints_;  // registered, creation order
};

// Ray casts in the running scene (Scene::active()); none without one.
struct Physics {
    static std::optional<RaycastHit> Raycast(glm::vec3 origin, glm::vec3 direction,
                                             float maxDistance = kUnlimitedDistance,
                                             LayerMask mask = Layers::DefaultRaycastMask(),
                                             TriggerHits triggers = TriggerHits::Hit);
};

// Adds the collider, rigid body and character controller classes to the class registry (safe twice).
void RegisterPhysicsComponents();

}  // namespace engine
