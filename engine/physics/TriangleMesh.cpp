/*
 * Checks an index list, then lets Bullet build its tree directly over the mesh's own vertex and
 * index storage. The constructor is private and checks nothing itself, so it depends on Create
 * having refused bad input.
 */
#include "engine/physics/TriangleMesh.h"

#include <btBulletCollisionCommon.h>

#include "engine/log/Log.h"

namespace engine {

std::shared_ptr<const TriangleMesh> TriangleMesh::Create(std::vector<glm::vec3> vertices,
                                                         std::vector<std::uint32_t> indices) {
    if (indices.empty() || indices.size() % 3 != 0) {
        LogError("Physics", "a triangle mesh needs a non-empty index list in threes, got {} indices",
                 indices.size());
        return nullptr;
    }
    for (std::uint32_t index : indices) {
        // With 4 vertices the last valid index is 3. Bullet would read past the array for anything
        // higher.
        if (index >= vertices.size()) {
            LogError("Physics", "triangle mesh index {} is past its {} vertices", index, vertices.size());
            return nullptr;
        }
    }
    return std::shared_ptr<const TriangleMesh>(new TriangleMesh(std::move(vertices), std::move(indices)));
}

TriangleMesh::TriangleMesh(std::vector<glm::vec3> vertices, std::vector<std::uint32_t> indices)
    : vertices_(std::move(vertices)), indices_(std::move(indices)) {
    // Bullet keeps these pointers and does not copy the data, so neither vector may be resized or
    // reassigned while the shape lives.
    btIndexedMesh part;
    part.m_numTriangles = static_cast<int>(indices_.size() / 3);
    part.m_triangleIndexBase = reinterpret_cast<const unsigned char*>(indices_.data());
    part.m_triangleIndexStride = 3 * sizeof(std::uint32_t);
    part.m_numVertices = static_cast<int>(vertices_.size());
    part.m_vertexBase = reinterpret_cast<const unsigned char*>(vertices_.data());
    part.m_vertexStride = sizeof(glm::vec3);
    part.m_indexType = PHY_INTEGER;
    part.m_vertexType = PHY_FLOAT;
    arrays_ = std::make_unique<btTriangleIndexVertexArray>();
    arrays_->addIndexedMesh(part, PHY_INTEGER);
    shape_ = std::make_unique<btBvhTriangleMeshShape>(arrays_.get(), /*useQuantizedAabbCompression=*/true);
}

// Defined here because the header only forward-declares the Bullet types. Members go in reverse
// order, so the shape is destroyed before the arrays it reads.
TriangleMesh::~TriangleMesh() = default;

}  // namespace engine
