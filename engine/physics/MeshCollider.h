#pragma once
// Level geometry from a triangle mesh. Templates name the mesh ("mesh": "House/Walls"); the application
// tells the physics where named meshes come from (SetMeshSource), since their data lives with the
// renderer. A mesh collider never falls: with a Rigidbody it is moved kinematically.
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/physics/Collider.h"
#include "engine/physics/TriangleMesh.h"

namespace engine {

class MeshCollider : public Collider {
public:
    using MeshSource = std::function<std::shared_ptr<const TriangleMesh>(std::string_view name)>;
    // Where named meshes are found; without one, named meshes are reported missing.
    static void SetMeshSource(MeshSource source);

    const std::string& meshName() const { return meshName_; }
    const std::shared_ptr<const TriangleMesh>& mesh() const { return mesh_; }
    void setMesh(std::shared_ptr<const TriangleMesh> mesh);
    ColliderShape worldShape() const override;

protected:
    void Awake() override;
    bool hasShape() const override { return mesh_ != nullptr; }

private:
    friend void RegisterPhysicsComponents();
    std::string meshName_;
    std::shared_ptr<const TriangleMesh> mesh_;
};

}  // namespace engine
