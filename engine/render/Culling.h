#pragma once
// Which things a camera sees and which lights reach them: plain maths, no GPU.
#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/render/RenderFrame.h"

namespace engine {

struct BoundingSphere {
    glm::vec3 centre{0.0f};
    float radius = 0.0f;
};

// A mesh's local bounding sphere carried into the world by `world` (scale taken as its largest axis).
BoundingSphere TransformSphere(const BoundingSphere& local, const glm::mat4& world);

class Frustum {
public:
    explicit Frustum(const glm::mat4& viewProjection);
    // True when any part of the sphere may be inside (conservative near the corners).
    bool Intersects(const BoundingSphere& sphere) const;

private:
    std::array<glm::vec4, 6> planes_;  // normalised, pointing inwards
};

// The point and spot lights that reach `bounds` on `layer`, strongest first, at most `maxLights`.
// Writes indices into `lights` to `out` and returns how many. Directional lights are never chosen.
int SelectLights(std::span<const RenderLight> lights, const BoundingSphere& bounds, int layer, int maxLights,
                 std::span<int> out);

}  // namespace engine
