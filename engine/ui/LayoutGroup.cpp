/*
 * Computes child rectangles in screen pixels for a grid and a vertical list, without writing to
 * the children. Both Arrange methods clear `out`, take the padding off the container, measure the
 * block of children as a whole, place it by childAlignment and then walk it from the top. Since y
 * grows upwards, the walk goes down by subtracting. Nothing is shrunk to fit: a block larger than
 * the inner area makes the free space negative and sticks out.
 */
#include "engine/ui/LayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/RectTransform.h"

namespace engine {

UiRect LayoutGroup::Inner(const UiRect& container, float scale) const {
    // The minimum corner is bottom left, so it takes the left and bottom padding (x, w); the
    // maximum corner takes right and top (y, z).
    return {container.min + glm::vec2(padding.x, padding.w) * scale,
            container.max - glm::vec2(padding.y, padding.z) * scale};
}

glm::vec2 LayoutGroup::AlignmentFractions() const {
    const int index = static_cast<int>(childAlignment);
    // LowerCenter is 7: 7 % 3 = 1 gives 0.5 across and 7 / 3 = 2 gives 1 down.
    return {static_cast<float>(index % 3) * 0.5f, static_cast<float>(index / 3) * 0.5f};
}

void GridLayoutGroup::Arrange(const UiRect& container, float scale,
                              const std::vector<const RectTransform*>& children,
                              std::vector<UiRect>& out) const {
    out.clear();
    if (children.empty()) return;
    const UiRect inner = Inner(container, scale);
    const glm::vec2 cell = cellSize * scale;
    const glm::vec2 gap = spacing * scale;
    int columns = constraintCount;
    if (columns <= 0) {
        // n cells have n - 1 gaps between them, so one gap is added to the width before dividing:
        // 320 wide with cells of 100 and gaps of 10 gives 330 / 110 = 3 columns. The lower bound
        // keeps the divisor above zero.
        const float fit = (inner.size().x + gap.x) / std::max(cell.x + gap.x, 1e-3f);
        columns = std::max(1, static_cast<int>(std::floor(fit)));
    }
    const int count = static_cast<int>(children.size());
    // A single row that is not full is measured by the cells it has, so it aligns as seen. In a
    // taller grid a short last row starts at the block's left edge.
    const int usedColumns = std::min(columns, count);
    // Rounds up: 7 children in 3 columns need 3 rows.
    const int rows = (count + columns - 1) / columns;
    const glm::vec2 block{usedColumns * cell.x + (usedColumns - 1) * gap.x,
                          rows * cell.y + (rows - 1) * gap.y};
    const glm::vec2 align = AlignmentFractions();
    const float left = inner.min.x + (inner.size().x - block.x) * align.x;
    const float top = inner.max.y - (inner.size().y - block.y) * align.y;
    for (int i = 0; i < count; ++i) {
        const float x = left + static_cast<float>(i % columns) * (cell.x + gap.x);
        const float y = top - static_cast<float>(i / columns) * (cell.y + gap.y);
        out.push_back({{x, y - cell.y}, {x + cell.x, y}});
    }
}

void VerticalLayoutGroup::Arrange(const UiRect& container, float scale,
                                  const std::vector<const RectTransform*>& children,
                                  std::vector<UiRect>& out) const {
    out.clear();
    if (children.empty()) return;
    const UiRect inner = Inner(container, scale);
    const float gap = spacing * scale;
    float blockHeight = gap * static_cast<float>(children.size() - 1);
    // A null child adds no height but keeps its gap, and below it still gets a rectangle, so `out`
    // matches `children` index for index.
    for (const RectTransform* child : children) blockHeight += child ? child->sizeDelta.y * scale : 0.0f;
    const glm::vec2 align = AlignmentFractions();
    float top = inner.max.y - (inner.size().y - blockHeight) * align.y;
    for (const RectTransform* child : children) {
        const float height = child ? child->sizeDelta.y * scale : 0.0f;
        const float width = childForceExpandWidth || !child ? inner.size().x : child->sizeDelta.x * scale;
        const float left = inner.min.x + (inner.size().x - width) * align.x;
        out.push_back({{left, top - height}, {left + width, top}});
        top -= height + gap;
    }
}

}  // namespace engine
