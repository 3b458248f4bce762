#pragma once
// A horizontal slider: a track that takes presses and drags, and a fill over the part of the track
// up to the value. Pressing the track jumps to that spot; dragging follows the pointer. In a
// mirrored layout (see LayoutMirror.h) the slider grows the other way on screen.
//
// Template data: an object with a RectTransform, a raycast-target Image (the track) and
// {"type": "Slider", "fields": {"fill": {"ref": "Fill"}, "minValue": 0, "maxValue": 100, "step": 10}};
// the fill is a child whose anchors the slider sets (its offsets are kept).
#include <functional>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/PointerEvents.h"

namespace engine {

class RectTransform;

// Which end of the track holds the smallest value, as designed, before any mirroring.
enum class SliderDirection { LeftToRight, RightToLeft };

class Slider : public Component, public PointerHandler {
public:
    Ref<RectTransform> fill;
    float minValue = 0.0f;
    float maxValue = 1.0f;
    float step = 0.0f;  // above 0: values are minValue plus whole steps
    SliderDirection direction = SliderDirection::LeftToRight;
    bool interactable = true;
    // Called with the new value when the player moves the slider (not when code sets it).
    std::function<void(float)> onValueChanged;

    // minValue until the first SetValue or move.
    float value() const { return value_ < minValue ? minValue : value_; }
    // Clamped to the range and snapped to the step; places the fill.
    void SetValue(float value);
    // The way the value grows on screen as of the last layout: `direction`, reversed when mirrored.
    SliderDirection screenDirection() const;

    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;

private:
    void FollowPointer(glm::vec2 position);
    void PlaceFill();

    float value_ = 0.0f;
};

}  // namespace engine
