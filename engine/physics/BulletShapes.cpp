/*
 * Builds the Bullet collision shape for a shape description: std::visit picks the Make overload
 * for the alternative held, so an alternative added to ColliderShape needs an overload here to
 * compile.
 */
#include "engine/physics/BulletShapes.h"

#include <algorithm>

#include <BulletCollision/CollisionShapes/btScaledBvhTriangleMeshShape.h>
#include <btBulletCollisionCommon.h>
#include <glm/common.hpp>

namespace engine {
namespace {

constexpr float kMinSize = 1e-4f;

btVector3 ToBt(glm::vec3 v) {
    return {v.x, v.y, v.z};
}

std::unique_ptr<btCollisionShape> Make(const BoxShape& box) {
    const glm::vec3 half = glm::max(box.size, glm::vec3(kMinSize)) * 0.5f;
    return std::make_unique<btBoxShape>(ToBt(half));
}

std::unique_ptr<btCollisionShape> Make(const SphereShape& sphere) {
    return std::make_unique<btSphereShape>(std::max(sphere.radius, kMinSize));
}

std::unique_ptr<btCollisionShape> Make(const CapsuleShape& capsule) {
    const float radius = std::max(capsule.radius, kMinSize);
    // Bullet's capsule height covers only the cylinder between the caps: radius 0.5 and height 2
    // give 1, while height 0.8 gives 0, a sphere.
    const float cylinder = std::max(capsule.height - 2.0f * radius, 0.0f);
    return std::make_unique<btCapsuleShape>(radius, cylinder);
}

std::unique_ptr<btCollisionShape> Make(const MeshShape& mesh) {
    if (!mesh.mesh) return nullptr;
    // The scaled shape keeps a plain pointer to the mesh's BVH shape, so the TriangleMesh must
    // outlive it.
    return std::make_unique<btScaledBvhTriangleMeshShape>(mesh.mesh->bulletShape(), ToBt(mesh.scale));
}

}  // namespace

std::unique_ptr<btCollisionShape> MakeBulletShape(const ColliderShape& shape) {
    return std::visit([](const auto& s) { return Make(s); }, shape);
}

bool IsMeshShape(const ColliderShape& shape) {
    return std::holds_alternative<MeshShape>(shape);
}

}  // namespace engine
