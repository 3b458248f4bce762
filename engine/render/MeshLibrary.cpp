#include "engine/render/MeshLibrary.h"

#include <cstddef>

#include <epoxy/gl.h>

#include "engine/log/Log.h"

namespace engine {
namespace {

GpuMesh Upload(const MeshData& mesh) {
    GpuMesh gpu;
    glGenVertexArrays(1, &gpu.vertexArray);
    glGenBuffers(1, &gpu.vertexBuffer);
    glGenBuffers(1, &gpu.indexBuffer);
    glBindVertexArray(gpu.vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, gpu.vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.vertices.size() * sizeof(Vertex)),
                 mesh.vertices.data(), GL_STATIC_DRAW);
    // Bound while the vertex array is, because the vertex array remembers its index buffer; the
    // attribute pointers below likewise capture the vertex buffer bound now.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.indexBuffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(mesh.indices.size() * sizeof(std::uint32_t)), mesh.indices.data(),
                 GL_STATIC_DRAW);
    // Locations 0, 1 and 2 are position, normal and uv; shaders drawing these meshes must use the
    // same ones.
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<void*>(offsetof(Vertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<void*>(offsetof(Vertex, normal)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<void*>(offsetof(Vertex, uv)));
    // Unbound so that a later index buffer binding cannot change this mesh.
    glBindVertexArray(0);
    gpu.indexCount = static_cast<int>(mesh.indices.size());
    gpu.bounds = {mesh.BoundsCentre(), mesh.BoundsRadius()};
    return gpu;
}

void Release(GpuMesh& gpu) {
    glDeleteVertexArrays(1, &gpu.vertexArray);
    glDeleteBuffers(1, &gpu.vertexBuffer);
    glDeleteBuffers(1, &gpu.indexBuffer);
    gpu = GpuMesh{};
}

}  // namespace

MeshLibrary::MeshLibrary() {
    for (const char* name : {"box", "plane", "quad", "sphere", "cylinder", "capsule"}) {
        const MeshId id = Add(name, *MakeBuiltinMesh(name));
        if (std::optional<MeshData> coarse = MakeCoarseBuiltinMesh(name)) {
            coarse_[id.value - 1] = Add(std::string(name) + " (coarse)", *coarse);
        }
    }
}

MeshLibrary::~MeshLibrary() {
    for (GpuMesh& gpu : meshes_) Release(gpu);
}

MeshId MeshLibrary::Find(std::string_view name) const {
    auto it = byName_.find(std::string(name));
    return it == byName_.end() ? MeshId{} : it->second;
}

MeshId MeshLibrary::Add(const std::string& name, const MeshData& mesh) {
    if (mesh.vertices.empty() || mesh.indices.empty()) {
        LogError("Render", "mesh {} is empty", name);
        return {};
    }
    // Replacing keeps the id, so whoever holds it draws the new mesh from then on.
    if (MeshId existing = Find(name)) {
        GpuMesh& slot = meshes_[existing.value - 1];
        Release(slot);
        slot = Upload(mesh);
        bounds_[existing.value - 1] = slot.bounds;
        coarse_[existing.value - 1] = MeshId{};  // a replaced mesh is no longer what the stand-in stood for
        return existing;
    }
    // A new entry may move the vectors' storage, so pointers from Get and the spans do not outlast
    // it.
    meshes_.push_back(Upload(mesh));
    bounds_.push_back(meshes_.back().bounds);
    coarse_.emplace_back();
    const MeshId id{static_cast<std::uint32_t>(meshes_.size())};
    byName_.emplace(name, id);
    return id;
}

const GpuMesh* MeshLibrary::Get(MeshId id) const {
    if (!id || id.value > meshes_.size()) return nullptr;
    return &meshes_[id.value - 1];
}

}  // namespace engine
