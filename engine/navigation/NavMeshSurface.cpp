/*
 * Registers an enabled surface with the scene's navigation system and turns its fields into bake
 * settings. Enabling it does not bake by itself.
 */
#include "engine/navigation/NavMeshSurface.h"

#include "engine/navigation/NavigationSystem.h"
#include "engine/scene/Scene.h"

namespace engine {

NavBuildSettings NavMeshSurface::settings() const {
    NavBuildSettings s;
    s.agentRadius = agentRadius_;
    s.agentHeight = agentHeight_;
    s.agentMaxClimb = agentClimb_;
    s.agentMaxSlope = agentSlope_;
    s.cellSize = cellSize_;
    s.cellHeight = cellHeight_;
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
