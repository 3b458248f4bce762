#pragma once
// Triangles of static level geometry, shared by every body that uses them. Bullet's bounding-volume tree
// over them is built once, when the mesh is made.
#include <cstdint>
#include <memory>
#include <vector>

#include <glm/vec3.hpp>

class btBvhTriangleMeshShape;
class btTriangleIndexVertexArray;

namespace engine {

class TriangleMesh {
public:
    // None (logged) when there is no triangle, the index count is not a multiple of three or an index
    // is out of range. Positions in metres, in the mesh's own axes.
    static std::shared_ptr<const TriangleMesh> Create(std::vector<glm::vec3> vertices,
                                                      std::vector<std::uint32_t> indices);
    ~TriangleMesh();
    TriangleMesh(const TriangleMesh&) = delete;
    TriangleMesh& operator=(const TriangleMesh&) = delete;

    const std::vector<glm::vec3>& vertices() const { return vertices_; }
    const std::vector<std::uint32_t>& indices() const { return indices_; }

    // The shared Bullet shape; bodies wrap it with their own scale.
    btBvhTriangleMeshShape* bulletShape() const { return shape_.get(); }

private:
    TriangleMesh(std::vector<glm::vec3> vertices, std::vector<std::uint32_t> indices);

    std::vector<glm::vec3> vertices_;
    std::vector<std::uint32_t> indices_;
    std::unique_ptr<btTriangleIndexVertexArray> arrays_;  // Bullet's view of the two vectors above
    std::unique_ptr<btBvhTriangleMeshShape> shape_;
};

}  // namespace engine
