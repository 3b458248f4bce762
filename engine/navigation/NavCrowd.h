#pragma once
// Navigation agents on one NavMesh, steered by DetourCrowd: each follows its path with acceleration,
// turns its facing at its angular speed, brakes to stop within its stopping distance and avoids the
// others. An agent sent where it cannot reach walks to the nearest point it can.
//
// A disabled agent is out of the crowd: it stands still, keeps nothing of its path, and is not seen by
// the others; enabled again it needs a new destination. Positions are on the mesh surface.
// update() moves every agent; nothing else moves them except warp(). When obstacles rebuilt tiles of the
// mesh, agents whose path crossed them, or whose path fell short, plan again before moving. The mesh
// must outlive the crowd.
#include <memory>
#include <optional>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/containers/SlotTable.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavQuery.h"

class dtCrowd;

namespace engine {

class NavCrowd {
public:
    NavCrowd(const NavMesh& mesh, int maxAgents = 32, float maxAgentRadius = 1.0f);
    ~NavCrowd();
    NavCrowd(const NavCrowd&) = delete;
    NavCrowd& operator=(const NavCrowd&) = delete;

    // The agent stands at the mesh point nearest `position`. One not near the mesh is kept (logged) but
    // goes nowhere until warped onto it. `yawDegrees` is its facing about Y, 0 looking along +Z.
    NavAgentId addAgent(glm::vec3 position, const NavAgentParams& params, float yawDegrees = 0.0f);
    // A stale handle is ignored.
    void removeAgent(NavAgentId agent);
    bool isValid(NavAgentId agent) const;

    // Starts a path towards `target`. False when the agent is disabled or off the mesh, or the target is
    // nowhere near the mesh.
    bool setDestination(NavAgentId agent, glm::vec3 target);
    std::optional<glm::vec3> destination(NavAgentId agent) const;
    // Forgets the path; the agent brakes to a stop.
    void resetPath(NavAgentId agent);
    // Moves the agent to the mesh point nearest `position` at once and drops its path. False (and the
    // agent stays) when `position` is not near the mesh.
    bool warp(NavAgentId agent, glm::vec3 position);
    void setEnabled(NavAgentId agent, bool enabled);
    bool enabled(NavAgentId agent) const;
    void setParams(NavAgentId agent, const NavAgentParams& params);
    const NavAgentParams* params(NavAgentId agent) const;

    glm::vec3 position(NavAgentId agent) const;
    glm::vec3 velocity(NavAgentId agent) const;
    glm::quat rotation(NavAgentId agent) const;
    // Metres along the path still to go; 0 without a path.
    float remainingDistance(NavAgentId agent) const;
    bool hasPath(NavAgentId agent) const;
    bool pathPending(NavAgentId agent) const;
    // Complete or partial for the path being followed; invalid without one.
    NavPathStatus pathStatus(NavAgentId agent) const;
    bool isOnMesh(NavAgentId agent) const;

    // A path from where the agent stands, without following it.
    NavPath calculatePath(NavAgentId agent, glm::vec3 target);

    // Advances every agent by `dt` seconds.
    void update(float dt);

    NavQuery& query() { return query_; }

    struct Slot;

private:
    Slot* find(NavAgentId agent);
    const Slot* find(NavAgentId agent) const;
    bool place(Slot& slot, glm::vec3 position);
    bool aim(Slot& slot, glm::vec3 target);
    bool crossesRebuiltTile(const Slot& slot) const;
    void replanAfterRebuild();
    void unplace(Slot& slot);
    void brake(Slot& slot);
    void finishStep(Slot& slot, float dt);

    const NavMesh* mesh_;
    NavQuery query_;
    float maxAgentRadius_;
    std::uint64_t seenRevision_;                           // the mesh's revision the paths were planned on
    std::unique_ptr<dtCrowd, void (*)(dtCrowd*)> shared_;  // agents that see one another
    SlotTable<Slot, NavAgentId> slots_;
};

}  // namespace engine
