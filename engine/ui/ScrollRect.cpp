#include "engine/ui/ScrollRect.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

// The lowest edge of any laid-out row below `content`, in screen pixels.
float LowestEdge(const RectTransform& content) {
    float lowest = content.screenRect().min.y;
    for (Transform* child : content.transform().children()) {
        const GameObject& row = child->gameObject();
        const auto* rt = row.activeInHierarchy() ? row.GetComponent<RectTransform>() : nullptr;
        if (rt) lowest = std::min(lowest, rt->screenRect().min.y);
    }
    return lowest;
}

}  // namespace

float ScrollRect::PixelsPerUnit() const {
    for (const Transform* t = &transform(); t; t = t->parent()) {
        if (const auto* canvas = t->gameObject().GetComponent<Canvas>())
            return std::max(canvas->scaleFactor(), 1e-3f);
    }
    return 1.0f;
}

float ScrollRect::maxOffset() const {
    const auto* viewport = gameObject().GetComponent<RectTransform>();
    const RectTransform* rows = content.get();
    if (!viewport || !rows) return 0.0f;
    // The content's own bottom moves with the offset; measure the rows from the viewport's bottom.
    const float below = viewport->screenRect().min.y - (LowestEdge(*rows) - offset_ * PixelsPerUnit());
    return std::max(0.0f, below / PixelsPerUnit());
}

void ScrollRect::SetOffset(float units) {
    offset_ = std::clamp(units, 0.0f, maxOffset());
    if (RectTransform* rows = content.get()) rows->anchoredPosition.y = offset_;
}

void ScrollRect::OnDrag(const PointerEvent& event) {
    SetOffset(offset_ + event.delta.y / PixelsPerUnit());
}

void ScrollRect::Update() {
    const float notches = Input::mouseWheel();
    const auto* viewport = gameObject().GetComponent<RectTransform>();
    if (notches == 0.0f || !viewport || !viewport->screenRect().Contains(Input::mousePosition())) return;
    // Wheel away from the user shows the rows above.
    SetOffset(offset_ - notches * scrollSensitivity);
}

}  // namespace engine
