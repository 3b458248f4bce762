/*
 * Turns the bytes of a serialised Detour tile into a loaded mesh, and reads that mesh back for
 * counts and debug lines. Bake() hands its bytes to FromData(), so fresh and cached data pass the
 * same checks: length, then magic and version, then the size worked out from the header's counts.
 * Only then does Detour get a copy, which the mesh owns once loading succeeds.
 */
#include "engine/navigation/NavMesh.h"

#include <cstring>

#include <DetourAlloc.h>
#include <DetourNavMesh.h>

#include "engine/log/Log.h"

namespace engine {

namespace {

// The size Detour will read for the tile its header describes; Detour trusts the counts, so a short or
// padded buffer must be turned away before it gets there.
std::size_t TileSize(const dtMeshHeader& h) {
    // Detour pads each section of a tile to four bytes, so 6 bytes take up 8.
    const auto align = [](std::size_t bytes) { return (bytes + 3) & ~std::size_t{3}; };
    // A negative count becomes 0, since casting it directly would wrap to a huge size.
    const auto count = [](int n) { return static_cast<std::size_t>(n < 0 ? 0 : n); };
    return align(sizeof(dtMeshHeader)) + align(sizeof(float) * 3 * count(h.vertCount)) +
           align(sizeof(dtPoly) * count(h.polyCount)) + align(sizeof(dtLink) * count(h.maxLinkCount)) +
           align(sizeof(dtPolyDetail) * count(h.detailMeshCount)) +
           align(sizeof(float) * 3 * count(h.detailVertCount)) + align(4 * count(h.detailTriCount)) +
           align(sizeof(dtBVNode) * count(h.bvNodeCount)) +
           align(sizeof(dtOffMeshConnection) * count(h.offMeshConCount));
}

}  // namespace

std::unique_ptr<NavMesh> NavMesh::FromData(std::span<const std::uint8_t> data) {
    dtMeshHeader header;
    if (data.size() < sizeof(header)) {
        LogError("Navigation", "navigation data of {} bytes is too short to be a mesh", data.size());
        return nullptr;
    }
    // Copied out rather than cast in place, because the caller's bytes need not be aligned for the
    // header.
    std::memcpy(&header, data.data(), sizeof(header));
    if (header.magic != DT_NAVMESH_MAGIC || header.version != DT_NAVMESH_VERSION ||
        TileSize(header) != data.size()) {
        LogError("Navigation", "navigation data is not a mesh of this Detour version");
        return nullptr;
    }
    // Detour frees the tile itself (DT_TILE_FREE_DATA), so it gets its own copy in its own allocator.
    auto* copy = static_cast<unsigned char*>(dtAlloc(data.size(), DT_ALLOC_PERM));
    std::memcpy(copy, data.data(), data.size());
    dtNavMesh* mesh = dtAllocNavMesh();
    if (!mesh || dtStatusFailed(mesh->init(copy, static_cast<int>(data.size()), DT_TILE_FREE_DATA))) {
        LogError("Navigation", "Detour could not load the navigation data");
        dtFreeNavMesh(mesh);
        dtFree(copy);  // only a tile that was added belongs to the mesh
        return nullptr;
    }
    // The constructor is private, so std::make_unique cannot reach it.
    return std::unique_ptr<NavMesh>(new NavMesh(mesh));
}

std::unique_ptr<NavMesh> NavMesh::Bake(const NavGeometry& geometry, const NavBuildSettings& settings) {
    const auto data = BakeNavMeshData(geometry, settings);
    return data ? FromData(*data) : nullptr;
}

NavMesh::~NavMesh() {
    dtFreeNavMesh(mesh_);
}

int NavMesh::polygonCount() const {
    int count = 0;
    // Through a const pointer on purpose: Detour's non-const getTile() is private.
    const dtNavMesh* mesh = mesh_;
    for (int i = 0; i < mesh->getMaxTiles(); ++i) {
        const dtMeshTile* tile = mesh->getTile(i);
        // A tile slot that holds nothing has no header.
        if (tile && tile->header) count += tile->header->polyCount;
    }
    return count;
}

// Appends to `out` without clearing it.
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
            // These link two points and have no outline to draw.
            if (poly.getType() == DT_POLYTYPE_OFFMESH_CONNECTION) continue;
            for (int j = 0; j < poly.vertCount; ++j) {
                // 0 means a wall; otherwise the neighbour's index plus one, or a DT_EXT_LINK value
                // at a tile border. Polygon 6 with neighbour 5 borders polygon 4, which has
                // already drawn the edge.
                const unsigned short neighbour = poly.neis[j];
                // Inner edges are shared: draw each from the polygon with the lower index only.
                if (neighbour != 0 && !(neighbour & DT_EXT_LINK) && neighbour - 1 < p) continue;
                const float* a = &tile->verts[poly.verts[j] * 3];
                // The remainder joins the last corner back to the first.
                const float* b = &tile->verts[poly.verts[(j + 1) % poly.vertCount] * 3];
                out.push_back({glm::vec3(a[0], a[1], a[2]) + kLift, glm::vec3(b[0], b[1], b[2]) + kLift,
                               neighbour == 0 ? kWall : kInner});
            }
        }
    }
}

}  // namespace engine
