/*
 * Moves agents over one navigation mesh by pairing each agent's slot, which holds its settings,
 * pose and destination, with an agent inside a Detour crowd. Agents that avoid others share one
 * crowd; the rest get a crowd of one each. place() and unplace() take a slot into and out of a
 * crowd, and aim() requests a path there. During update(), brake() caps speeds before the crowds
 * move and finishStep() copies the results back, so between updates the getters report the last
 * step.
 */
#include "engine/navigation/NavCrowd.h"

#include <algorithm>
#include <cmath>

#include <DetourCommon.h>
#include <DetourCrowd.h>
#include <DetourNavMeshQuery.h>
#include <glm/geometric.hpp>

#include "engine/log/Log.h"

namespace engine {
namespace {

constexpr float kArrivalSlack = 0.01f;  // metres: closer than stopping distance + this counts as there
// Corners read when a path is measured. On a path with more of them, the length covers only those
// that fit.
constexpr int kMaxCorners = 256;

using CrowdPtr = std::unique_ptr<dtCrowd, void (*)(dtCrowd*)>;

CrowdPtr MakeCrowd(const NavMesh& mesh, int maxAgents, float maxAgentRadius) {
    CrowdPtr crowd(dtAllocCrowd(), dtFreeCrowd);
    HM_ASSERT(crowd && crowd->init(maxAgents, maxAgentRadius, mesh.detour()),
              "a crowd needs a loaded navigation mesh and at least one agent slot");
    return crowd;
}

dtCrowdAgentParams ToDetour(const NavAgentParams& p) {
    dtCrowdAgentParams d{};
    d.radius = p.radius;
    d.height = p.height;
    d.maxAcceleration = p.acceleration;
    d.maxSpeed = p.speed;
    // Both ranges grow with the agent: a radius of 0.5 m looks for neighbours within 6 m and
    // shortens its path up to 15 m ahead.
    d.collisionQueryRange = p.radius * 12.0f;
    d.pathOptimizationRange = p.radius * 30.0f;
    d.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO;
    // Without these flags an agent neither steers around neighbours nor is pushed apart from them.
    if (p.avoidOthers) d.updateFlags |= DT_CROWD_OBSTACLE_AVOIDANCE | DT_CROWD_SEPARATION;
    d.separationWeight = 2.0f;
    return d;
}

// The remainder is taken from the nearest multiple of 360, so the result lies between -180 and
// 180: 350 becomes -10 and 190 becomes -170.
float WrapDegrees(float degrees) {
    return std::remainder(degrees, 360.0f);
}

}  // namespace

// What the crowd knows of one agent. `crowd` and `index` are set together by place() and cleared
// together by unplace(); `crowd` points either at the shared crowd or at `own`, and does not own
// it.
struct NavCrowd::Slot {
    bool enabled = true;
    bool arrived = false;       // reached its stopping distance; the crowd's target has been dropped
    bool arrivedShort = false;  // ... at the end of a partial path, short of its destination
    NavAgentParams params;
    glm::vec3 position{0.0f};  // kept while out of the crowd
    glm::vec3 velocity{0.0f};
    float yawDegrees = 0.0f;
    // The target as asked for, not the mesh point it was moved to. It outlives arrival, so that
    // the path status can still be told and a path that fell short can be planned again.
    std::optional<glm::vec3> destination;
    dtCrowd* crowd = nullptr;  // where it moves while on the mesh; null while disabled or off the mesh
    int index = -1;            // its index in that crowd
    // Made the first time it is needed and kept when the agent leaves it, so warping or enabling
    // again reuses it.
    CrowdPtr own{nullptr, dtFreeCrowd};  // the crowd of one of an agent that does not avoid others

    const dtCrowdAgent* agent() const { return crowd ? crowd->getAgent(index) : nullptr; }
};

// The revision starts at the mesh's current one, so the first update() plans nothing again unless
// the mesh changes in between.
NavCrowd::NavCrowd(const NavMesh& mesh, int maxAgents, float maxAgentRadius)
    : mesh_(&mesh),
      query_(mesh),
      maxAgentRadius_(maxAgentRadius),
      seenRevision_(mesh.revision()),
      shared_(MakeCrowd(mesh, maxAgents, maxAgentRadius)) {}

// Defined here because Slot and dtCrowd are only declared in the header, and destroying the
// members needs the full types.
NavCrowd::~NavCrowd() = default;

NavCrowd::Slot* NavCrowd::find(NavAgentId agent) {
    return slots_.find(agent);
}

const NavCrowd::Slot* NavCrowd::find(NavAgentId agent) const {
    return slots_.find(agent);
}

bool NavCrowd::isValid(NavAgentId agent) const {
    return find(agent) != nullptr;
}

// The handle is valid even when placing fails: the slot is then kept without a crowd, and
// isOnMesh() is false for it.
NavAgentId NavCrowd::addAgent(glm::vec3 position, const NavAgentParams& params, float yawDegrees) {
    HM_ASSERT(params.radius <= maxAgentRadius_,
              "agent radius is above the crowd's largest: raise maxAgentRadius");
    const NavAgentId id = slots_.allocate();
    Slot& slot = *slots_.find(id);
    slot.params = params;
    slot.yawDegrees = WrapDegrees(yawDegrees);
    if (!place(slot, position)) {
        LogWarning("Navigation",
                   "agent at ({:.2f}, {:.2f}, {:.2f}) is not close enough to the navigation mesh", position.x,
                   position.y, position.z);
    }
    return id;
}

void NavCrowd::removeAgent(NavAgentId agent) {
    Slot* slot = find(agent);
    if (!slot) return;
    // The crowd has to give up its agent before the slot goes, or that index would stay taken with
    // nothing left to free it.
    unplace(*slot);
    slots_.release(agent);
}

// Puts a slot that is in no crowd onto the mesh. The asked position is stored first, so after a
// failure the slot holds that position and a null crowd; only success replaces it with the point
// on the mesh.
bool NavCrowd::place(Slot& slot, glm::vec3 position) {
    slot.position = position;
    slot.velocity = glm::vec3(0.0f);
    const std::optional<glm::vec3> onMesh = query_.nearestPoint(position);
    if (!onMesh) return false;
    dtCrowd* crowd = shared_.get();
    if (!slot.params.avoidOthers) {
        if (!slot.own) slot.own = MakeCrowd(*mesh_, 1, maxAgentRadius_);
        crowd = slot.own.get();
    }
    const dtCrowdAgentParams params = ToDetour(slot.params);
    // Detour copies the agent into a free entry and returns its index, or -1 when all entries are
    // taken.
    const int index = crowd->addAgent(&onMesh->x, &params);
    if (index < 0) {
        LogError("Navigation", "no free agent slot in the crowd: raise maxAgents");
        return false;
    }
    slot.crowd = crowd;
    slot.index = index;
    slot.position = *onMesh;
    return true;
}

// Position, facing, parameters and `own` are left alone, so the slot can be placed again from
// where it stood. The destination is lost: a caller that wants to keep it must save it first.
void NavCrowd::unplace(Slot& slot) {
    if (slot.crowd) slot.crowd->removeAgent(slot.index);
    slot.crowd = nullptr;
    slot.index = -1;
    slot.velocity = glm::vec3(0.0f);
    slot.destination.reset();
    slot.arrived = false;
    slot.arrivedShort = false;
}

bool NavCrowd::setDestination(NavAgentId agent, glm::vec3 target) {
    Slot* slot = find(agent);
    return slot && aim(*slot, target);
}

// Changes the slot only on success; a failed call leaves the former destination and path as they
// were.
bool NavCrowd::aim(Slot& slot, glm::vec3 target) {
    if (!slot.crowd) return false;
    // ToDetour() leaves the filter type at zero, so agents plan with filter 0 as well. Using the
    // same one here keeps the target on a polygon their paths may enter.
    const dtQueryFilter* filter = slot.crowd->getFilter(0);
    dtPolyRef poly = 0;
    float nearest[3];
    // A target off the mesh aims at the mesh point nearest it.
    for (const glm::vec3& extents : {NavQuery::kOnMeshExtents, NavQuery::kFarExtents}) {
        query_.detour()->findNearestPoly(&target.x, &extents.x, filter, &poly, nearest);
        if (poly) break;
    }
    // This only files the request. The path is planned during later crowd updates, and until then
    // pathPending() is true and pathStatus() is Invalid.
    if (!poly || !slot.crowd->requestMoveTarget(slot.index, poly, nearest)) return false;
    slot.destination = target;
    slot.arrived = false;
    slot.arrivedShort = false;
    return true;
}

std::optional<glm::vec3> NavCrowd::destination(NavAgentId agent) const {
    const Slot* slot = find(agent);
    return slot ? slot->destination : std::nullopt;
}

void NavCrowd::resetPath(NavAgentId agent) {
    Slot* slot = find(agent);
    if (!slot) return;
    if (slot->crowd) slot->crowd->resetMoveTarget(slot->index);
    slot->destination.reset();
    // `arrivedShort` may keep an old value, because it is read only while `arrived` is set.
    slot->arrived = false;
}

bool NavCrowd::warp(NavAgentId agent, glm::vec3 position) {
    Slot* slot = find(agent);
    // Tested before anything is changed, so a position away from the mesh costs the agent neither
    // its place nor its path.
    if (!slot || !query_.nearestPoint(position)) return false;
    // A disabled agent stays out of the crowd: the position is only noted, and setEnabled() moves
    // it to the mesh later.
    if (!slot->enabled) {
        slot->position = position;
        return true;
    }
    unplace(*slot);
    return place(*slot, position);
}

void NavCrowd::setEnabled(NavAgentId agent, bool enabled) {
    Slot* slot = find(agent);
    // Enabling an agent that is enabled already must do nothing, since placing it anew would drop
    // its path.
    if (!slot || slot->enabled == enabled) return;
    slot->enabled = enabled;
    if (enabled) {
        place(*slot, slot->position);
    } else {
        unplace(*slot);
    }
}

bool NavCrowd::enabled(NavAgentId agent) const {
    const Slot* slot = find(agent);
    return slot && slot->enabled;
}

void NavCrowd::setParams(NavAgentId agent, const NavAgentParams& params) {
    Slot* slot = find(agent);
    if (!slot) return;
    HM_ASSERT(params.radius <= maxAgentRadius_,
              "agent radius is above the crowd's largest: raise maxAgentRadius");
    // Compared before the new parameters overwrite the old ones. A change of `avoidOthers` means a
    // change of crowd; other changes are applied in place and keep the path.
    const bool moveCrowd = slot->crowd && params.avoidOthers != slot->params.avoidOthers;
    slot->params = params;
    if (moveCrowd) {
        // unplace() clears the destination, so it is saved here and requested again from the new
        // crowd.
        const std::optional<glm::vec3> destination = slot->destination;
        unplace(*slot);
        place(*slot, slot->position);
        if (destination) setDestination(agent, *destination);
    } else if (slot->crowd) {
        const dtCrowdAgentParams detour = ToDetour(params);
        slot->crowd->updateAgentParameters(slot->index, &detour);
    }
}

const NavAgentParams* NavCrowd::params(NavAgentId agent) const {
    const Slot* slot = find(agent);
    return slot ? &slot->params : nullptr;
}

glm::vec3 NavCrowd::position(NavAgentId agent) const {
    const Slot* slot = find(agent);
    return slot ? slot->position : glm::vec3(0.0f);
}

glm::vec3 NavCrowd::velocity(NavAgentId agent) const {
    const Slot* slot = find(agent);
    return slot ? slot->velocity : glm::vec3(0.0f);
}

glm::quat NavCrowd::rotation(NavAgentId agent) const {
    const Slot* slot = find(agent);
    const float yaw = slot ? glm::radians(slot->yawDegrees) : 0.0f;
    return glm::angleAxis(yaw, glm::vec3(0.0f, 1.0f, 0.0f));
}

namespace {

// Sums the straight stretches between the path's corners, from the agent to the corridor's end.
// Corners at (0,0,0), (3,0,0) and (3,0,4) give 3 + 4 = 7 m. On a partial path that end is the
// nearest reachable point, not the destination.
float RemainingAlongCorridor(const dtCrowdAgent& agent, const dtNavMeshQuery& query) {
    const dtPathCorridor& corridor = agent.corridor;
    if (corridor.getPathCount() == 0) return 0.0f;
    float corners[kMaxCorners * 3];
    int count = 0;
    query.findStraightPath(corridor.getPos(), corridor.getTarget(), corridor.getPath(),
                           corridor.getPathCount(), corners, nullptr, nullptr, &count, kMaxCorners);
    float total = 0.0f;
    for (int i = 1; i < count; ++i) total += dtVdist(&corners[3 * (i - 1)], &corners[3 * i]);
    return total;
}

}  // namespace

float NavCrowd::remainingDistance(NavAgentId agent) const {
    const Slot* slot = find(agent);
    const dtCrowdAgent* a = slot ? slot->agent() : nullptr;
    if (!a || slot->arrived) return 0.0f;
    // While a path is still being planned there is no corridor to measure, so the straight line to
    // the destination stands in for it; the real path may be longer.
    if (a->targetState == DT_CROWDAGENT_TARGET_VALID) return RemainingAlongCorridor(*a, *query_.detour());
    return slot->destination ? glm::distance(slot->position, *slot->destination) : 0.0f;
}

bool NavCrowd::hasPath(NavAgentId agent) const {
    const Slot* slot = find(agent);
    const dtCrowdAgent* a = slot ? slot->agent() : nullptr;
    return a && !slot->arrived && a->targetState == DT_CROWDAGENT_TARGET_VALID;
}

bool NavCrowd::pathPending(NavAgentId agent) const {
    const Slot* slot = find(agent);
    const dtCrowdAgent* a = slot ? slot->agent() : nullptr;
    return a && (a->targetState == DT_CROWDAGENT_TARGET_REQUESTING ||
                 a->targetState == DT_CROWDAGENT_TARGET_WAITING_FOR_QUEUE ||
                 a->targetState == DT_CROWDAGENT_TARGET_WAITING_FOR_PATH);
}

NavPathStatus NavCrowd::pathStatus(NavAgentId agent) const {
    const Slot* slot = find(agent);
    const dtCrowdAgent* a = slot ? slot->agent() : nullptr;
    if (!a || !slot->destination || a->targetState == DT_CROWDAGENT_TARGET_FAILED)
        return NavPathStatus::Invalid;
    // Arrival drops the crowd's target, which also ends the VALID state, so this has to be asked
    // before the state is.
    if (slot->arrived) return slot->arrivedShort ? NavPathStatus::Partial : NavPathStatus::Complete;
    if (a->targetState != DT_CROWDAGENT_TARGET_VALID) return NavPathStatus::Invalid;
    return a->partial ? NavPathStatus::Partial : NavPathStatus::Complete;
}

bool NavCrowd::isOnMesh(NavAgentId agent) const {
    const Slot* slot = find(agent);
    return slot && slot->crowd;
}

NavPath NavCrowd::calculatePath(NavAgentId agent, glm::vec3 target) {
    const Slot* slot = find(agent);
    if (!slot || !slot->crowd) return {};
    return query_.findPath(slot->position, target);
}

void NavCrowd::brake(Slot& slot) {
    const dtCrowdAgent* a = slot.agent();
    if (!a || !slot.destination || slot.arrived || a->targetState != DT_CROWDAGENT_TARGET_VALID) return;
    // The fastest speed from which the agent can still stop at its stopping distance.
    const float toStop =
        std::max(RemainingAlongCorridor(*a, *query_.detour()) - slot.params.stoppingDistance, 0.0f);
    dtCrowdAgentParams params = ToDetour(slot.params);
    // From v² = 2·a·s: with an acceleration of 8 and 1 m left the cap is 4 m/s, with 0.25 m left
    // it is 2 m/s. The cap goes to the crowd only; slot.params keeps the full speed, so the next
    // cap starts from it again.
    params.maxSpeed = std::min(slot.params.speed, std::sqrt(2.0f * slot.params.acceleration * toStop));
    slot.crowd->updateAgentParameters(slot.index, &params);
}

void NavCrowd::finishStep(Slot& slot, float dt) {
    const dtCrowdAgent* a = slot.agent();
    if (!a) return;
    slot.position = {a->npos[0], a->npos[1], a->npos[2]};
    slot.velocity = {a->vel[0], a->vel[1], a->vel[2]};
    // Turn the facing towards the motion, no faster than the angular speed.
    const glm::vec2 flat{slot.velocity.x, slot.velocity.z};
    // Below 5 cm/s the direction of motion means little, so the facing is held.
    if (glm::length(flat) > 0.05f) {
        const float wanted = glm::degrees(std::atan2(flat.x, flat.y));
        // Wrapping the difference picks the shorter way round. From 170 to -170 the raw difference
        // is -340 and the turn is 20; at 120 degrees per second and a step of 0.05 s the limit is
        // 6, giving 176.
        const float turn = WrapDegrees(wanted - slot.yawDegrees);
        const float limit = slot.params.angularSpeed * dt;
        slot.yawDegrees = WrapDegrees(slot.yawDegrees + std::clamp(turn, -limit, limit));
    }
    if (slot.destination && !slot.arrived && a->targetState == DT_CROWDAGENT_TARGET_VALID &&
        RemainingAlongCorridor(*a, *query_.detour()) <= slot.params.stoppingDistance + kArrivalSlack) {
        // Noted now because the path is dropped next, while pathStatus() and crossesRebuiltTile()
        // still need to know it fell short.
        slot.arrivedShort = a->partial;
        slot.crowd->resetMoveTarget(slot.index);
        slot.arrived = true;
    }
}

// True only when the slot has a destination, which replanAfterRebuild() relies on when it
// dereferences it. An agent that arrived at its real destination stays put; one that stopped short
// tries again.
bool NavCrowd::crossesRebuiltTile(const Slot& slot) const {
    const dtCrowdAgent* a = slot.agent();
    if (!a || !slot.destination) return false;
    if (slot.arrived) return slot.arrivedShort;
    if (a->targetState != DT_CROWDAGENT_TARGET_VALID) return false;
    // A partial path may open up anywhere; a complete one only breaks where its polygons were rebuilt
    // (their references then read as stale).
    if (a->partial) return true;
    const dtNavMesh& mesh = *mesh_->detour();
    const dtPathCorridor& corridor = a->corridor;
    for (int i = 0; i < corridor.getPathCount(); ++i) {
        if (!mesh.isValidPolyRef(corridor.getPath()[i])) return true;
    }
    return false;
}

void NavCrowd::replanAfterRebuild() {
    if (mesh_->revision() == seenRevision_) return;
    seenRevision_ = mesh_->revision();
    slots_.forEachLive([this](Slot& slot) {
        // aim() clears the arrival flags, so an agent waiting at the end of a partial path sets
        // off again if a new request is accepted.
        if (crossesRebuiltTile(slot)) aim(slot, *slot.destination);
    });
}

void NavCrowd::update(float dt) {
    // Phases: plan again the paths that crossed rebuilt tiles, cap each agent's speed so it can brake in
    // time, move every crowd, then read back where the agents went, turn them and stop those that have
    // arrived.
    replanAfterRebuild();
    // Runs before the crowds move, so that the cap already holds for this step.
    slots_.forEachLive([this](Slot& slot) { brake(slot); });
    shared_->update(dt, nullptr);
    slots_.forEachLive([dt](Slot& slot) {
        // An agent that has since joined the shared crowd may still keep its old crowd; that one
        // is empty, and stepping it moves nobody.
        if (slot.own && slot.crowd) slot.own->update(dt, nullptr);
    });
    slots_.forEachLive([this, dt](Slot& slot) { finishStep(slot, dt); });
}

}  // namespace engine
