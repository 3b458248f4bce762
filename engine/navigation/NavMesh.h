#pragma once
// A baked navigation mesh (one Detour tile covering the level). Made by baking geometry or from the
// bytes a bake produced (a cache file). Queries and agents borrow it: it must outlive them.
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/navigation/NavBuildSettings.h"
#include "engine/navigation/NavGeometry.h"
#include "engine/physics/PhysicsTypes.h"

class dtNavMesh;

namespace engine {

// Detour's serialised tile: what the cache stores. None (logged) when the geometry gives no walkable
// surface or Recast fails.
std::optional<std::vector<std::uint8_t>> BakeNavMeshData(const NavGeometry& geometry,
                                                         const NavBuildSettings& settings);

class NavMesh {
public:
    // None (logged) when the bytes are not a navigation tile of this Detour version.
    static std::unique_ptr<NavMesh> FromData(std::span<const std::uint8_t> data);
    // Bakes and loads in one go; none (logged) when the bake fails.
    static std::unique_ptr<NavMesh> Bake(const NavGeometry& geometry, const NavBuildSettings& settings);

    ~NavMesh();
    NavMesh(const NavMesh&) = delete;
    NavMesh& operator=(const NavMesh&) = delete;

    int polygonCount() const;
    // Polygon outlines lifted a few centimetres: walls' edges in orange, inner edges in faint cyan.
    void debugLines(std::vector<DebugSegment>& out) const;

    dtNavMesh* detour() const { return mesh_; }

private:
    explicit NavMesh(dtNavMesh* mesh) : mesh_(mesh) {}

    dtNavMesh* mesh_;  // owned; freed with dtFreeNavMesh
};

}  // namespace engine
