/*
 * Computes a rectangle in pixels from the parent's rectangle and this object's fields, storing
 * nothing.
 */
#include "engine/ui/RectTransform.h"

namespace engine {

// The pivot can stay as it is: with zero offset and sizeDelta it cancels out in Resolve.
void RectTransform::SetFill() {
    anchorMin = glm::vec2(0.0f);
    anchorMax = glm::vec2(1.0f);
    anchoredPosition = glm::vec2(0.0f);
    sizeDelta = glm::vec2(0.0f);
}

UiRect RectTransform::Resolve(const UiRect& parent, float scale) const {
    const glm::vec2 parentSize = parent.size();
    const glm::vec2 anchorLow = parent.min + parentSize * anchorMin;
    const glm::vec2 anchorHigh = parent.min + parentSize * anchorMax;
    const glm::vec2 size = anchorHigh - anchorLow + sizeDelta * scale;
    const glm::vec2 pivotAt = anchorLow + (anchorHigh - anchorLow) * pivot + anchoredPosition * scale;
    // Parent 0 to 800, anchors and pivot 0.5, sizeDelta 100, scale 2: size 200, pivot at 400, so
    // 300 to 500.
    const glm::vec2 min = pivotAt - size * pivot;
    return {min, min + size};
}

}  // namespace engine
