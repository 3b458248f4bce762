/*
 * Turns an obstacle component into a world-space box, and adds it to or removes it from the
 * navigation system as it is switched on and off.
 */
#include "engine/navigation/NavMeshObstacle.h"

#include <cmath>

#include <glm/geometric.hpp>

#include "engine/navigation/NavigationSystem.h"
#include "engine/scene/Scene.h"

namespace engine {

NavObstacleBox NavMeshObstacle::worldBox() const {
    const Transform& t = transform();
    const glm::vec3 scale = glm::abs(t.lossyScale());
    const glm::vec3 half = glm::abs(size_) * scale * 0.5f;
    NavObstacleBox box;
    box.center = t.TransformPoint(center_);
    const glm::quat rotation = t.rotation();
    const glm::vec3 up = rotation * glm::vec3(0, 1, 0);
    // 0.999 is the cosine of about 2.6 degrees: a box leaning less than that counts as upright and
    // keeps its yaw.
    if (up.y > 0.999f) {
        const glm::vec3 forward = rotation * glm::vec3(0, 0, 1);
        box.halfExtents = half;
        box.yawRadians = std::atan2(forward.x, forward.z);
        return box;
    }
    // Tipped over: the upright box around it.
    const glm::mat3 axes = glm::mat3_cast(rotation);
    // Rolled 90 degrees about Z, half extents (0.5, 1, 0.5) become (1, 0.5, 0.5); the yaw stays 0.
    box.halfExtents = glm::abs(axes[0]) * half.x + glm::abs(axes[1]) * half.y + glm::abs(axes[2]) * half.z;
    return box;
}

void NavMeshObstacle::OnEnable() {
    scene().system<NavigationSystem>().addObstacle(*this);
}

void NavMeshObstacle::OnDisable() {
    if (auto* navigation = scene().findSystem<NavigationSystem>()) navigation->removeObstacle(*this);
}

}  // namespace engine
