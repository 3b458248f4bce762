#pragma once
// A coarse depth picture of the large solid boxes a camera sees (walls, floors, cupboards), drawn on
// the CPU before anything goes to the GPU, so that what lies wholly behind them is never sent: on a
// software rasteriser a hidden thing still costs its triangles, its depth tests and its draw.
// Each pixel holds 8 x 8 samples, so boxes that meet inside a pixel (the boards of a floor, the
// pieces of a wall) hide it together. A pixel counts as hidden only once every sample is covered,
// and then at the farthest depth any of the covering faces has in that pixel; a thing is left out
// only when every pixel it may touch is hidden in front of its nearest point. Plain maths, no GPU.
#include <array>
#include <cstdint>

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

#include "engine/render/Culling.h"

namespace engine {

class OcclusionBuffer {
public:
    static constexpr int kWidth = 96;
    static constexpr int kHeight = 54;

    // Starts an empty picture seen from `eye` (world space) through `viewProjection` (OpenGL clip
    // space, depth -1..1).
    void Reset(const glm::mat4& viewProjection, const glm::vec3& eye);
    // Adds the unit cube (-0.5..0.5 on each axis) carried into the world by `world`. A box that
    // reaches behind the near plane is left out: seen from inside or cut open, it hides nothing.
    void AddBox(const glm::mat4& world);
    // False only when the whole sphere is behind the boxes added so far.
    bool MayShow(const BoundingSphere& sphere) const;

private:
    struct Pixel {
        float hidden;               // nearer than this, every sample is covered; above 1: not yet
        float partDepth;            // the farthest of the faces covering `partSamples`
        std::uint64_t partSamples;  // samples covered by faces not yet counted in `hidden`
    };
    // A face's corners in order round it, in buffer pixels (x, y) with their depth (z, -1..1).
    void AddFace(const std::array<glm::vec3, 4>& corners);
    static void Cover(Pixel& pixel, std::uint64_t samples, float depth);
    // Into buffer pixels and depth; false when the point is behind the near plane.
    bool Project(const glm::vec3& world, glm::vec3& out) const;

    glm::mat4 viewProjection_{1.0f};
    glm::vec3 eye_{0.0f};
    bool empty_ = true;
    std::array<Pixel, kWidth * kHeight> pixels_{};
};

}  // namespace engine
