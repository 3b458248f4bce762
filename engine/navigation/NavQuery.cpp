/*
 * Finds paths and nearest points on a navigation mesh through Detour. findPath snaps both ends to
 * polygons, searches for a chain of polygons between them, then pulls that chain straight into
 * corners. When the search stops short of the target, the path's end slides along the surface
 * towards it, and the search runs again if that comes closer. Locate does the snapping throughout;
 * a polygon reference of 0 means nothing was found.
 */
#include "engine/navigation/NavQuery.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>
#include <glm/geometric.hpp>

#include "engine/log/Log.h"

namespace engine {
namespace {

// A longer chain is cut to its first 1024 polygons; its last one is then not the target's, so the
// path comes out partial.
constexpr int kMaxPathPolys = 1024;
constexpr int kMaxCorners = 256;

struct Located {
    dtPolyRef poly = 0;
    glm::vec3 point{0.0f};
};

Located Locate(const dtNavMeshQuery& query, const dtQueryFilter& filter, glm::vec3 point, glm::vec3 extents) {
    Located found;
    float nearest[3];
    // Detour reports success even when the box holds no polygon, so the reference is tested too;
    // otherwise `nearest` would be read unset.
    if (dtStatusSucceed(query.findNearestPoly(&point.x, &extents.x, &filter, &found.poly, nearest)) &&
        found.poly) {
        found.point = {nearest[0], nearest[1], nearest[2]};
    }
    return found;
}

// Where the surface leads from `from` (on `poly`) towards `to` before a wall stops it.
std::optional<Located> SlideTowards(const dtNavMeshQuery& query, const dtQueryFilter& filter, dtPolyRef poly,
                                    glm::vec3 from, glm::vec3 to) {
    constexpr int kMaxVisited = 16;
    dtPolyRef visited[kMaxVisited];
    int visitedCount = 0;
    glm::vec3 result{0.0f};
    if (dtStatusFailed(query.moveAlongSurface(poly, &from.x, &to.x, &filter, &result.x, visited,
                                              &visitedCount, kMaxVisited)) ||
        visitedCount == 0) {
        return std::nullopt;
    }
    // moveAlongSurface does not fit its result to the surface height, so the point is looked up
    // again in a small box, which also gives the polygon it lies on.
    const Located at = Locate(query, filter, result, {0.1f, 0.5f, 0.1f});
    if (!at.poly) return std::nullopt;
    return at;
}

}  // namespace

float NavPath::length() const {
    float total = 0.0f;
    // Starting at 1 makes an empty path or a single corner 0 long. Corners (0,0,0), (3,0,0),
    // (3,0,4) give 3 + 4 = 7.
    for (std::size_t i = 1; i < corners.size(); ++i) total += glm::distance(corners[i - 1], corners[i]);
    return total;
}

NavQuery::NavQuery(const NavMesh& mesh, int maxNodes)
    : query_(dtAllocNavMeshQuery()), filter_(std::make_unique<dtQueryFilter>()) {
    HM_ASSERT(query_ && dtStatusSucceed(query_->init(mesh.detour(), maxNodes)),
              "a navigation query needs a loaded mesh and 1..65535 search nodes");
}

NavQuery::~NavQuery() {
    dtFreeNavMeshQuery(query_);
}

std::optional<glm::vec3> NavQuery::nearestPoint(glm::vec3 point, glm::vec3 halfExtents) const {
    const Located found = Locate(*query_, *filter_, point, halfExtents);
    if (!found.poly) return std::nullopt;
    return found.point;
}

NavPath NavQuery::findPath(glm::vec3 from, glm::vec3 to) {
    NavPath path;
    const Located start = Locate(*query_, *filter_, from, kOnMeshExtents);
    if (!start.poly) return path;
    Located end = Locate(*query_, *filter_, to, kOnMeshExtents);
    const bool targetOnMesh = end.poly != 0;
    // A target 10 m beyond the mesh's edge fails the first look-up and is found here. The path may
    // well reach this polygon, but targetOnMesh keeps it reported as partial.
    if (!targetOnMesh) end = Locate(*query_, *filter_, to, kFarExtents);
    if (!end.poly) return path;

    dtPolyRef polys[kMaxPathPolys];
    int polyCount = 0;
    dtStatus status = query_->findPath(start.poly, end.poly, &start.point.x, &end.point.x, filter_.get(),
                                       polys, &polyCount, kMaxPathPolys);
    if (dtStatusFailed(status) || polyCount == 0) return path;
    // A cut-off target leaves a path to the polygon nearest it; its end moves onto that polygon.
    glm::vec3 last = end.point;
    const bool reached = polys[polyCount - 1] == end.poly && !(status & DT_PARTIAL_RESULT);
    if (!reached) {
        query_->closestPointOnPoly(polys[polyCount - 1], &end.point.x, &last.x, nullptr);
        // Detour picks that polygon by where the search entered it, so a neighbour (across a tile seam)
        // may come nearer: slide on towards the target and, if that gains, end the path there.
        const std::optional<Located> nearer =
            SlideTowards(*query_, *filter_, polys[polyCount - 1], last, end.point);
        // The gain must exceed 1 cm: coming from 2.00 m to 1.995 m is not worth a second search,
        // to 1.90 m is.
        if (nearer && glm::distance(nearer->point, end.point) < glm::distance(last, end.point) - 0.01f) {
            const dtStatus again =
                query_->findPath(start.poly, nearer->poly, &start.point.x, &nearer->point.x, filter_.get(),
                                 polys, &polyCount, kMaxPathPolys);
            if (dtStatusSucceed(again) && polyCount > 0 && polys[polyCount - 1] == nearer->poly) {
                last = nearer->point;
                status = again;
            }
        }
    }

    float corners[kMaxCorners * 3];
    int cornerCount = 0;
    query_->findStraightPath(&start.point.x, &last.x, polys, polyCount, corners, nullptr, nullptr,
                             &cornerCount, kMaxCorners);
    for (int i = 0; i < cornerCount; ++i)
        path.corners.emplace_back(corners[3 * i], corners[3 * i + 1], corners[3 * i + 2]);
    path.status = reached && targetOnMesh ? NavPathStatus::Complete : NavPathStatus::Partial;
    return path;
}

}  // namespace engine
