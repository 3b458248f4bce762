#include "game/main/PlayerNavMesh.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "game/items/ItemKinds.h"
#include "game/items/PickupItem.h"

namespace game {
namespace {

bool Carried(const engine::GameObject& object) {
    return object.GetComponentInParent<PickupItem>() || object.GetComponentInParent<Backpack>();
}

}  // namespace

engine::NavBuildSettings PlayerNavSettings() {
    engine::NavBuildSettings s;
    s.agentRadius = 0.35f;
    s.agentHeight = 0.9f;
    s.agentMaxClimb = 0.5f;  // see the level's surface: over twice a stair's rise
    s.agentMaxSlope = 45.0f;
    s.cellSize = 0.2f;
    s.cellHeight = 0.05f;  // the bedroom duct is 1.0 high: coarser cells lose it
    return s;
}

engine::NavGeometry PlayerNavGeometry(engine::Scene& scene) {
    engine::NavGeometry geometry;
    for (const engine::Collider* c : scene.FindObjectsOfType<engine::Collider>()) {
        if (!c->isActiveAndEnabled() || c->isTrigger() || dynamic_cast<const engine::CharacterController*>(c))
            continue;
        if (c->bodyType() != engine::BodyType::Static || Carried(c->gameObject())) continue;
        const glm::mat4 world = c->transform().localToWorldMatrix();
        if (const auto* box = dynamic_cast<const engine::BoxCollider*>(c)) {
            geometry.addBox(glm::translate(world, box->center()), box->size());
        } else {
            const engine::Aabb b = c->bounds();
            geometry.addBox(glm::translate(glm::mat4(1.0f), (b.min + b.max) * 0.5f), b.max - b.min);
        }
    }
    return geometry;
}

std::unique_ptr<engine::NavMesh> BakePlayerNavMesh(engine::Scene& scene) {
    return engine::NavMesh::Bake(PlayerNavGeometry(scene), PlayerNavSettings());
}

}  // namespace game
