/*
 * Turns presses and drags on the track into a stepped value and shows that value by moving the
 * fill's anchors. Both pointer events take the same path, from pointer position to fraction of the
 * track to SetValue, which also places the fill. Code may call SetValue directly, and then no
 * callback runs.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Slider::SetValue(float value) {
    const float low = std::min(minValue, maxValue);
    const float high = std::max(minValue, maxValue);
    value = std::clamp(value, low, high);
    // Rounds to the nearest step, then caps at the upper end: with 0 to 100 in steps of 40, 100
    // rounds up to 120 and is cut back to 100.
    if (step > 0.0f) value = std::min(high, low + std::round((value - low) / step) * step);
    value_ = value;
    PlaceFill();
}

SliderDirection Slider::screenDirection() const {
    const auto* own = gameObject().GetComponent<RectTransform>();
    if (!own || !own->mirrored()) return direction;
    return direction == SliderDirection::LeftToRight ? SliderDirection::RightToLeft
                                                     : SliderDirection::LeftToRight;
}

void Slider::OnPointerDown(const PointerEvent& event) {
    FollowPointer(event.position);
}

void Slider::OnDrag(const PointerEvent& event) {
    FollowPointer(event.position);
}

void Slider::FollowPointer(glm::vec2 position) {
    const auto* own = gameObject().GetComponent<RectTransform>();
    if (!interactable || !own) return;
    const UiRect& track = own->screenRect();
    if (track.size().x <= 0.0f) return;
    float along = std::clamp((position.x - track.min.x) / track.size().x, 0.0f, 1.0f);
    if (screenDirection() == SliderDirection::RightToLeft) along = 1.0f - along;
    const float before = value_;
    // On a track from x 100 to 300, a pointer at 150 gives 0.25, or 0.75 when the value grows
    // leftwards.
    SetValue(minValue + along * (maxValue - minValue));
    if (value_ != before && onValueChanged) onValueChanged(value_);
}

void Slider::PlaceFill() {
    RectTransform* bar = fill.get();
    if (!bar) return;
    const float span = maxValue - minValue;
    const float filled = span != 0.0f ? (value_ - minValue) / span : 0.0f;
    // Anchored by design; a mirrored layout reflects the fill with the rest of the slider.
    const bool fromLeft = direction == SliderDirection::LeftToRight;
    bar->anchorMin.x = fromLeft ? 0.0f : 1.0f - filled;
    bar->anchorMax.x = fromLeft ? filled : 1.0f;
}

}  // namespace engine
