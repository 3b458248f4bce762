/*
 * Resolves a mesh name through one source shared by all mesh colliders and hands the mesh to the
 * physics with the object's absolute scale.
 */
#include "engine/physics/MeshCollider.h"

#include <glm/common.hpp>

#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"

namespace engine {
namespace {

MeshCollider::MeshSource& Source() {
    static MeshCollider::MeshSource source;
    return source;
}

}  // namespace

void MeshCollider::SetMeshSource(MeshSource source) {
    Source() = std::move(source);
}

void MeshCollider::Awake() {
    // A mesh assigned earlier wins over the name. The name is looked up only here, so the source
    // has to be set before Awake runs.
    if (mesh_ || meshName_.empty()) return;
    if (Source()) mesh_ = Source()(meshName_);
    if (!mesh_)
        LogError("Physics", "MeshCollider on \"{}\": no mesh named \"{}\"", gameObject().name(), meshName_);
}

void MeshCollider::setMesh(std::shared_ptr<const TriangleMesh> mesh) {
    mesh_ = std::move(mesh);
    shapeChanged();
}

ColliderShape MeshCollider::worldShape() const {
    return MeshShape{mesh_, glm::abs(transform().lossyScale())};
}

}  // namespace engine
