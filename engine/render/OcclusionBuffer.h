#pragma once
// A coarse depth picture of the large solid boxes a camera sees (walls, floors, cupboards), drawn on
// the CPU before anything goes to the GPU, so that what lies wholly behind them is never sent: on a
// software rasteriser a hidden thing still costs its triangles, its depth tests and its draw.
// Conservative: a pixel counts as hidden only where a box covers all of it, at the farthest depth
// the box has there, and a thing is left out only when every pixel it may touch is hidden in front
// of its nearest point. Plain maths, no GPU.
#include <array>

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

#include "engine/render/Culling.h"

namespace engine {

class OcclusionBuffer {
public:
    static constexpr int kWidth = 96;
    static constexpr int kHeight = 54;

    // Starts an empty picture seen through `viewProjection` (OpenGL clip space, depth -1..1).
    void Reset(const glm::mat4& viewProjection);
    // Adds the unit cube (-0.5..0.5 on each axis) carried into the world by `world`. A box that
    // reaches behind the near plane is left out: seen from inside or cut open, it hides nothing.
    void AddBox(const glm::mat4& world);
    // False only when the whole sphere is behind the boxes added so far.
    bool MayShow(const BoundingSphere& sphere) const;

private:
    // A face's corners in order round it, in buffer pixels (x, y) with their depth (z, -1..1).
    void AddFace(const std::array<glm::vec3, 4>& corners);
    // Into buffer pixels and depth; false when the point is behind the near plane.
    bool Project(const glm::vec3& world, glm::vec3& out) const;

    glm::mat4 viewProjection_{1.0f};
    bool empty_ = true;
    // Per pixel, the nearest of the covering boxes' farthest depths there; above 1 where none covers it.
    std::array<float, kWidth * kHeight> depth_{};
};

}  // namespace engine
