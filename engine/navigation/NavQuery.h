#pragma once
// Path finding and point look-ups over a NavMesh.
//
// A point counts as on the mesh when a polygon lies within kOnMeshExtents of it (1 m sideways, 2 m up or
// down: an object's pivot a little above the floor is on it). A path is complete when it reaches the
// polygon under its target; partial when it ends as near the target as the mesh allows (the target is
// cut off, or off the mesh but within kFarExtents of it); invalid when the start is off the mesh or the
// target is nowhere near it.
#include <memory>
#include <optional>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/navigation/NavMesh.h"

class dtNavMeshQuery;
class dtQueryFilter;

namespace engine {

enum class NavPathStatus { Complete, Partial, Invalid };

struct NavPath {
    NavPathStatus status = NavPathStatus::Invalid;
    // Turning points from the start (on the mesh) to the end (the target, or the nearest reachable point).
    std::vector<glm::vec3> corners;

    float length() const;
};

class NavQuery {
public:
    static constexpr glm::vec3 kOnMeshExtents{1.0f, 2.0f, 1.0f};
    static constexpr glm::vec3 kFarExtents{25.0f, 25.0f, 25.0f};

    // `maxNodes` bounds the search: paths needing more are returned partial.
    explicit NavQuery(const NavMesh& mesh, int maxNodes = 4096);
    ~NavQuery();
    NavQuery(const NavQuery&) = delete;
    NavQuery& operator=(const NavQuery&) = delete;

    NavPath findPath(glm::vec3 from, glm::vec3 to);
    // The nearest point on the mesh within `halfExtents` of `point`, or none.
    std::optional<glm::vec3> nearestPoint(glm::vec3 point, glm::vec3 halfExtents = kOnMeshExtents) const;

    dtNavMeshQuery* detour() const { return query_; }
    const dtQueryFilter& filter() const { return *filter_; }

private:
    dtNavMeshQuery* query_;  // owned; freed with dtFreeNavMeshQuery
    std::unique_ptr<dtQueryFilter> filter_;
};

}  // namespace engine
