/*
 * Turns the scene's colliders into boxes and bakes them into a navigation mesh of the player's
 * size. SolidGeometry gathers the boxes and asks a predicate what to leave out; PlayerNavGeometry
 * supplies the player's predicate, and BakePlayerNavMesh joins the result with the settings.
 */
#include "game/main/PlayerNavMesh.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "game/items/ItemKinds.h"
#include "game/items/PickupItem.h"

namespace game {

bool Carried(const engine::GameObject& object) {
    return object.GetComponentInParent<PickupItem>() || object.GetComponentInParent<Backpack>();
}

void AddBounds(engine::NavGeometry& geometry, const engine::Aabb& bounds) {
    geometry.addBox(glm::translate(glm::mat4(1.0f), (bounds.min + bounds.max) * 0.5f), bounds.max - bounds.min);
}

engine::NavGeometry SolidGeometry(engine::Scene& scene, const std::function<bool(const engine::Collider&)>& leftOut) {
    engine::NavGeometry geometry;
    for (const engine::Collider* c : scene.FindObjectsOfType<engine::Collider>()) {
        // The controller is a collider too: without the cast the player would be an obstacle on
        // the spot where it stands.
        if (!c->isActiveAndEnabled() || c->isTrigger() || dynamic_cast<const engine::CharacterController*>(c))
            continue;
        if (leftOut(*c)) continue;
        if (const auto* box = dynamic_cast<const engine::BoxCollider*>(c)) {
            // The matrix keeps the object's rotation; a world-aligned box round a turned wall
            // would also cover floor beside it.
            geometry.addBox(glm::translate(c->transform().localToWorldMatrix(), box->center()), box->size());
        } else {
            AddBounds(geometry, c->bounds());
        }
    }
    return geometry;
}

engine::NavBuildSettings PlayerNavSettings() {
    engine::NavBuildSettings s;
    s.agentRadius = 0.35f;
    s.agentHeight = 0.9f;
    s.agentMaxClimb = 0.5f;  // see the level's surface: over twice a stair's rise
    s.agentMaxSlope = 45.0f;
    s.cellSize = 0.2f;
    // At 0.05 the duct is 20 cells high and the agent's 0.9 takes 18 of them.
    s.cellHeight = 0.05f;  // the bedroom duct is 1.0 high: coarser cells lose it
    return s;
}

engine::NavGeometry PlayerNavGeometry(engine::Scene& scene) {
    return SolidGeometry(scene, [](const engine::Collider& c) {
        return c.bodyType() != engine::BodyType::Static || Carried(c.gameObject());
    });
}

std::unique_ptr<engine::NavMesh> BakePlayerNavMesh(engine::Scene& scene) {
    return engine::NavMesh::Bake(PlayerNavGeometry(scene), PlayerNavSettings());
}

}  // namespace game
