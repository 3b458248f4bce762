#include "engine/navigation/NavigationSystem.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <glm/gtc/constants.hpp>
#include <glm/vector_relational.hpp>

#include "engine/log/Log.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshCache.h"
#include "engine/navigation/NavMeshObstacle.h"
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

// An obstacle moved less than this stays carved where it was: a door swinging by a few degrees would
// otherwise rebuild its tiles every frame.
constexpr float kCarveSlack = 0.05f;       // metres
constexpr float kCarveTurnSlack = 0.035f;  // radians, about two degrees

bool Close(const NavObstacleBox& a, const NavObstacleBox& b) {
    const glm::vec3 move = glm::abs(a.center - b.center);
    const glm::vec3 grow = glm::abs(a.halfExtents - b.halfExtents);
    const float turn = std::abs(std::remainder(a.yawRadians - b.yawRadians, 2.0f * glm::pi<float>()));
    return glm::all(glm::lessThan(move, glm::vec3(kCarveSlack))) &&
           glm::all(glm::lessThan(grow, glm::vec3(kCarveSlack))) && turn < kCarveTurnSlack;
}

// A box from a scene file that is not a number or larger than a kilometre would cut into an endless
// number of pieces (and overflow the voxel grid): it carves nothing.
constexpr float kMaxObstacleHalfWidth = 500.0f;

bool Finite(glm::vec3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

bool Carvable(const NavObstacleBox& box) {
    return Finite(box.center) && Finite(box.halfExtents) && std::isfinite(box.yawRadians) &&
           box.halfExtents.x <= kMaxObstacleHalfWidth && box.halfExtents.z <= kMaxObstacleHalfWidth;
}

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
    baked_ = true;
    for (NavMeshAgent* agent : agents_) agent->id_ = {};
    crowd_.reset();
    mesh_ = LoadOrBakeNavMesh(collectGeometry(), buildSettings(), cacheDir());
    if (!mesh_) {
        LogError("Navigation", "scene \"{}\" has no navigation mesh: its agents stand still", scene().name());
        return false;
    }
    uncarvePending_.clear();  // their pieces went with the old mesh
    carveAllNow();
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

void NavigationSystem::addObstacle(NavMeshObstacle& obstacle) {
    if (std::find(obstacles_.begin(), obstacles_.end(), &obstacle) != obstacles_.end()) return;
    obstacle.pieces_.clear();
    obstacle.toCarve_.clear();
    obstacle.placed_ = false;
    obstacles_.push_back(&obstacle);
}

void NavigationSystem::removeObstacle(NavMeshObstacle& obstacle) {
    uncarvePending_.insert(uncarvePending_.end(), obstacle.pieces_.begin(), obstacle.pieces_.end());
    obstacle.pieces_.clear();
    obstacle.toCarve_.clear();
    obstacle.placed_ = false;
    std::erase(obstacles_, &obstacle);
}

void NavigationSystem::carveObstacles() {
    // Phases: cut the new and the moved obstacles into pieces, put back the ground that gone or moved
    // ones held, then carve the waiting pieces. The mesh takes only so many changes at a time; the
    // rest wait for the next frames.
    for (NavMeshObstacle* obstacle : obstacles_) {
        const NavObstacleBox wanted = obstacle->worldBox();
        if (obstacle->placed_ && Close(wanted, obstacle->carved_)) continue;
        if (!Carvable(wanted) && obstacle->placed_ && !Carvable(obstacle->carved_)) continue;  // said once
        uncarvePending_.insert(uncarvePending_.end(), obstacle->pieces_.begin(), obstacle->pieces_.end());
        obstacle->pieces_.clear();
        if (Carvable(wanted)) {
            obstacle->toCarve_ = mesh_->obstaclePieces(wanted);
        } else {
            LogWarning("Navigation",
                       "NavMeshObstacle on \"{}\" is not a number or larger than {} m: it carves nothing",
                       obstacle->gameObject().name(), 2 * kMaxObstacleHalfWidth);
            obstacle->toCarve_.clear();
        }
        obstacle->carved_ = wanted;
        obstacle->placed_ = true;
    }
    std::erase_if(uncarvePending_, [&](std::uint32_t piece) { return mesh_->uncarve(piece); });
    for (NavMeshObstacle* obstacle : obstacles_) {
        while (!obstacle->toCarve_.empty()) {
            std::uint32_t ref = 0;
            const NavMesh::Carve result = mesh_->carve(obstacle->toCarve_.back(), ref);
            if (result == NavMesh::Carve::Later) return;
            if (result == NavMesh::Carve::Done) obstacle->pieces_.push_back(ref);
            obstacle->toCarve_.pop_back();
        }
    }
}

void NavigationSystem::carveAllNow() {
    for (NavMeshObstacle* obstacle : obstacles_) {
        obstacle->pieces_.clear();
        obstacle->toCarve_.clear();
        obstacle->placed_ = false;
    }
    const auto allCarved = [&] {
        return uncarvePending_.empty() && std::all_of(obstacles_.begin(), obstacles_.end(), [](auto* o) {
                   return o->placed_ && o->toCarve_.empty();
               });
    };
    do {
        carveObstacles();
        mesh_->updateTiles(std::numeric_limits<int>::max());
    } while (!allCarved());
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
    if (!ensureMesh() || dt <= 0.0f) return;
    // Phases: carve what obstacles changed (a few tiles a frame), take over transforms that scripts
    // moved, steer every agent (re-planning paths through rebuilt tiles), then place their objects.
    carveObstacles();
    mesh_->updateTiles(kMaxTileRebuildsPerFrame);
    followMovedTransforms();
    crowd_->update(dt);
    moveObjects();
}

}  // namespace engine
