#pragma once
// Containers that place their active children themselves, ignoring the children's anchors
// and offsets: a grid of equal cells (a backpack grid) and a vertical list (achievements,
// item lists). Sizes, spacing and padding are canvas units.
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/scene/Component.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiRect.h"

namespace engine {

class RectTransform;

class LayoutGroup : public Component {
public:
    glm::vec4 padding{0.0f};  // left, right, top, bottom
    // Where the block of children sits when it is smaller than the container.
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    // One rectangle per child, in order, inside `container` (pixels) at `scale` pixels per
    // unit. A child without a RectTransform is passed as nullptr.
    virtual void Arrange(const UiRect& container, float scale,
                         const std::vector<const RectTransform*>& children,
                         std::vector<UiRect>& out) const = 0;

protected:
    UiRect Inner(const UiRect& container, float scale) const;
    // Fractions (0 left/top .. 1 right/bottom) of the free space left before the block.
    glm::vec2 AlignmentFractions() const;
};

// Rows of equal cells filled left to right, top to bottom.
class GridLayoutGroup : public LayoutGroup {
public:
    glm::vec2 cellSize{100.0f};
    glm::vec2 spacing{0.0f};
    int constraintCount = 0;  // columns; 0 fits as many as the width allows

    void Arrange(const UiRect& container, float scale, const std::vector<const RectTransform*>& children,
                 std::vector<UiRect>& out) const override;
};

// Children stacked top to bottom, each as tall as its sizeDelta.y.
class VerticalLayoutGroup : public LayoutGroup {
public:
    float spacing = 0.0f;
    // Each child as wide as the container; otherwise as wide as its sizeDelta.x.
    bool childForceExpandWidth = true;

    void Arrange(const UiRect& container, float scale, const std::vector<const RectTransform*>& children,
                 std::vector<UiRect>& out) const override;
};

}  // namespace engine
