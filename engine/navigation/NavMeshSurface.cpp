#include "engine/navigation/NavMeshSurface.h"

#include <cmath>

#include "engine/log/Log.h"
#include "engine/navigation/NavigationSystem.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

// A value from a scene file before it reaches Recast, which sizes its grids by it: out of range (or
// not a number) is logged by the field's name and replaced by the default.
float Checked(const char* field, float value, float min, float max, float fallback) {
    if (std::isfinite(value) && value >= min && value <= max) return value;
    LogWarning("Navigation", "NavMeshSurface.{} = {} is outside {}..{}; baking with {}", field, value, min,
               max, fallback);
    return fallback;
}

}  // namespace

NavBuildSettings NavMeshSurface::settings() const {
    NavBuildSettings s;
    s.agentRadius = Checked("agentRadius", agentRadius_, 0.0f, 5.0f, s.agentRadius);
    s.agentHeight = Checked("agentHeight", agentHeight_, 0.05f, 10.0f, s.agentHeight);
    s.agentMaxClimb = Checked("agentClimb", agentClimb_, 0.0f, 10.0f, s.agentMaxClimb);
    s.agentMaxSlope = Checked("agentSlope", agentSlope_, 0.0f, 89.9f, s.agentMaxSlope);
    s.cellSize = Checked("cellSize", cellSize_, 0.05f, 5.0f, s.cellSize);
    s.cellHeight = Checked("cellHeight", cellHeight_, 0.01f, 5.0f, s.cellHeight);
    return s;
}

void NavMeshSurface::OnEnable() {
    scene().system<NavigationSystem>().setSurface(this);
}

void NavMeshSurface::OnDisable() {
    // Without a navigation system there is no surface pointer to clear.
    if (auto* navigation = scene().findSystem<NavigationSystem>()) navigation->setSurface(nullptr);
}

}  // namespace engine
