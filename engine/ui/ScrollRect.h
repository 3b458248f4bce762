#pragma once
// A vertical scrolling list: a viewport that clips what lies outside it (RectMask2D) and a
// ScrollRect that moves its content up and down. Drag with the mouse or a finger anywhere
// on the viewport (rows without a handler of their own pass the press to it); the wheel
// scrolls while the mouse is over it. The content keeps the viewport's top when it is not
// scrolled; it never moves past its first or last row.
//
// Template data: a viewport with RectTransform, Image (the press area), RectMask2D and
// ScrollRect {"content": {"ref": "Viewport/Content"}}; the content holds the rows (a
// VerticalLayoutGroup stacks them).
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/ui/PointerEvents.h"

namespace engine {

class RectTransform;

// Graphics below it draw and take presses only inside its rectangle.
class RectMask2D : public Component {};

class ScrollRect : public Behaviour, public PointerHandler {
public:
    Ref<RectTransform> content;
    float scrollSensitivity = 40.0f;  // canvas units per wheel notch

    // Canvas units the content is moved up by: 0 shows the first row, maxOffset() the last.
    float offset() const { return offset_; }
    // How far the rows reach below the viewport, in canvas units, as of the last layout.
    float maxOffset() const;
    void SetOffset(float units);

    void OnDrag(const PointerEvent& event) override;

protected:
    void Update() override;

private:
    float PixelsPerUnit() const;

    float offset_ = 0.0f;
};

}  // namespace engine
