/*
 * Decides what is in view and which lights matter to an object, using bounding spheres throughout.
 * TransformSphere carries a local sphere into world space, Frustum tests it against six planes,
 * and SelectLights ranks the lights reaching it.
 */
#include "engine/render/Culling.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/matrix_access.hpp>
#include <glm/trigonometric.hpp>

namespace engine {

// The largest axis scale is applied to the radius so the sphere still encloses a stretched object:
// radius 2 scaled by (1, 2, 3) becomes 6.
BoundingSphere TransformSphere(const BoundingSphere& local, const glm::mat4& world) {
    const float sx = glm::length(glm::vec3(world[0]));
    const float sy = glm::length(glm::vec3(world[1]));
    const float sz = glm::length(glm::vec3(world[2]));
    return {glm::vec3(world * glm::vec4(local.centre, 1.0f)), local.radius * std::max({sx, sy, sz})};
}

Frustum::Frustum(const glm::mat4& m) {
    const glm::vec4 r0 = glm::row(m, 0), r1 = glm::row(m, 1), r2 = glm::row(m, 2), r3 = glm::row(m, 3);
    // Each clip limit such as -w <= x becomes a plane, here r3 + r0, that is positive on the
    // inside.
    planes_ = {r3 + r0, r3 - r0, r3 + r1, r3 - r1, r3 + r2, r3 - r2};
    // Dividing by the normal's length makes the plane test a true distance, comparable with a
    // radius.
    for (glm::vec4& p : planes_) p /= glm::length(glm::vec3(p));
}

// Errs towards keeping: a sphere just outside a corner may pass, but one that touches the volume
// is not rejected.
bool Frustum::Intersects(const BoundingSphere& s) const {
    for (const glm::vec4& p : planes_) {
        if (glm::dot(glm::vec3(p), s.centre) + p.w < -s.radius) return false;
    }
    return true;
}

namespace {

// How strongly a light shines on the sphere's nearest point, for ranking only; 0 when out of reach.
float Reach(const RenderLight& light, const BoundingSphere& bounds) {
    const glm::vec3 toObject = bounds.centre - light.position;
    // Measured to the sphere's surface, and 0 when the light is inside it.
    const float distance = std::max(0.0f, glm::length(toObject) - bounds.radius);
    if (distance >= light.range) return 0.0f;
    // Skipped when the light is inside the sphere, where no direction rules it out; this also
    // keeps a zero vector from being normalised.
    if (light.type == LightType::Spot && glm::length(toObject) > bounds.radius) {
        // Outside the cone by more than the sphere's angular size: unlit.
        const float halfCone = glm::radians(light.spotAngle * 0.5f);
        const float toCentre = std::acos(
            std::clamp(glm::dot(glm::normalize(toObject), glm::normalize(light.direction)), -1.0f, 1.0f));
        const float sphereAngle = std::asin(std::min(1.0f, bounds.radius / glm::length(toObject)));
        if (toCentre - sphereAngle > halfCone) return 0.0f;
    }
    // Halfway through its range a light keeps a quarter of its strength.
    const float falloff = 1.0f - distance / light.range;
    return light.intensity * std::max({light.color.r, light.color.g, light.color.b}) * falloff * falloff;
}

}  // namespace

// Keeps a short list sorted strongest first and returns its length; directional lights are left
// out. With a limit of 2 and reaches 0.5, 0.9, 0.7, the list ends as 0.9, 0.7 and out receives 1,
// 2.
int SelectLights(std::span<const RenderLight> lights, const BoundingSphere& bounds, int layer, int maxLights,
                 std::span<int> out) {
    struct Candidate {
        float reach;
        int index;
    };
    // Frames carry few lights (tens at most), so a small local list is cheaper than a heap.
    Candidate chosen[16];
    const int limit = std::min({maxLights, static_cast<int>(out.size()), 16});
    int count = 0;
    for (int i = 0; i < static_cast<int>(lights.size()); ++i) {
        const RenderLight& light = lights[static_cast<std::size_t>(i)];
        if (light.type == LightType::Directional || !LayerInMask(light.cullingMask, layer)) continue;
        const float reach = Reach(light, bounds);
        if (reach <= 0.0f) continue;
        // A slot equal to the limit means the list is full; the light must then beat the weakest
        // entry, which it replaces.
        int slot = count < limit ? count++ : limit;
        if (slot == limit && (limit == 0 || chosen[limit - 1].reach >= reach)) continue;
        if (slot == limit) slot = limit - 1;
        // The strict comparison leaves equal lights in their input order.
        while (slot > 0 && chosen[slot - 1].reach < reach) {
            chosen[slot] = chosen[slot - 1];
            --slot;
        }
        chosen[slot] = {reach, i};
    }
    for (int i = 0; i < count; ++i) out[static_cast<std::size_t>(i)] = chosen[i].index;
    return count;
}

}  // namespace engine
