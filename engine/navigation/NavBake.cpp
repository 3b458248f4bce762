// Recast's bake, tile by tile: voxelise the triangles over each tile (and a border around it), keep what
// an agent can stand on, split it into walkable layers and store them compressed. The polygons are built
// from the layers when the mesh is loaded, which is also how obstacles re-carve a tile later on; nothing
// here needs a detail mesh, whose sampling failed on large single-tile inputs.
#include <chrono>
#include <cmath>
#include <cstring>
#include <memory>

#include <DetourAlloc.h>
#include <DetourNavMesh.h>
#include <Recast.h>

#include "engine/log/Log.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavTileData.h"

namespace engine {
namespace {

// Recast's warnings and errors go to the engine log.
class RecastLog : public rcContext {
public:
    RecastLog() : rcContext(true) {}

protected:
    void doLog(const rcLogCategory category, const char* message, const int length) override {
        // Progress messages are dropped; warnings and errors both come out at warning level.
        if (category == RC_LOG_PROGRESS) return;
        LogWarning("Navigation", "Recast: {}", std::string_view(message, static_cast<std::size_t>(length)));
    }
};

// Each Recast type has its own free function, so the deleter has one overload per type and a
// single RecastPtr alias serves them all.
struct RecastFree {
    void operator()(rcHeightfield* p) const { rcFreeHeightField(p); }
    void operator()(rcCompactHeightfield* p) const { rcFreeCompactHeightfield(p); }
    void operator()(rcHeightfieldLayerSet* p) const { rcFreeHeightfieldLayerSet(p); }
};
template <class T>
using RecastPtr = std::unique_ptr<T, RecastFree>;

// Voxels along a tile's side: small enough that a re-carve costs well under a millisecond, large enough
// that a level keeps to a few hundred tiles.
constexpr int kTileCells = 48;
// A tile's whole grid (tile, border and all) must fit the layer format's byte-sized dimensions.
constexpr int kMaxLayerCells = 255;

// Turns the settings from metres into whole voxels, rounding against the agent: height and radius
// go up, climb goes down. With cells of 0.25 m both ways, a height of 1.8 becomes 8 cells (7.2), a
// radius of 0.6 becomes 3 (2.4) and a climb of 0.4 becomes 1 (1.6).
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
    cfg.minRegionArea = static_cast<int>(s.regionMinSize * s.regionMinSize);
    cfg.mergeRegionArea = static_cast<int>(s.regionMergeSize * s.regionMergeSize);
    cfg.maxVertsPerPoly = DT_VERTS_PER_POLYGON;
    cfg.tileSize = kTileCells;
    // The border lets filtering and erosion near a tile's edge see the geometry next door, so
    // neighbouring tiles agree where they meet. A radius of 3 cells gives a border of 6 and a grid
    // of 48 + 2 * 6 = 60 cells a side.
    cfg.borderSize = cfg.walkableRadius + 3;
    cfg.width = cfg.tileSize + cfg.borderSize * 2;
    cfg.height = cfg.width;
    // Reads the vertices as packed floats and takes the address of the first one, so the geometry
    // must not be empty here. The bounds cover the whole level; VoxeliseTile narrows them to one
    // tile.
    rcCalcBounds(&geometry.vertices[0].x, static_cast<int>(geometry.vertices.size()), cfg.bmin, cfg.bmax);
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
        // Swapping two corners reverses the winding. For a = (0,0,0), b = (1,0,0), c = (0,0,1) the
        // value is 0 * 0 - 1 * 1 = -1, so b and c trade places and it becomes 1. A vertical
        // triangle gives 0 and stays as it is.
        if (normalY < 0.0f) std::swap(triangles[t + 1], triangles[t + 2]);
    }
    return triangles;
}

// The triangles of the whole level, with their areas, and for each tile the ones that reach over it.
struct TileBins {
    // Three vertex indices per triangle, after the turn to face up; triangle t starts at 3 * t.
    std::vector<int> triangles;
    // One area per triangle, in the same order as the triples.
    std::vector<unsigned char> areas;
    std::vector<std::vector<int>> perTile;  // triangle numbers, tile by tile (x fastest)
};

TileBins BinTriangles(RecastLog& ctx, const NavGeometry& geometry, const rcConfig& cfg, int tilesX,
                      int tilesZ) {
    TileBins bins;
    bins.triangles = UpFacingTriangles(geometry);
    const int triangleCount = static_cast<int>(geometry.triangleCount());
    // Marking only touches triangles within the slope limit, so steeper ones keep the null area.
    // They are still rasterised later, as solid matter nobody can stand on.
    bins.areas.assign(static_cast<std::size_t>(triangleCount), RC_NULL_AREA);
    rcMarkWalkableTriangles(&ctx, cfg.walkableSlopeAngle, &geometry.vertices[0].x,
                            static_cast<int>(geometry.vertices.size()), bins.triangles.data(), triangleCount,
                            bins.areas.data());
    bins.perTile.resize(static_cast<std::size_t>(tilesX) * static_cast<std::size_t>(tilesZ));
    const float tileWidth = static_cast<float>(cfg.tileSize) * cfg.cs;
    const float border = static_cast<float>(cfg.borderSize) * cfg.cs;
    // The clamp catches positions outside the grid, which arise when a box is widened by the
    // border and when a vertex lies exactly on the far edge. With 12 m tiles, two to a row, an
    // offset of 24 gives tile 2, clamped to 1, and an offset of -1 gives tile 0.
    const auto tileOf = [&](float v, float origin, int count) {
        return std::clamp(static_cast<int>(std::floor((v - origin) / tileWidth)), 0, count - 1);
    };
    for (int t = 0; t < triangleCount; ++t) {
        glm::vec3 lo(INFINITY), hi(-INFINITY);
        for (int k = 0; k < 3; ++k) {
            const glm::vec3& v = geometry.vertices[static_cast<std::size_t>(bins.triangles[3 * t + k])];
            lo = glm::min(lo, v);
            hi = glm::max(hi, v);
        }
        // The box grows by the border because a tile also voxelises that strip around itself. With
        // 12 m tiles and a 1.5 m border, a triangle from 11 to 11.5 m widens to 9.5 to 13 and
        // lands in tiles 0 and 1.
        const int x0 = tileOf(lo.x - border, cfg.bmin[0], tilesX),
                  x1 = tileOf(hi.x + border, cfg.bmin[0], tilesX);
        const int z0 = tileOf(lo.z - border, cfg.bmin[2], tilesZ),
                  z1 = tileOf(hi.z + border, cfg.bmin[2], tilesZ);
        for (int z = z0; z <= z1; ++z)
            for (int x = x0; x <= x1; ++x)
                bins.perTile[static_cast<std::size_t>(z * tilesX + x)].push_back(t);
    }
    return bins;
}

// Walkable voxels of one tile and its border, filtered so agents neither step onto ledges nor squeeze
// under low ceilings.
RecastPtr<rcCompactHeightfield> VoxeliseTile(RecastLog& ctx, rcConfig cfg, const NavGeometry& geometry,
                                             const TileBins& bins, int tx, int tz, int tilesX) {
    const float tileWidth = static_cast<float>(cfg.tileSize) * cfg.cs;
    const float border = static_cast<float>(cfg.borderSize) * cfg.cs;
    // Kept aside because the lines below overwrite the minimum corner before the maximum is worked
    // out from it. The config is a copy, so the level's own bounds survive for the next tile; the
    // vertical range stays that of the whole level.
    const float originX = cfg.bmin[0], originZ = cfg.bmin[2];
    cfg.bmin[0] = originX + static_cast<float>(tx) * tileWidth - border;
    cfg.bmin[2] = originZ + static_cast<float>(tz) * tileWidth - border;
    cfg.bmax[0] = originX + static_cast<float>(tx + 1) * tileWidth + border;
    cfg.bmax[2] = originZ + static_cast<float>(tz + 1) * tileWidth + border;
    RecastPtr<rcHeightfield> solid(rcAllocHeightfield());
    if (!solid ||
        !rcCreateHeightfield(&ctx, *solid, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch)) {
        return nullptr;
    }
    const float* vertices = &geometry.vertices[0].x;
    // Triangles are given by number, so the same number finds both the index triple and the area.
    for (int t : bins.perTile[static_cast<std::size_t>(tz * tilesX + tx)]) {
        const int* tri = &bins.triangles[static_cast<std::size_t>(3 * t)];
        if (!rcRasterizeTriangle(&ctx, &vertices[3 * tri[0]], &vertices[3 * tri[1]], &vertices[3 * tri[2]],
                                 bins.areas[static_cast<std::size_t>(t)], *solid, cfg.walkableClimb)) {
            return nullptr;
        }
    }
    // The order matters: this filter lets agents step over low obstacles such as kerbs and stairs,
    // and it would undo part of the ledge filter's work if it ran after it.
    rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *solid);
    rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid);
    rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *solid);
    RecastPtr<rcCompactHeightfield> compact(rcAllocCompactHeightfield());
    // Erosion pulls the walkable area back from walls and drops by the agent's radius, so an agent
    // can afterwards be treated as a point at its centre.
    if (!compact ||
        !rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid, *compact) ||
        !rcErodeWalkableArea(&ctx, cfg.walkableRadius, *compact)) {
        return nullptr;
    }
    return compact;
}

// Writes a four-byte length in the machine's byte order and then the data, so a layer of 100 bytes
// takes 104. Records follow each other without padding, which means a length may sit at an
// unaligned offset.
void AppendLayer(std::vector<std::uint8_t>& out, const unsigned char* data, int size) {
    const auto count = static_cast<std::uint32_t>(size);
    const auto* countBytes = reinterpret_cast<const std::uint8_t*>(&count);
    out.insert(out.end(), countBytes, countBytes + sizeof(count));
    out.insert(out.end(), data, data + size);
}

// Compresses every walkable layer of one tile onto `out`; the number added, or -1 when Recast fails.
int BakeTile(RecastLog& ctx, const rcConfig& cfg, const NavGeometry& geometry, const TileBins& bins, int tx,
             int tz, int tilesX, std::vector<std::uint8_t>& out) {
    RecastPtr<rcCompactHeightfield> compact = VoxeliseTile(ctx, cfg, geometry, bins, tx, tz, tilesX);
    RecastPtr<rcHeightfieldLayerSet> layers(rcAllocHeightfieldLayerSet());
    // A tile without walkable ground is no failure: it yields zero layers. The -1 is kept for
    // failed allocations and failed Recast calls.
    if (!compact || !layers ||
        !rcBuildHeightfieldLayers(&ctx, *compact, cfg.borderSize, cfg.walkableHeight, *layers)) {
        return -1;
    }
    NavRunLengthCompressor compressor;
    for (int i = 0; i < layers->nlayers; ++i) {
        const rcHeightfieldLayer& layer = layers->layers[i];
        dtTileCacheLayerHeader header{};
        header.magic = DT_TILECACHE_MAGIC;
        header.version = DT_TILECACHE_VERSION;
        header.tx = tx;
        // The tile cache lays its grid out in x and y, so the level's z becomes its y here and in
        // the min and max fields below.
        header.ty = tz;
        header.tlayer = i;
        std::memcpy(header.bmin, layer.bmin, sizeof(header.bmin));
        std::memcpy(header.bmax, layer.bmax, sizeof(header.bmax));
        // These narrowing casts lose nothing, because BakeNavMeshData has already refused grids
        // wider than a byte can count.
        header.width = static_cast<unsigned char>(layer.width);
        header.height = static_cast<unsigned char>(layer.height);
        header.minx = static_cast<unsigned char>(layer.minx);
        header.maxx = static_cast<unsigned char>(layer.maxx);
        header.miny = static_cast<unsigned char>(layer.miny);
        header.maxy = static_cast<unsigned char>(layer.maxy);
        header.hmin = static_cast<unsigned short>(layer.hmin);
        header.hmax = static_cast<unsigned short>(layer.hmax);
        unsigned char* data = nullptr;
        int size = 0;
        // On failure, layers already appended for this tile stay in the output; the caller throws
        // the whole buffer away.
        if (dtStatusFailed(dtBuildTileCacheLayer(&compressor, &header, layer.heights, layer.areas, layer.cons,
                                                 &data, &size))) {
            return -1;
        }
        AppendLayer(out, data, size);
        // Detour allocated the buffer, so Detour's own free must release it, once AppendLayer has
        // copied the bytes.
        dtFree(data);
    }
    return layers->nlayers;
}

// Takes the agent's sizes in metres from the settings, not the rounded voxel counts. The layer
// count stays zero until the caller has baked the tiles.
NavTileDataHeader MakeHeader(const rcConfig& cfg, const NavBuildSettings& s, int tilesX, int tilesZ) {
    NavTileDataHeader h{};
    h.magic = kNavTileDataMagic;
    h.version = kNavTileDataVersion;
    std::memcpy(h.origin, cfg.bmin, sizeof(h.origin));
    h.cellSize = cfg.cs;
    h.cellHeight = cfg.ch;
    h.tileCells = cfg.tileSize;
    h.tilesX = tilesX;
    h.tilesZ = tilesZ;
    h.walkableHeight = s.agentHeight;
    h.walkableRadius = s.agentRadius;
    h.walkableClimb = s.agentMaxClimb;
    h.maxSimplificationError = s.edgeMaxError;
    // The minimum size is a side in cells, so it is squared and scaled by a cell's area: 8 cells
    // of 0.25 m give 64 * 0.0625 = 4 square metres.
    h.minIslandArea = s.regionMinSize * s.regionMinSize * cfg.cs * cfg.cs;
    return h;
}

}  // namespace

std::optional<std::vector<std::uint8_t>> BakeNavMeshData(const NavGeometry& geometry,
                                                         const NavBuildSettings& settings) {
    // Must come before MakeConfig, which reads the first vertex.
    if (geometry.triangleCount() == 0) {
        LogError("Navigation", "nothing to bake: the geometry has no triangles");
        return std::nullopt;
    }
    const auto start = std::chrono::steady_clock::now();
    RecastLog ctx;
    const rcConfig cfg = MakeConfig(geometry, settings);
    // The width is 54 plus twice the radius in cells, so a radius of 100 cells (254) still fits
    // and 101 (256) is refused.
    if (cfg.width > kMaxLayerCells) {
        LogError("Navigation",
                 "cannot bake: an agent {} m wide needs a tile border wider than the layer format "
                 "holds at cell size {} m",
                 2 * settings.agentRadius, settings.cellSize);
        return std::nullopt;
    }
    int cellsX = 0, cellsZ = 0;
    rcCalcGridSize(cfg.bmin, cfg.bmax, cfg.cs, &cellsX, &cellsZ);
    // Rounds up so a partly covered tile still counts: 100 cells need (100 + 47) / 48 = 3 tiles.
    const int tilesX = (cellsX + cfg.tileSize - 1) / cfg.tileSize;
    const int tilesZ = (cellsZ + cfg.tileSize - 1) / cfg.tileSize;
    LogInfo("Navigation", "Baking navigation mesh: {} triangles, {}x{} cells in {}x{} tiles...",
            geometry.triangleCount(), cellsX, cellsZ, tilesX, tilesZ);
    const TileBins bins = BinTriangles(ctx, geometry, cfg, tilesX, tilesZ);
    NavTileDataHeader header = MakeHeader(cfg, settings, tilesX, tilesZ);
    // Reserves room for the header at the front; the layers are appended behind it.
    std::vector<std::uint8_t> bytes(sizeof(header));
    for (int tz = 0; tz < tilesZ; ++tz) {
        for (int tx = 0; tx < tilesX; ++tx) {
            const int added = BakeTile(ctx, cfg, geometry, bins, tx, tz, tilesX, bytes);
            if (added < 0) {
                LogError("Navigation", "bake failed while voxelising tile ({}, {})", tx, tz);
                return std::nullopt;
            }
            header.layerCount += added;
        }
    }
    if (header.layerCount == 0) {
        LogError("Navigation", "bake found no walkable surface for an agent {} m wide and {} m tall",
                 2 * settings.agentRadius, settings.agentHeight);
        return std::nullopt;
    }
    // The header goes in last because its layer count is known only after every tile is baked.
    std::memcpy(bytes.data(), &header, sizeof(header));
    const auto ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    LogInfo("Navigation", "Navigation mesh baked in {:.0f} ms: {} layers, {} KB", ms, header.layerCount,
            bytes.size() / 1024);
    return bytes;
}

}  // namespace engine
