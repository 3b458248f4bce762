#pragma once
// Collider shapes in world units (metres). Callers fold an object's scale into the sizes.
#include <memory>
#include <variant>

#include <glm/vec3.hpp>

#include "engine/physics/TriangleMesh.h"

namespace engine {

struct BoxShape {
    glm::vec3 size{1.0f};  // full edge lengths along the body's axes
};

struct SphereShape {
    float radius = 0.5f;
};

// Upright along the body's Y axis. `height` is the whole length, caps included; a height below
// 2 x radius gives a sphere of that radius.
struct CapsuleShape {
    float radius = 0.5f;
    float height = 2.0f;
};

// Level geometry: static or kinematic bodies only (Bullet cannot simulate a concave mesh).
struct MeshShape {
    std::shared_ptr<const TriangleMesh> mesh;
    glm::vec3 scale{1.0f};
};

using ColliderShape = std::variant<BoxShape, SphereShape, CapsuleShape, MeshShape>;

}  // namespace engine
