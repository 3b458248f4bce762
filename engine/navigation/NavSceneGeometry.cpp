// What of a scene goes into its navigation mesh (see NavMeshSurface for the rules).
#include <glm/gtc/matrix_transform.hpp>

#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshObstacle.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/navigation/NavigationSystem.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

bool CarriesBehaviour(const GameObject& object) {
    return object.GetComponent<Behaviour>() != nullptr;
}

// Movers, and objects a modifier leaves out; a modifier that keeps them overrides the behaviour rule.
bool LeftOut(const GameObject& object) {
    // A behaviour counts on the object itself; the other rules are checked on it and on each
    // parent up to the root.
    bool scripted = CarriesBehaviour(object);
    for (const Transform* t = &object.transform(); t; t = t->parent()) {
        const GameObject& o = t->gameObject();
        if (o.GetComponent<Rigidbody>() || o.GetComponent<NavMeshAgent>() ||
            o.GetComponent<CharacterController>() || o.GetComponent<NavMeshObstacle>()) {
            return true;
        }
        if (const auto* modifier = o.GetComponent<NavMeshModifier>()) {
            if (modifier->ignoreFromBuild()) return true;
            // The walk goes on after this: a scripted object under a modifier that keeps it is
            // baked, yet a Rigidbody or an ignoring modifier higher up still leaves it out.
            scripted = false;
        }
    }
    return scripted;
}

void AddCollider(NavGeometry& geometry, const Collider& collider) {
    const glm::mat4 world = collider.transform().localToWorldMatrix();
    if (const auto* box = dynamic_cast<const BoxCollider*>(&collider)) {
        // The centre is in local space, so the shift applies before the object's matrix: with the
        // object at x = 10 and scaled by 2, a centre at x = 1 lands at x = 12.
        geometry.addBox(glm::translate(world, box->center()), box->size());
    } else if (const auto* mesh = dynamic_cast<const MeshCollider*>(&collider)) {
        if (mesh->mesh()) geometry.addTriangles(mesh->mesh()->vertices(), mesh->mesh()->indices(), world);
    } else {
        // Round shapes block as their bounding boxes.
        const Aabb bounds = collider.bounds();
        // The bounds are in world space already, so the matrix only moves the box: min (1,0,1) and
        // max (3,2,3) give centre (2,1,2) and size (2,2,2).
        geometry.addBox(glm::translate(glm::mat4(1.0f), (bounds.min + bounds.max) * 0.5f),
                        bounds.max - bounds.min);
    }
}

}  // namespace

NavGeometry NavigationSystem::collectGeometry() const {
    LayerMask layers = Layers::kEverything;
    if (surface_ && !surface_->layers().empty()) {
        layers = 0;
        for (const std::string& name : surface_->layers()) {
            const int layer = Layers::NameToLayer(name);
            // A negative layer number adds no bit; if the whole list gives none, the mask stays 0
            // and no collider is taken.
            if (layer >= 0) layers |= 1u << layer;
        }
    }
    NavGeometry geometry;
    for (const Collider* collider : scene().FindObjectsOfType<Collider>()) {
        if (!collider->isActiveAndEnabled() || collider->isTrigger() || !collider->body()) continue;
        if (collider->bodyType() != BodyType::Static || !((layers >> collider->gameObject().layer()) & 1u))
            continue;
        // Tested last because it climbs the whole parent chain.
        if (LeftOut(collider->gameObject())) continue;
        AddCollider(geometry, *collider);
    }
    return geometry;
}

}  // namespace engine
