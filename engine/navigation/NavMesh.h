#pragma once
// A baked navigation mesh: square tiles of polygons, built from walkable layers kept in a tile cache so
// that boxes (obstacles) can be carved out and put back at run time, tile by tile. Made by baking
// geometry or from the bytes a bake produced (a cache file). Queries and agents borrow it: it must
// outlive them.
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/navigation/NavBuildSettings.h"
#include "engine/navigation/NavGeometry.h"
#include "engine/physics/PhysicsTypes.h"

class dtNavMesh;
class dtTileCache;

namespace engine {

// The baked layers (see NavTileData.h): what the cache stores. None (logged) when the geometry gives no
// walkable surface or Recast fails.
std::optional<std::vector<std::uint8_t>> BakeNavMeshData(const NavGeometry& geometry,
                                                         const NavBuildSettings& settings);

// A box agents may not enter, in world space: its centre, half its size along its own axes (metres) and
// its turn about the world's up axis (radians, as Transform yaw: 0 keeps local +Z on world +Z).
struct NavObstacleBox {
    glm::vec3 center{0.0f};
    glm::vec3 halfExtents{0.5f};
    float yawRadians = 0.0f;
};

class NavMesh {
public:
    // None (logged) when the bytes are not a navigation mesh of this format.
    static std::unique_ptr<NavMesh> FromData(std::span<const std::uint8_t> data);
    // Bakes and loads in one go; none (logged) when the bake fails.
    static std::unique_ptr<NavMesh> Bake(const NavGeometry& geometry, const NavBuildSettings& settings);

    ~NavMesh();
    NavMesh(const NavMesh&) = delete;
    NavMesh& operator=(const NavMesh&) = delete;

    int polygonCount() const;
    // Polygon outlines lifted a few centimetres: walls' edges in orange, inner edges in faint cyan.
    void debugLines(std::vector<DebugSegment>& out) const;

    // --- Carving. Changes take effect as updateTiles rebuilds the tiles they touch.
    // The pieces to carve for a box: widened by the agent radius (so agents' centres keep clear of its
    // faces, as of walls) and cut so that each piece touches few tiles.
    std::vector<NavObstacleBox> obstaclePieces(const NavObstacleBox& box) const;
    enum class Carve { Done, Later, Refused };
    // Carves one piece and gives its reference. Later: enough changes are waiting, try again after
    // updateTiles has caught up. Refused (logged): the mesh holds no more pieces.
    Carve carve(const NavObstacleBox& piece, std::uint32_t& ref);
    // Puts the ground under a carved piece back (one already gone is ignored). False: enough changes
    // are waiting, try again later.
    bool uncarve(std::uint32_t piece);
    // Rebuilds at most `maxTiles` of the tiles waiting for a change.
    void updateTiles(int maxTiles);
    // Counts tile rebuilds since loading: a path through a rebuilt tile must be planned again.
    std::uint64_t revision() const { return revision_; }

    dtNavMesh* detour() const { return mesh_; }

    struct Parts;  // defined where the mesh is built

private:
    explicit NavMesh(std::unique_ptr<Parts> parts);

    std::unique_ptr<Parts> parts_;  // the tile cache and what it needs
    dtNavMesh* mesh_;               // owned by parts_
    bool upToDate_ = true;
    int queuedChanges_ = 0;  // obstacle changes asked for since the tiles were last up to date
    std::uint64_t revision_ = 0;
};

}  // namespace engine
