#include "engine/render/OcclusionBuffer.h"

#include <algorithm>
#include <cmath>

#include <glm/vec4.hpp>

namespace engine {
namespace {

constexpr float kNothing = 2.0f;  // deeper than any depth in clip space

// The unit cube's corners, bit 0 for x, bit 1 for y, bit 2 for z, and its faces as corner quads.
glm::vec3 CubeCorner(int i) {
    return {(i & 1) ? 0.5f : -0.5f, (i & 2) ? 0.5f : -0.5f, (i & 4) ? 0.5f : -0.5f};
}
constexpr int kFaces[6][4] = {{0, 1, 3, 2}, {4, 5, 7, 6}, {0, 1, 5, 4}, {2, 3, 7, 6}, {0, 2, 6, 4}, {1, 3, 7, 5}};

// An affine function of the buffer's pixel coordinates: a * x + b * y + c.
struct Affine {
    float a = 0.0f, b = 0.0f, c = 0.0f;
    float At(float x, float y) const { return a * x + b * y + c; }
    // The least and the greatest value over the pixel whose corner is (x, y).
    float LeastOverPixel(float x, float y) const { return At(x, y) + std::min(a, 0.0f) + std::min(b, 0.0f); }
    float MostOverPixel(float x, float y) const { return At(x, y) + std::max(a, 0.0f) + std::max(b, 0.0f); }
};

// Positive inside a triangle wound either way once `sign` is its winding's.
Affine Edge(const glm::vec3& from, const glm::vec3& to, float sign) {
    const float a = -(to.y - from.y) * sign;
    const float b = (to.x - from.x) * sign;
    return {a, b, -(a * from.x + b * from.y)};
}

}  // namespace

void OcclusionBuffer::Reset(const glm::mat4& viewProjection) {
    viewProjection_ = viewProjection;
    empty_ = true;
    depth_.fill(kNothing);
}

bool OcclusionBuffer::Project(const glm::vec3& world, glm::vec3& out) const {
    const glm::vec4 clip = viewProjection_ * glm::vec4(world, 1.0f);
    if (!(clip.w > 1e-6f) || clip.z < -clip.w) return false;
    const glm::vec3 ndc = glm::vec3(clip) / clip.w;
    out = {(ndc.x + 1.0f) * 0.5f * kWidth, (ndc.y + 1.0f) * 0.5f * kHeight, ndc.z};
    return true;
}

void OcclusionBuffer::AddBox(const glm::mat4& world) {
    glm::vec3 corners[8];
    for (int i = 0; i < 8; ++i) {
        if (!Project(glm::vec3(world * glm::vec4(CubeCorner(i), 1.0f)), corners[i])) return;
    }
    // Back faces too: where they show through nothing nearer, the front faces cover the same pixels
    // nearer, and the nearest depth is what is kept.
    for (const auto& face : kFaces) {
        AddFace({corners[face[0]], corners[face[1]], corners[face[2]], corners[face[3]]});
    }
    empty_ = false;
}

void OcclusionBuffer::AddFace(const std::array<glm::vec3, 4>& c) {
    // Whole faces, not their two triangles: a pixel the diagonal crosses lies whole in neither.
    float area = 0.0f;  // twice the signed area (shoelace)
    for (int i = 0; i < 4; ++i) area += c[i].x * c[(i + 1) % 4].y - c[(i + 1) % 4].x * c[i].y;
    if (std::abs(area) < 1e-6f) return;  // edge on: covers no pixel whole
    const float sign = area > 0.0f ? 1.0f : -1.0f;
    Affine edges[4];
    for (int i = 0; i < 4; ++i) edges[i] = Edge(c[i], c[(i + 1) % 4], sign);
    // The face is flat, and depth after projection is affine on screen over a flat face: its plane
    // through three corners (the two edges from the corner with the larger spread).
    const glm::vec3& p = c[0];
    const glm::vec3 u = c[1] - p, v = c[3] - p;
    const float det = u.x * v.y - u.y * v.x;
    if (std::abs(det) < 1e-6f) return;
    Affine depth;
    depth.a = (u.z * v.y - v.z * u.y) / det;
    depth.b = (u.x * v.z - v.x * u.z) / det;
    depth.c = p.z - depth.a * p.x - depth.b * p.y;

    float lowX = c[0].x, highX = c[0].x, lowY = c[0].y, highY = c[0].y;
    for (const glm::vec3& corner : c) {
        lowX = std::min(lowX, corner.x);
        highX = std::max(highX, corner.x);
        lowY = std::min(lowY, corner.y);
        highY = std::max(highY, corner.y);
    }
    const int x0 = std::max(0, static_cast<int>(std::floor(lowX)));
    const int y0 = std::max(0, static_cast<int>(std::floor(lowY)));
    const int x1 = std::min(kWidth, static_cast<int>(std::ceil(highX)));
    const int y1 = std::min(kHeight, static_cast<int>(std::ceil(highY)));
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            const auto fx = static_cast<float>(x), fy = static_cast<float>(y);
            const bool whole = std::all_of(std::begin(edges), std::end(edges),
                                           [&](const Affine& e) { return e.LeastOverPixel(fx, fy) >= 0.0f; });
            if (!whole) continue;
            float& kept = depth_[static_cast<std::size_t>(y * kWidth + x)];
            kept = std::min(kept, depth.MostOverPixel(fx, fy));
        }
    }
}

bool OcclusionBuffer::MayShow(const BoundingSphere& sphere) const {
    if (empty_) return true;
    // The sphere's enclosing cube: its projection holds the sphere's, and its nearest corner is no
    // farther than the sphere's nearest point.
    glm::vec3 low{1e30f}, high{-1e30f};
    for (int i = 0; i < 8; ++i) {
        glm::vec3 corner;
        if (!Project(sphere.centre + 2.0f * sphere.radius * CubeCorner(i), corner)) return true;
        low = glm::min(low, corner);
        high = glm::max(high, corner);
    }
    const int x0 = std::max(0, static_cast<int>(std::floor(low.x)));
    const int y0 = std::max(0, static_cast<int>(std::floor(low.y)));
    const int x1 = std::min(kWidth, static_cast<int>(std::ceil(high.x)));
    const int y1 = std::min(kHeight, static_cast<int>(std::ceil(high.y)));
    if (x0 >= x1 || y0 >= y1) return true;  // off the picture: not this buffer's to judge
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            if (depth_[static_cast<std::size_t>(y * kWidth + x)] >= low.z) return true;
        }
    }
    return false;
}

}  // namespace engine
