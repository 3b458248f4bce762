// Recast's bake, phase by phase: voxelise the triangles, keep what an agent can stand on, split it into
// regions, trace their outlines into polygons, add height detail, and pack it all as a Detour tile.
#include <chrono>
#include <cmath>
#include <memory>

#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include "engine/log/Log.h"
#include "engine/navigation/NavMesh.h"

namespace engine {
namespace {

// Recast's warnings and errors go to the engine log.
class RecastLog : public rcContext {
public:
    // True switches on rcContext's logging, without which doLog() is not called.
    RecastLog() : rcContext(true) {}

protected:
    void doLog(const rcLogCategory category, const char* message, const int length) override {
        // Progress messages are dropped; Recast's warnings and errors both become engine warnings.
        if (category == RC_LOG_PROGRESS) return;
        LogWarning("Navigation", "Recast: {}", std::string_view(message, static_cast<std::size_t>(length)));
    }
};

// Recast objects come from its own allocators and must go back through the matching rcFree call,
// not delete. One overload per type lets RecastPtr pick the right one, so the early returns in the
// bake release whatever was built so far.
struct RecastFree {
    void operator()(rcHeightfield* p) const { rcFreeHeightField(p); }
    void operator()(rcCompactHeightfield* p) const { rcFreeCompactHeightfield(p); }
    void operator()(rcContourSet* p) const { rcFreeContourSet(p); }
    void operator()(rcPolyMesh* p) const { rcFreePolyMesh(p); }
    void operator()(rcPolyMeshDetail* p) const { rcFreePolyMeshDetail(p); }
};
template <class T>
using RecastPtr = std::unique_ptr<T, RecastFree>;

// Polygons an agent may walk on carry this flag; Detour's queries find none without a flag.
constexpr unsigned short kWalkableFlag = 1;

rcConfig MakeConfig(const NavGeometry& geometry, const NavBuildSettings& s) {
    rcConfig cfg{};
    cfg.cs = s.cellSize;
    cfg.ch = s.cellHeight;
    cfg.walkableSlopeAngle = s.agentMaxSlope;
    cfg.walkableHeight = static_cast<int>(std::ceil(s.agentHeight / cfg.ch));
    cfg.walkableClimb = static_cast<int>(std::floor(s.agentMaxClimb / cfg.ch));
    cfg.walkableRadius = static_cast<int>(std::ceil(s.agentRadius / cfg.cs));
    cfg.maxEdgeLen = static_cast<int>(s.edgeMaxLength / cfg.cs);
    cfg.maxSimplificationError = s.edgeMaxError;
    // Region sizes are given as the side of a square, but Recast wants an area in cells: a size of
    // 8 becomes 64.
    cfg.minRegionArea = static_cast<int>(s.regionMinSize * s.regionMinSize);
    cfg.mergeRegionArea = static_cast<int>(s.regionMergeSize * s.regionMergeSize);
    cfg.maxVertsPerPoly = DT_VERTS_PER_POLYGON;
    // The setting counts cells, so 6 with 0.25 m cells samples heights every 1.5 m. Below 0.9 it
    // becomes 0, which Recast takes as no extra samples.
    cfg.detailSampleDist = s.detailSampleDistance < 0.9f ? 0.0f : cfg.cs * s.detailSampleDistance;
    cfg.detailSampleMaxError = cfg.ch * s.detailSampleMaxError;
    // Reads the vertices as one run of floats, so there must be at least one vertex, and each must
    // be three packed floats.
    rcCalcBounds(&geometry.vertices[0].x, static_cast<int>(geometry.vertices.size()), cfg.bmin, cfg.bmax);
    rcCalcGridSize(cfg.bmin, cfg.bmax, cfg.cs, &cfg.width, &cfg.height);
    return cfg;
}

// Recast judges slopes by winding, but meshes come wound either way (the renderer's front faces are
// clockwise in Recast's terms): every triangle is turned to face up, so floors count whatever their source.
std::vector<int> UpFacingTriangles(const NavGeometry& geometry) {
    std::vector<int> triangles(geometry.indices.begin(), geometry.indices.end());
    for (std::size_t t = 0; t + 2 < triangles.size(); t += 3) {
        const glm::vec3& a = geometry.vertices[static_cast<std::size_t>(triangles[t])];
        const glm::vec3& b = geometry.vertices[static_cast<std::size_t>(triangles[t + 1])];
        const glm::vec3& c = geometry.vertices[static_cast<std::size_t>(triangles[t + 2])];
        // Recast's normal is (b - a) x (c - a); its y decides.
        const float normalY = (b.z - a.z) * (c.x - a.x) - (b.x - a.x) * (c.z - a.z);
        // Swapping two corners flips the normal. For a (0,0,0), b (1,0,0), c (0,0,1) normalY is 0
        // - 1 = -1, and after the swap it is +1. Vertical triangles give 0 and stay as they are.
        if (normalY < 0.0f) std::swap(triangles[t + 1], triangles[t + 2]);
    }
    return triangles;
}

// Walkable voxels, filtered so agents neither step onto ledges nor squeeze under low ceilings.
RecastPtr<rcCompactHeightfield> Voxelise(RecastLog& ctx, const rcConfig& cfg, const NavGeometry& geometry) {
    RecastPtr<rcHeightfield> solid(rcAllocHeightfield());
    if (!solid ||
        !rcCreateHeightfield(&ctx, *solid, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch)) {
        return nullptr;
    }
    const int vertexCount = static_cast<int>(geometry.vertices.size());
    const int triangleCount = static_cast<int>(geometry.triangleCount());
    const std::vector<int> triangles = UpFacingTriangles(geometry);
    // Recast marks only the triangles that are flat enough. The others keep the null area but are
    // still rasterised, so walls and steep slopes block the way.
    std::vector<unsigned char> areas(geometry.triangleCount(), RC_NULL_AREA);
    const float* vertices = &geometry.vertices[0].x;
    rcMarkWalkableTriangles(&ctx, cfg.walkableSlopeAngle, vertices, vertexCount, triangles.data(),
                            triangleCount, areas.data());
    if (!rcRasterizeTriangles(&ctx, vertices, vertexCount, triangles.data(), areas.data(), triangleCount,
                              *solid, cfg.walkableClimb)) {
        return nullptr;
    }
    // Goes before the other two filters because it can make spans walkable again, such as kerbs
    // and steps within the climb height; the later filters may still reject those.
    rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *solid);
    rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid);
    rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *solid);
    RecastPtr<rcCompactHeightfield> compact(rcAllocCompactHeightfield());
    if (!compact ||
        !rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid, *compact)) {
        return nullptr;
    }
    // Pulls the walkable area back from walls and edges by the agent's radius, so that later path
    // queries can treat the agent's centre as a point.
    if (!rcErodeWalkableArea(&ctx, cfg.walkableRadius, *compact)) return nullptr;
    return compact;
}

// Hands the polygon and detail meshes to Detour and returns the tile as bytes. It changes `poly`
// on the way: Recast's walkable area id becomes area 0, and every polygon gets the walkable flag.
std::optional<std::vector<std::uint8_t>> PackTile(const rcConfig& cfg, const NavBuildSettings& s,
                                                  rcPolyMesh& poly, const rcPolyMeshDetail& detail) {
    for (int i = 0; i < poly.npolys; ++i) {
        if (poly.areas[i] == RC_WALKABLE_AREA) poly.areas[i] = 0;
        poly.flags[i] = kWalkableFlag;
    }
    dtNavMeshCreateParams params{};
    params.verts = poly.verts;
    params.vertCount = poly.nverts;
    params.polys = poly.polys;
    params.polyAreas = poly.areas;
    params.polyFlags = poly.flags;
    params.polyCount = poly.npolys;
    params.nvp = poly.nvp;
    params.detailMeshes = detail.meshes;
    params.detailVerts = detail.verts;
    params.detailVertsCount = detail.nverts;
    params.detailTris = detail.tris;
    params.detailTriCount = detail.ntris;
    // These three are in metres, unlike the voxel counts of the same names in cfg.
    params.walkableHeight = s.agentHeight;
    params.walkableRadius = s.agentRadius;
    params.walkableClimb = s.agentMaxClimb;
    rcVcopy(params.bmin, poly.bmin);
    rcVcopy(params.bmax, poly.bmax);
    params.cs = cfg.cs;
    params.ch = cfg.ch;
    // The tree lets Detour find polygons near a point without testing every one in the tile.
    params.buildBvTree = true;
    unsigned char* data = nullptr;
    int size = 0;
    if (!dtCreateNavMeshData(&params, &data, &size)) {
        LogError("Navigation",
                 "Detour could not pack the mesh ({} polygons, {} vertices; a single tile holds "
                 "at most 65535 vertices: raise the cell size)",
                 poly.npolys, poly.nverts);
        return std::nullopt;
    }
    // Detour allocated the buffer, so it is copied into a vector and given back with dtFree().
    std::vector<std::uint8_t> bytes(data, data + size);
    dtFree(data);
    return bytes;
}

}  // namespace

// Runs the phases in order, each working on the result of the one before. A failed phase logs an
// error and gives nullopt, so the caller gets either a whole tile or none.
std::optional<std::vector<std::uint8_t>> BakeNavMeshData(const NavGeometry& geometry,
                                                         const NavBuildSettings& settings) {
    // Must come before MakeConfig() and Voxelise(), which both take the address of the first
    // vertex.
    if (geometry.triangleCount() == 0) {
        LogError("Navigation", "nothing to bake: the geometry has no triangles");
        return std::nullopt;
    }
    const auto start = std::chrono::steady_clock::now();
    RecastLog ctx;
    const rcConfig cfg = MakeConfig(geometry, settings);
    LogInfo("Navigation", "Baking navigation mesh: {} triangles, {}x{} cells...", geometry.triangleCount(),
            cfg.width, cfg.height);
    RecastPtr<rcCompactHeightfield> compact = Voxelise(ctx, cfg, geometry);
    // The regions grow from the distance field, so it has to be built first. The 0 is the border
    // size: the whole mesh is one tile and has no neighbours to overlap.
    if (!compact || !rcBuildDistanceField(&ctx, *compact) ||
        !rcBuildRegions(&ctx, *compact, 0, cfg.minRegionArea, cfg.mergeRegionArea)) {
        LogError("Navigation", "bake failed while voxelising the geometry");
        return std::nullopt;
    }
    RecastPtr<rcContourSet> contours(rcAllocContourSet());
    RecastPtr<rcPolyMesh> poly(rcAllocPolyMesh());
    RecastPtr<rcPolyMeshDetail> detail(rcAllocPolyMeshDetail());
    if (!contours || !poly || !detail ||
        !rcBuildContours(&ctx, *compact, cfg.maxSimplificationError, cfg.maxEdgeLen, *contours) ||
        !rcBuildPolyMesh(&ctx, *contours, cfg.maxVertsPerPoly, *poly) ||
        !rcBuildPolyMeshDetail(&ctx, *poly, *compact, cfg.detailSampleDist, cfg.detailSampleMaxError,
                               *detail)) {
        LogError("Navigation", "bake failed while building polygons");
        return std::nullopt;
    }
    // The phases above can succeed and still leave nothing, for instance when every floor is too
    // steep or narrower than the agent.
    if (poly->npolys == 0) {
        LogError("Navigation", "bake found no walkable surface for an agent {} m wide and {} m tall",
                 2 * settings.agentRadius, settings.agentHeight);
        return std::nullopt;
    }
    auto bytes = PackTile(cfg, settings, *poly, *detail);
    const auto ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    // PackTile() has already logged its own failure, so only success is reported here.
    if (bytes) LogInfo("Navigation", "Navigation mesh baked in {:.0f} ms: {} polygons", ms, poly->npolys);
    return bytes;
}

}  // namespace engine
