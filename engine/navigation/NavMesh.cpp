/*
 * Turns baked tile data into a Detour mesh that obstacles can carve while it is in use. FromData()
 * checks the bytes, sets up a tile cache and a mesh on the same grid, adds the layers and builds
 * each tile. Afterwards carve() and uncarve() only queue changes; updateTiles() rebuilds the
 * touched tiles and raises the revision, which tells path followers to look again. Boxes are to be
 * cut by obstaclePieces() first, so that each piece touches few tiles.
 */
#include "engine/navigation/NavMesh.h"

#include <cmath>
#include <cstring>

#include <DetourAlloc.h>
#include <DetourCommon.h>
#include <DetourNavMesh.h>

#include "engine/log/Log.h"
#include "engine/navigation/NavIslands.h"
#include "engine/navigation/NavTileData.h"

namespace engine {

// The cache keeps pointers to `alloc`, `compressor` and `flags`, so they must outlive it and must
// not move. The destructor body frees the cache before these members are destroyed.
struct NavMesh::Parts {
    dtTileCacheAlloc alloc;  // Detour's default heap allocator
    NavRunLengthCompressor compressor;
    NavWalkableFlags flags;
    dtTileCache* cache = nullptr;  // owned; the layers obstacles carve
    dtNavMesh* mesh = nullptr;     // owned; the polygons built from the layers
    float agentRadius = 0.0f;      // metres obstacles are widened by
    float tileWidth = 0.0f;        // metres along a tile's side
    float minIslandArea = 0.0f;    // square metres of ground worth walking on

    ~Parts() {
        // Both calls accept null, which covers parts given up before everything was allocated.
        dtFreeTileCache(cache);
        dtFreeNavMesh(mesh);
    }
};

namespace {

// Polygon references are 32 bits: tile, polygon and salt bits share them, and Detour wants at least
// ten bits of salt.
constexpr int kRefBits = 32 - 10;
// At least 256 polygons per tile, which leaves 14 of the 22 bits for tiles: 16384 layers at most.
constexpr int kMinPolyBits = 8;
constexpr int kMaxObstaclePieces = 2048;
// Obstacle changes asked for between two up-to-date states. The tile cache rebuilds at most 64 tiles
// (its MAX_UPDATE) for one batch of changes and silently skips the rest; each piece touches at most
// eight, so eight changes a batch keep every touched tile rebuilt.
constexpr int kMaxQueuedChanges = 8;

// Points into the caller's data and is valid only as long as that is; AddLayers() makes the copies
// that stay.
struct LayerRecord {
    const std::uint8_t* bytes;
    int size;
};

bool HeaderIsSane(const NavTileDataHeader& h) {
    return h.magic == kNavTileDataMagic && h.version == kNavTileDataVersion && h.cellSize > 0.0f &&
           h.cellHeight > 0.0f && h.tileCells > 0 && h.tileCells < 256 && h.tilesX > 0 && h.tilesZ > 0 &&
           h.layerCount > 0;
}

// The layer records after the header, or none when they do not exactly fill the data.
std::optional<std::vector<LayerRecord>> SplitLayers(std::span<const std::uint8_t> data,
                                                    const NavTileDataHeader& h) {
    std::vector<LayerRecord> layers;
    std::size_t at = sizeof(h);
    for (int i = 0; i < h.layerCount; ++i) {
        std::uint32_t size = 0;
        // `at` never passes the end, because each step is checked before it is taken, so this
        // unsigned subtraction cannot wrap.
        if (data.size() - at < sizeof(size)) return std::nullopt;
        // Copied rather than cast, since a record may start at an address not aligned for its
        // type.
        std::memcpy(&size, data.data() + at, sizeof(size));
        at += sizeof(size);
        if (size < sizeof(dtTileCacheLayerHeader) || data.size() - at < size) return std::nullopt;
        dtTileCacheLayerHeader layer;
        std::memcpy(&layer, data.data() + at, sizeof(layer));
        if (layer.magic != DT_TILECACHE_MAGIC || layer.version != DT_TILECACHE_VERSION || layer.tx < 0 ||
            layer.tx >= h.tilesX || layer.ty < 0 || layer.ty >= h.tilesZ) {
            return std::nullopt;
        }
        layers.push_back({data.data() + at, static_cast<int>(size)});
        at += size;
    }
    if (at != data.size()) return std::nullopt;
    return layers;
}

// Bits needed to number `count` things, rounded up to a power of two: 5 becomes 8 and gives 3,
// while 1 gives 0.
int BitsFor(int count) {
    return static_cast<int>(dtIlog2(dtNextPow2(static_cast<unsigned int>(std::max(count, 1)))));
}

bool InitCaches(NavMesh::Parts& parts, const NavTileDataHeader& h) {
    const int tileBits = BitsFor(h.layerCount);
    // Tiles take the bits they need and polygons get the rest, up to 16. With 300 layers, 9 bits
    // go to tiles and 13 to polygons, or 8192 per tile.
    const int polyBits = std::min(kRefBits - tileBits, 16);
    if (polyBits < kMinPolyBits) {
        LogError("Navigation", "the level is too large to navigate: {} layers; raise the cell size",
                 h.layerCount);
        return false;
    }
    dtTileCacheParams cacheParams{};
    std::memcpy(cacheParams.orig, h.origin, sizeof(cacheParams.orig));
    cacheParams.cs = h.cellSize;
    cacheParams.ch = h.cellHeight;
    cacheParams.width = h.tileCells;
    cacheParams.height = h.tileCells;
    cacheParams.walkableHeight = h.walkableHeight;
    cacheParams.walkableRadius = h.walkableRadius;
    cacheParams.walkableClimb = h.walkableClimb;
    cacheParams.maxSimplificationError = h.maxSimplificationError;
    cacheParams.maxTiles = 1 << tileBits;
    cacheParams.maxObstacles = kMaxObstaclePieces;
    dtNavMeshParams meshParams{};
    std::memcpy(meshParams.orig, h.origin, sizeof(meshParams.orig));
    meshParams.tileWidth = static_cast<float>(h.tileCells) * h.cellSize;
    meshParams.tileHeight = meshParams.tileWidth;
    meshParams.maxTiles = 1 << tileBits;
    meshParams.maxPolys = 1 << polyBits;
    // Stored in `parts` at once, so that its destructor frees them whichever later step fails.
    parts.cache = dtAllocTileCache();
    parts.mesh = dtAllocNavMesh();
    parts.agentRadius = h.walkableRadius;
    parts.tileWidth = meshParams.tileWidth;
    parts.minIslandArea = h.minIslandArea;
    return parts.cache && parts.mesh &&
           dtStatusSucceed(parts.cache->init(&cacheParams, &parts.alloc, &parts.compressor, &parts.flags)) &&
           dtStatusSucceed(parts.mesh->init(&meshParams));
}

bool AddLayers(NavMesh::Parts& parts, const std::vector<LayerRecord>& layers) {
    for (const LayerRecord& layer : layers) {
        // The cache frees the layer itself (DT_COMPRESSEDTILE_FREE_DATA): it gets its own copy.
        auto* copy =
            static_cast<unsigned char*>(dtAlloc(static_cast<std::size_t>(layer.size), DT_ALLOC_PERM));
        std::memcpy(copy, layer.bytes, static_cast<std::size_t>(layer.size));
        if (dtStatusFailed(parts.cache->addTile(copy, layer.size, DT_COMPRESSEDTILE_FREE_DATA, nullptr))) {
            // The cache takes over the copy only when addTile() succeeds; after a failure it is
            // still ours to free.
            dtFree(copy);
            return false;
        }
    }
    return true;
}

}  // namespace

// `mesh_` is borrowed from `parts_`, which must be initialised before it because the argument has
// been moved from by then.
NavMesh::NavMesh(std::unique_ptr<Parts> parts) : parts_(std::move(parts)), mesh_(parts_->mesh) {}

NavMesh::~NavMesh() = default;

std::unique_ptr<NavMesh> NavMesh::FromData(std::span<const std::uint8_t> data) {
    NavTileDataHeader header;
    if (data.size() < sizeof(header)) {
        LogError("Navigation", "navigation data of {} bytes is too short to be a mesh", data.size());
        return nullptr;
    }
    std::memcpy(&header, data.data(), sizeof(header));
    const auto layers = HeaderIsSane(header) ? SplitLayers(data, header) : std::nullopt;
    if (!layers) {
        LogError("Navigation", "navigation data is not a mesh of this format");
        return nullptr;
    }
    auto parts = std::make_unique<Parts>();
    if (!InitCaches(*parts, header) || !AddLayers(*parts, *layers)) {
        LogError("Navigation", "Detour could not load the navigation data");
        return nullptr;
    }
    for (int tz = 0; tz < header.tilesZ; ++tz) {
        for (int tx = 0; tx < header.tilesX; ++tx) parts->cache->buildNavMeshTilesAt(tx, tz, parts->mesh);
    }
    // Has to wait until all tiles are built: a piece that crosses a border is linked together only
    // once both sides exist.
    MarkIslands(*parts->mesh, parts->minIslandArea);
    auto mesh = std::unique_ptr<NavMesh>(new NavMesh(std::move(parts)));
    if (mesh->polygonCount() == 0) {
        LogError("Navigation", "navigation data holds no walkable surface");
        return nullptr;
    }
    return mesh;
}

// Takes the same route as loaded data, so a fresh bake passes the same checks.
std::unique_ptr<NavMesh> NavMesh::Bake(const NavGeometry& geometry, const NavBuildSettings& settings) {
    const auto data = BakeNavMeshData(geometry, settings);
    return data ? FromData(*data) : nullptr;
}

std::vector<NavObstacleBox> NavMesh::obstaclePieces(const NavObstacleBox& box) const {
    // The box is widened once, before it is cut, so pieces meet edge to edge. Only the sides grow;
    // the height stays as given.
    const glm::vec3 half = box.halfExtents + glm::vec3(parts_->agentRadius, 0.0f, parts_->agentRadius);
    // The tile cache carves at most eight tiles per piece: pieces no wider than half a tile stay within
    // four tile columns whatever their turn.
    const float pieceMax = parts_->tileWidth * 0.5f;
    // With tiles 8 m wide, a radius of 0.5 and a half extent of 5, half.x is 5.5 and a piece may
    // be 4 m wide: 11 / 4 rounds up to 3 pieces, centred at about -3.67, 0 and 3.67.
    const int nx = std::max(1, static_cast<int>(std::ceil(2.0f * half.x / pieceMax)));
    const int nz = std::max(1, static_cast<int>(std::ceil(2.0f * half.z / pieceMax)));
    const glm::vec3 pieceHalf(half.x / static_cast<float>(nx), half.y, half.z / static_cast<float>(nz));
    const float c = std::cos(box.yawRadians), s = std::sin(box.yawRadians);
    std::vector<NavObstacleBox> pieces;
    for (int iz = 0; iz < nz; ++iz) {
        for (int ix = 0; ix < nx; ++ix) {
            const float lx = -half.x + pieceHalf.x * static_cast<float>(2 * ix + 1);
            const float lz = -half.z + pieceHalf.z * static_cast<float>(2 * iz + 1);
            // The offset is turned about Y with the box: at a yaw of 90 degrees, local +X points
            // along -Z and local +Z along +X.
            pieces.push_back(
                {box.center + glm::vec3(c * lx + s * lz, 0.0f, -s * lx + c * lz), pieceHalf, box.yawRadians});
        }
    }
    return pieces;
}

// Later means the batch is full and the piece can be offered again once updateTiles() has caught
// up; Refused means the cache did not take it. `ref` is written only on Done.
NavMesh::Carve NavMesh::carve(const NavObstacleBox& piece, std::uint32_t& ref) {
    if (queuedChanges_ >= kMaxQueuedChanges) return Carve::Later;
    dtObstacleRef added = 0;
    if (dtStatusFailed(
            parts_->cache->addBoxObstacle(&piece.center.x, &piece.halfExtents.x, piece.yawRadians, &added))) {
        LogError("Navigation", "more than {} obstacle pieces: one is left out", kMaxObstaclePieces);
        return Carve::Refused;
    }
    ref = added;
    ++queuedChanges_;
    upToDate_ = false;
    return Carve::Done;
}

// False leaves the piece carved and the batch count unchanged, so the caller must keep its
// reference and ask again.
bool NavMesh::uncarve(std::uint32_t piece) {
    if (queuedChanges_ >= kMaxQueuedChanges) return false;
    if (dtStatusFailed(parts_->cache->removeObstacle(piece))) return false;
    ++queuedChanges_;
    upToDate_ = false;
    return true;
}

void NavMesh::updateTiles(int maxTiles) {
    const std::uint64_t before = revision_;
    for (int passes = 0; !upToDate_ && passes < maxTiles; ++passes) {
        // One call rebuilds at most one tile, so `maxTiles` bounds the work done here. With six
        // tiles waiting and a limit of four, the first call leaves `upToDate_` false and the
        // second finishes.
        parts_->cache->update(0.0f, mesh_, &upToDate_);
        ++revision_;
    }
    // A rebuilt tile can split or join pieces that reach into other tiles, so the whole mesh is
    // judged again, even after a partial catch-up.
    if (revision_ != before) MarkIslands(*mesh_, parts_->minIslandArea);
    // Cleared only when nothing is waiting; changes queued halfway through still count towards the
    // same batch.
    if (upToDate_) queuedChanges_ = 0;
}

// Counts polygons whatever their flags, so small islands that are not walked on are included.
int NavMesh::polygonCount() const {
    int count = 0;
    const dtNavMesh* mesh = mesh_;
    for (int i = 0; i < mesh->getMaxTiles(); ++i) {
        const dtMeshTile* tile = mesh->getTile(i);
        if (tile && tile->header) count += tile->header->polyCount;
    }
    return count;
}

void NavMesh::debugLines(std::vector<DebugSegment>& out) const {
    constexpr glm::vec4 kWall{1.0f, 0.55f, 0.1f, 1.0f};
    constexpr glm::vec4 kInner{0.2f, 0.8f, 0.9f, 0.35f};
    constexpr glm::vec3 kLift{0.0f, 0.05f, 0.0f};
    const dtNavMesh* mesh = mesh_;
    for (int t = 0; t < mesh->getMaxTiles(); ++t) {
        const dtMeshTile* tile = mesh->getTile(t);
        if (!tile || !tile->header) continue;
        for (int p = 0; p < tile->header->polyCount; ++p) {
            const dtPoly& poly = tile->polys[p];
            if (poly.getType() == DT_POLYTYPE_OFFMESH_CONNECTION) continue;
            for (int j = 0; j < poly.vertCount; ++j) {
                // Zero marks a wall, DT_EXT_LINK an edge on a tile border, and other values are
                // the neighbour's index plus one. For p = 3 a value of 2 means polygon 1, which
                // has already drawn the edge.
                const unsigned short neighbour = poly.neis[j];
                // Inner edges are shared: draw each from the polygon with the lower index only.
                if (neighbour != 0 && !(neighbour & DT_EXT_LINK) && neighbour - 1 < p) continue;
                const float* a = &tile->verts[poly.verts[j] * 3];
                const float* b = &tile->verts[poly.verts[(j + 1) % poly.vertCount] * 3];
                out.push_back({glm::vec3(a[0], a[1], a[2]) + kLift, glm::vec3(b[0], b[1], b[2]) + kLift,
                               neighbour == 0 ? kWall : kInner});
            }
        }
    }
}

}  // namespace engine
