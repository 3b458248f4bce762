#pragma once
// Meshes uploaded to the GPU, found by name. The built-in shapes are there from the start.
// Needs a current GL context for its whole life.
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/render/Culling.h"
#include "engine/render/MeshData.h"
#include "engine/render/RenderIds.h"

namespace engine {

struct GpuMesh {
    unsigned vertexArray = 0;
    unsigned vertexBuffer = 0;
    unsigned indexBuffer = 0;
    int indexCount = 0;
    BoundingSphere bounds;  // local space
};

class MeshLibrary {
public:
    MeshLibrary();
    ~MeshLibrary();
    MeshLibrary(const MeshLibrary&) = delete;
    MeshLibrary& operator=(const MeshLibrary&) = delete;

    // None for a name never added (the caller logs, it knows who asked).
    MeshId Find(std::string_view name) const;
    // Replaces a mesh of the same name. Empty meshes are refused (none returned).
    MeshId Add(const std::string& name, const MeshData& mesh);
    // Null for none or an unknown id.
    const GpuMesh* Get(MeshId id) const;
    // Local bounding spheres, entry id - 1 for mesh id.
    std::span<const BoundingSphere> bounds() const { return bounds_; }
    // The plainer stand-in for each mesh drawn small on screen, entry id - 1 for mesh id; none
    // where the mesh has no stand-in.
    std::span<const MeshId> coarse() const { return coarse_; }

private:
    std::vector<GpuMesh> meshes_;  // id - 1
    std::vector<BoundingSphere> bounds_;
    std::vector<MeshId> coarse_;
    std::unordered_map<std::string, MeshId> byName_;
};

}  // namespace engine
