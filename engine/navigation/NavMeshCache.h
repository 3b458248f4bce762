#pragma once
// Baked navigation meshes kept on disk by what they were baked from, so a second start with the same
// level and settings loads the mesh (milliseconds) instead of baking it again.
//
// A cache file is "navmesh-<key>.bin" in the cache folder: magic, format version, the content key, a
// digest of the data and the Detour tile itself. A damaged or foreign file is reported and re-baked.
#include <filesystem>
#include <memory>
#include <string>

#include "engine/navigation/NavMesh.h"

namespace engine {

// Hex SHA-256 of the geometry, the settings and the mesh format: equal keys mean an equal bake.
std::string NavMeshContentKey(const NavGeometry& geometry, const NavBuildSettings& settings);

std::filesystem::path NavMeshCacheFile(const std::filesystem::path& cacheDir, const std::string& key);

// Loads the cached mesh for this geometry and these settings, or bakes it and writes the cache. An empty
// `cacheDir` bakes without caching; a cache that cannot be written is logged and the baked mesh returned.
// None only when baking fails.
std::unique_ptr<NavMesh> LoadOrBakeNavMesh(const NavGeometry& geometry, const NavBuildSettings& settings,
                                           const std::filesystem::path& cacheDir);

}  // namespace engine
