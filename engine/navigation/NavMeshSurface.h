#pragma once
// What the scene's navigation mesh is baked from and for which agent. One surface per scene; without
// one the mesh is baked with the default settings.
//
// The bake takes the scene's static solid colliders. Left out: triggers; anything with a Rigidbody,
// NavMeshAgent, CharacterController or NavMeshObstacle on it or above it; objects that carry a behaviour
// (doors, breakables and items move or vanish); objects under a NavMeshModifier that ignores them; and, when
// `layers` is not empty, colliders on other layers. A NavMeshModifier with ignoreFromBuild false puts a
// scripted object back in.
#include <string>
#include <vector>

#include "engine/navigation/NavBuildSettings.h"
#include "engine/scene/Component.h"

namespace engine {

class NavMeshSurface : public Component {
public:
    // The fields as bake settings; a field out of its range (zero, negative, huge or not a number where
    // that makes no sense) is logged by name and baked with its default.
    NavBuildSettings settings() const;
    // Layers baked; empty means every layer.
    const std::vector<std::string>& layers() const { return layers_; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend void RegisterNavigationComponents();

    float agentRadius_ = 0.5f;
    float agentHeight_ = 2.0f;
    float agentClimb_ = 0.4f;
    float agentSlope_ = 45.0f;
    float cellSize_ = 0.2f;
    float cellHeight_ = 0.1f;
    std::vector<std::string> layers_;
};

class NavMeshModifier : public Component {
public:
    bool ignoreFromBuild() const { return ignoreFromBuild_; }
    void setIgnoreFromBuild(bool ignore) { ignoreFromBuild_ = ignore; }

private:
    friend void RegisterNavigationComponents();
    bool ignoreFromBuild_ = true;
};

}  // namespace engine
