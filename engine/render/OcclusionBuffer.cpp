#include "engine/render/OcclusionBuffer.h"

#include <algorithm>
#include <cmath>

#include <glm/matrix.hpp>
#include <glm/vec4.hpp>

namespace engine {
namespace {

constexpr float kNothing = 2.0f;  // deeper than any depth in clip space
constexpr std::uint64_t kAllSamples = ~std::uint64_t{0};

// The unit cube's corners, bit 0 for x, bit 1 for y, bit 2 for z.
glm::vec3 CubeCorner(int i) {
    return {(i & 1) ? 0.5f : -0.5f, (i & 2) ? 0.5f : -0.5f, (i & 4) ? 0.5f : -0.5f};
}
// Its faces: the axis and side each looks out along, and its corners in order round it.
struct CubeFace {
    int axis;
    float side;
    int corners[4];
};
constexpr CubeFace kFaces[6] = {{2, -1, {0, 1, 3, 2}}, {2, 1, {4, 5, 7, 6}},  {1, -1, {0, 1, 5, 4}},
                                {1, 1, {2, 3, 7, 6}},  {0, -1, {0, 2, 6, 4}}, {0, 1, {1, 3, 7, 5}}};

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

// The samples of the pixel whose corner is (x, y) inside all four edges: bit 8 * row + column,
// each sample at the middle of its eighth of the pixel. Edges that hold the whole pixel are skipped.
std::uint64_t SamplesInside(const Affine (&edges)[4], float x, float y) {
    std::uint64_t inside = kAllSamples;
    for (const Affine& e : edges) {
        if (e.LeastOverPixel(x, y) >= 0.0f) continue;
        const float dx = e.a * 0.125f, dy = e.b * 0.125f;
        float rowStart = e.At(x + 0.0625f, y + 0.0625f);
        std::uint64_t bits = 0;
        for (int row = 0; row < 8; ++row, rowStart += dy) {
            for (int column = 0; column < 8; ++column) {
                const bool in = rowStart + dx * static_cast<float>(column) >= 0.0f;
                bits |= static_cast<std::uint64_t>(in) << (row * 8 + column);
            }
        }
        inside &= bits;
    }
    return inside;
}

}  // namespace

void OcclusionBuffer::Reset(const glm::mat4& viewProjection, const glm::vec3& eye) {
    viewProjection_ = viewProjection;
    eye_ = eye;
    empty_ = true;
    pixels_.fill({kNothing, -kNothing, 0});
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
    // Only the faces turned to the camera: the box is solid, so they cover all it hides. The
    // camera is outside (no corner is behind it), so in the box's own space it lies beyond the
    // planes of the faces it sees.
    const glm::vec3 eye = glm::vec3(glm::inverse(world) * glm::vec4(eye_, 1.0f));
    for (const CubeFace& face : kFaces) {
        if (eye[face.axis] * face.side <= 0.5f) continue;
        const int* c = face.corners;
        AddFace({corners[c[0]], corners[c[1]], corners[c[2]], corners[c[3]]});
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
            bool whole = true;
            bool missed = false;
            for (const Affine& e : edges) {
                whole = whole && e.LeastOverPixel(fx, fy) >= 0.0f;
                missed = missed || e.MostOverPixel(fx, fy) < 0.0f;
            }
            if (missed) continue;
            const std::uint64_t samples = whole ? kAllSamples : SamplesInside(edges, fx, fy);
            if (samples != 0) {
                Cover(pixels_[static_cast<std::size_t>(y * kWidth + x)], samples,
                      depth.MostOverPixel(fx, fy));
            }
        }
    }
}

// Two layers per pixel: what hides it whole already, and the samples gathered towards hiding it
// again, nearer. A face behind the whole layer adds nothing.
void OcclusionBuffer::Cover(Pixel& pixel, std::uint64_t samples, float depth) {
    if (depth >= pixel.hidden) return;
    if (samples == kAllSamples) {
        pixel.hidden = depth;
        return;
    }
    pixel.partSamples |= samples;
    pixel.partDepth = std::max(pixel.partDepth, depth);
    if (pixel.partSamples != kAllSamples) return;
    pixel.hidden = std::min(pixel.hidden, pixel.partDepth);
    pixel.partSamples = 0;
    pixel.partDepth = -kNothing;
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
            if (pixels_[static_cast<std::size_t>(y * kWidth + x)].hidden >= low.z) return true;
        }
    }
    return false;
}

}  // namespace engine
