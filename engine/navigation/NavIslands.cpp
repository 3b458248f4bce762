/*
 * Groups a mesh's ground polygons into connected pieces and sets their flags by the area of the
 * piece. MarkIslands() starts a flood at each ground polygon not reached yet, and Flood() follows
 * Detour's links, which also cross tile borders. Flags are written for both outcomes, so running
 * it again after tiles change corrects earlier marks.
 */
#include "engine/navigation/NavIslands.h"

#include <cmath>
#include <vector>

#include <DetourNavMesh.h>

#include "engine/navigation/NavTileData.h"

namespace engine {
namespace {

// Shoelace formula over x and z, so a slope counts by its footprint. A 2 by 3 rectangle sums to 12
// and gives 6; the absolute value makes the winding irrelevant.
float PolyArea(const dtMeshTile& tile, const dtPoly& poly) {
    float twice = 0.0f;
    for (int i = 0; i < poly.vertCount; ++i) {
        const float* a = &tile.verts[poly.verts[i] * 3];
        const float* b = &tile.verts[poly.verts[(i + 1) % poly.vertCount] * 3];
        twice += a[0] * b[2] - b[0] * a[2];
    }
    return std::abs(twice) * 0.5f;
}

std::vector<dtPolyRef> AllGroundPolys(const dtNavMesh& mesh) {
    std::vector<dtPolyRef> refs;
    for (int t = 0; t < mesh.getMaxTiles(); ++t) {
        const dtMeshTile* tile = mesh.getTile(t);
        if (!tile || !tile->header) continue;
        const dtPolyRef base = mesh.getPolyRefBase(tile);
        for (int p = 0; p < tile->header->polyCount; ++p) {
            if (tile->polys[p].getType() == DT_POLYTYPE_GROUND)
                refs.push_back(base | static_cast<dtPolyRef>(p));
        }
    }
    return refs;
}

// The polygons connected to `start` (marked in `seen`, keyed by tile and polygon index), with their area.
float Flood(const dtNavMesh& mesh, dtPolyRef start, std::vector<std::vector<bool>>& seen,
            std::vector<dtPolyRef>& piece) {
    float area = 0.0f;
    piece.assign(1, start);
    // `piece` is both the result and the queue. It grows inside the loop, so it is walked by
    // index: push_back may move its elements.
    for (std::size_t next = 0; next < piece.size(); ++next) {
        const dtMeshTile* tile = nullptr;
        const dtPoly* poly = nullptr;
        mesh.getTileAndPolyByRefUnsafe(piece[next], &tile, &poly);
        area += PolyArea(*tile, *poly);
        for (unsigned int l = poly->firstLink; l != DT_NULL_LINK; l = tile->links[l].next) {
            const dtPolyRef neighbour = tile->links[l].ref;
            if (!neighbour) continue;
            std::vector<bool>& tileSeen = seen[mesh.decodePolyIdTile(neighbour)];
            const unsigned int index = mesh.decodePolyIdPoly(neighbour);
            if (index >= tileSeen.size() || tileSeen[index]) continue;
            // Marked when queued, not when visited; otherwise a polygon with two neighbours in the
            // piece could be queued twice and its area counted twice.
            tileSeen[index] = true;
            piece.push_back(neighbour);
        }
    }
    return area;
}

}  // namespace

void MarkIslands(dtNavMesh& mesh, float minArea) {
    const dtNavMesh& tiles = mesh;
    std::vector<std::vector<bool>> seen(static_cast<std::size_t>(mesh.getMaxTiles()));
    for (int t = 0; t < mesh.getMaxTiles(); ++t) {
        const dtMeshTile* tile = tiles.getTile(t);
        if (tile && tile->header)
            seen[static_cast<std::size_t>(t)].assign(static_cast<std::size_t>(tile->header->polyCount),
                                                     false);
    }
    std::vector<dtPolyRef> piece;
    for (dtPolyRef start : AllGroundPolys(mesh)) {
        std::vector<bool>& tileSeen = seen[mesh.decodePolyIdTile(start)];
        const unsigned int index = mesh.decodePolyIdPoly(start);
        if (tileSeen[index]) continue;
        tileSeen[index] = true;
        // Detour's query filter passes a polygon only if it has one of the filter's include flags,
        // so zero shuts the piece out.
        const unsigned short flags = Flood(mesh, start, seen, piece) < minArea ? 0 : kNavWalkableFlag;
        for (dtPolyRef ref : piece) mesh.setPolyFlags(ref, flags);
    }
}

}  // namespace engine
