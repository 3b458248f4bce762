#pragma once
// The navigation of one scene: its baked mesh, the obstacles carved into it, the agents on it and their
// movement each frame (after the behaviours' Update). The mesh is baked, or loaded from the cache, the
// first time it is needed, or when Bake is called. Obstacles that appeared, went or moved are re-carved
// each frame, rebuilding at most kMaxTileRebuildsPerFrame tiles so no frame stalls.
#include <filesystem>
#include <memory>
#include <vector>

#include "engine/navigation/NavCrowd.h"
#include "engine/navigation/NavGeometry.h"
#include "engine/scene/SceneSystem.h"

namespace engine {

class NavMeshAgent;
class NavMeshObstacle;
class NavMeshSurface;

class NavigationSystem : public SceneSystem {
public:
    // Tile rebuilds a frame may spend on obstacle changes; the rest wait for the next frames.
    static constexpr int kMaxTileRebuildsPerFrame = 4;

    explicit NavigationSystem(Scene& scene);
    ~NavigationSystem() override;

    // Where baked meshes are cached for every scene; the XDG cache folder's "navmesh" by default. An
    // empty path bakes every time.
    static void SetCacheDir(std::filesystem::path dir);
    static const std::filesystem::path& cacheDir();

    // Bakes (or loads) the mesh from the scene as it is now and puts every enabled agent back on it.
    // False (logged) when there is nothing to walk on.
    bool Bake();
    // The static geometry the bake would use, with the settings of the scene's surface.
    NavGeometry collectGeometry() const;
    NavBuildSettings buildSettings() const;

    // None until baked (and after a failed bake).
    NavMesh* mesh();
    NavCrowd* crowd();
    // A path between two points; invalid without a mesh.
    NavPath CalculatePath(glm::vec3 from, glm::vec3 to);
    void debugLines(std::vector<DebugSegment>& out);

    FramePhase phase() const override { return FramePhase::Navigation; }
    void Update(float dt) override;

    // --- For the components.
    void addAgent(NavMeshAgent& agent);
    void removeAgent(NavMeshAgent& agent);
    void addObstacle(NavMeshObstacle& obstacle);
    void removeObstacle(NavMeshObstacle& obstacle);
    void setSurface(NavMeshSurface* surface) { surface_ = surface; }

private:
    bool ensureMesh();
    void place(NavMeshAgent& agent);
    void followMovedTransforms();
    void moveObjects();
    void carveObstacles();
    void carveAllNow();

    std::unique_ptr<NavMesh> mesh_;
    std::unique_ptr<NavCrowd> crowd_;
    bool baked_ = false;                         // a bake was tried (a failed one is not retried until Bake)
    NavMeshSurface* surface_ = nullptr;          // the scene's surface while it is enabled
    std::vector<NavMeshAgent*> agents_;          // registered, in order
    std::vector<NavMeshObstacle*> obstacles_;    // enabled on active objects, in order
    std::vector<std::uint32_t> uncarvePending_;  // pieces of gone or moved obstacles still to put back
};

// Adds NavMeshAgent, NavMeshSurface, NavMeshModifier and NavMeshObstacle to the class registry (safe twice).
void RegisterNavigationComponents();

}  // namespace engine
