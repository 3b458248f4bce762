/*
 * Owns a scene's mesh and crowd and keeps the agents' objects in step with their crowd entries.
 * The bake runs on first need and places the registered agents; later ones are placed as they
 * register. In each update, positions pass from moved transforms to the crowd and, after steering,
 * back to the transforms. An agent's `placed_` tells a script's move from the system's own, and an
 * empty `id_` means it is registered but not in the crowd.
 */
#include "engine/navigation/NavigationSystem.h"

#include <algorithm>

#include "engine/log/Log.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshCache.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/platform/XdgPaths.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

// A local static is built on first use and shared by every scene. Changing it affects later bakes
// only.
std::filesystem::path& CacheDirSetting() {
    static std::filesystem::path dir = CacheDir() / "navmesh";
    return dir;
}

// Agents must fit the crowd: room for the widest the mesh was baked for and a little more.
constexpr int kMaxAgents = 64;
constexpr float kMaxAgentRadius = 2.0f;

}  // namespace

NavigationSystem::NavigationSystem(Scene& scene) : SceneSystem(scene) {}

NavigationSystem::~NavigationSystem() = default;

void NavigationSystem::SetCacheDir(std::filesystem::path dir) {
    CacheDirSetting() = std::move(dir);
}

const std::filesystem::path& NavigationSystem::cacheDir() {
    return CacheDirSetting();
}

NavBuildSettings NavigationSystem::buildSettings() const {
    return surface_ ? surface_->settings() : NavBuildSettings{};
}

bool NavigationSystem::Bake() {
    // Set before the work, so a call to mesh() or crowd() during the bake cannot start a second
    // one.
    baked_ = true;
    // The ids belong to the crowd about to go; if the bake fails, the empty ids keep the per-frame
    // loops off these agents.
    for (NavMeshAgent* agent : agents_) agent->id_ = {};
    // The crowd was built on the old mesh, so it goes before that mesh is replaced.
    crowd_.reset();
    mesh_ = LoadOrBakeNavMesh(collectGeometry(), buildSettings(), cacheDir());
    if (!mesh_) {
        LogError("Navigation", "scene \"{}\" has no navigation mesh: its agents stand still", scene().name());
        return false;
    }
    crowd_ = std::make_unique<NavCrowd>(*mesh_, kMaxAgents, kMaxAgentRadius);
    for (NavMeshAgent* agent : agents_) place(*agent);
    return true;
}

bool NavigationSystem::ensureMesh() {
    if (!baked_) Bake();
    return crowd_ != nullptr;
}

NavMesh* NavigationSystem::mesh() {
    ensureMesh();
    return mesh_.get();
}

NavCrowd* NavigationSystem::crowd() {
    ensureMesh();
    return crowd_.get();
}

NavPath NavigationSystem::CalculatePath(glm::vec3 from, glm::vec3 to) {
    if (!ensureMesh()) return {};
    return crowd_->query().findPath(from, to);
}

void NavigationSystem::debugLines(std::vector<DebugSegment>& out) {
    // Reads the member rather than calling mesh(), so drawing debug lines does not trigger a bake.
    if (mesh_) mesh_->debugLines(out);
}

void NavigationSystem::addAgent(NavMeshAgent& agent) {
    // A second registration would give the agent two crowd entries and only one id to remove them
    // by.
    if (std::find(agents_.begin(), agents_.end(), &agent) != agents_.end()) return;
    agents_.push_back(&agent);
    agent.system_ = this;
    if (!baked_) {
        Bake();  // places every registered agent, this one included
    } else if (crowd_) {
        place(agent);
    }
}

void NavigationSystem::removeAgent(NavMeshAgent& agent) {
    if (crowd_) crowd_->removeAgent(agent.id_);
    agent.id_ = {};
    agent.system_ = nullptr;
    std::erase(agents_, &agent);
}

void NavigationSystem::place(NavMeshAgent& agent) {
    const Transform& t = agent.transform();
    const glm::vec3 forward = t.forward();
    // Yaw is measured from +z towards +x: facing +z gives 0 degrees, facing +x gives 90.
    const float yaw = glm::degrees(std::atan2(forward.x, forward.z));
    // The crowd works at surface height: an object at height 3 with a base offset of 1 is added at
    // 2.
    agent.id_ = crowd_->addAgent(t.position() - glm::vec3(0, agent.baseOffset_, 0), agent.params(), yaw);
    agent.placed_ = t.position();
}

void NavigationSystem::followMovedTransforms() {
    for (NavMeshAgent* agent : agents_) {
        const glm::vec3 at = agent->transform().position();
        if (!agent->id_ || at == agent->placed_) continue;
        // Read before the warp, since warping drops the target.
        const std::optional<glm::vec3> destination = crowd_->destination(agent->id_);
        crowd_->warp(agent->id_, at - glm::vec3(0, agent->baseOffset_, 0));
        if (destination) crowd_->setDestination(agent->id_, *destination);
        // Recorded even if the warp failed, so the same spot is not tried again each frame.
        agent->placed_ = at;
    }
}

void NavigationSystem::moveObjects() {
    for (NavMeshAgent* agent : agents_) {
        if (!agent->id_ || !crowd_->isOnMesh(agent->id_)) continue;
        Transform& t = agent->transform();
        if (agent->updatePosition_)
            t.setPosition(crowd_->position(agent->id_) + glm::vec3(0, agent->baseOffset_, 0));
        if (agent->updateRotation_) t.setRotation(crowd_->rotation(agent->id_));
        agent->placed_ = t.position();
    }
}

void NavigationSystem::Update(float dt) {
    // The mesh is ensured first, so a frame with no elapsed time can still bake, though no agent
    // moves.
    if (!ensureMesh() || dt <= 0.0f) return;
    // Phases: take over transforms that scripts moved, steer every agent, then place their objects.
    followMovedTransforms();
    // Must follow the takeover above; otherwise moveObjects would overwrite a script's move with
    // the agent's old course.
    crowd_->update(dt);
    moveObjects();
}

}  // namespace engine
