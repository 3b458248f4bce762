#pragma once
// A screen rectangle in pixels, origin at the bottom-left corner, y up (the same frame as
// mouse and touch positions).
#include <glm/common.hpp>
#include <glm/vec2.hpp>

namespace engine {

struct UiRect {
    glm::vec2 min{0.0f};
    glm::vec2 max{0.0f};

    glm::vec2 size() const { return max - min; }
    glm::vec2 center() const { return (min + max) * 0.5f; }
    // Half-open, so a point on an edge shared by two neighbours hits only one of them.
    bool Contains(glm::vec2 p) const { return p.x >= min.x && p.x < max.x && p.y >= min.y && p.y < max.y; }
    UiRect Offset(glm::vec2 by) const { return {min + by, max + by}; }
    // The overlap; empty (max <= min on an axis) when they do not meet.
    UiRect Intersect(const UiRect& o) const { return {glm::max(min, o.min), glm::min(max, o.max)}; }
    bool Empty() const { return max.x <= min.x || max.y <= min.y; }
    bool operator==(const UiRect&) const = default;
};

}  // namespace engine
