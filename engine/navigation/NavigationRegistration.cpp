/*
 * Ties component classes to names in the global ClassRegistry, and chosen members to text keys
 * through member pointers. The keys are separate strings, so renaming a member leaves its key
 * unchanged. State that NavigationSystem manages itself, such as an agent's id_ or an obstacle's
 * pieces_, is not registered.
 */
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshObstacle.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/navigation/NavigationSystem.h"
#include "engine/scene/ClassRegistry.h"

namespace engine {

void RegisterNavigationComponents() {
    auto& registry = ClassRegistry::Global();
    // NavigationSystem takes baseOffset off the transform's height when placing an agent and adds
    // it back when moving the object: at 0.5, a crowd position at height 2 puts the object at 2.5.
    registry.Add<NavMeshAgent>("NavMeshAgent")
        .Field("speed", &NavMeshAgent::speed_)
        .Field("acceleration", &NavMeshAgent::acceleration_)
        .Field("angularSpeed", &NavMeshAgent::angularSpeed_)
        .Field("stoppingDistance", &NavMeshAgent::stoppingDistance_)
        .Field("radius", &NavMeshAgent::radius_)
        .Field("height", &NavMeshAgent::height_)
        .Field("baseOffset", &NavMeshAgent::baseOffset_)
        .Field("obstacleAvoidanceType", &NavMeshAgent::obstacleAvoidanceType_)
        .Field("updatePosition", &NavMeshAgent::updatePosition_)
        .Field("updateRotation", &NavMeshAgent::updateRotation_);
    registry.Add<NavMeshSurface>("NavMeshSurface")
        .Field("agentRadius", &NavMeshSurface::agentRadius_)
        .Field("agentHeight", &NavMeshSurface::agentHeight_)
        .Field("agentClimb", &NavMeshSurface::agentClimb_)
        .Field("agentSlope", &NavMeshSurface::agentSlope_)
        .Field("cellSize", &NavMeshSurface::cellSize_)
        .Field("cellHeight", &NavMeshSurface::cellHeight_)
        .Field("layers", &NavMeshSurface::layers_);
    registry.Add<NavMeshModifier>("NavMeshModifier")
        .Field("ignoreFromBuild", &NavMeshModifier::ignoreFromBuild_);
    registry.Add<NavMeshObstacle>("NavMeshObstacle")
        .Field("center", &NavMeshObstacle::center_)
        .Field("size", &NavMeshObstacle::size_);
}

}  // namespace engine
