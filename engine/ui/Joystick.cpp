/*
 * Follows a single pointer from press to release and turns its position into a direction of at
 * most length 1. Press and drag both go through Steer, which measures the finger against a freshly
 * resolved base rectangle, moves a dynamic base if needed and places the knob. Positions are
 * handled in screen pixels and divided by the canvas scale when written to anchoredPosition.
 */
#include "engine/ui/Joystick.h"

#include <glm/geometric.hpp>

#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutMirror.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Joystick::Start() {
    if (kind_ == Kind::Dynamic) ShowBase(false);
}

void Joystick::Release() {
    pointer_.reset();
    direction_ = glm::vec2(0.0f);
    if (RectTransform* knob = handle.get()) knob->anchoredPosition = glm::vec2(0.0f);
    if (kind_ == Kind::Dynamic) ShowBase(false);
}

void Joystick::OnPointerDown(const PointerEvent& event) {
    if (pointer_) return;
    pointer_ = event.pointerId;
    if (onDragFlag) onDragFlag(false);
    if (kind_ == Kind::Dynamic) {
        if (RectTransform* base = background.get()) {
            const float scale = CanvasScale();
            // Shifts the base by the gap between finger and centre, so the result doesn't depend
            // on its anchors or pivot. A finger 30 pixels right at scale 2 adds 15 units.
            base->anchoredPosition += Designed(event.position - BaseRect(scale).center()) / scale;
        }
        ShowBase(true);
    }
    Steer(event.position);
}

void Joystick::OnDrag(const PointerEvent& event) {
    // An empty pointer_ compares unequal to every id, so drags after Release are dropped too.
    if (pointer_ != event.pointerId) return;
    Steer(event.position);
    if (onDragFlag) onDragFlag(true);
}

void Joystick::OnPointerUp(const PointerEvent& event) {
    if (pointer_ != event.pointerId) return;
    // Released before the callback, which therefore already sees a zero direction.
    Release();
    if (onDragFlag) onDragFlag(false);
}

void Joystick::Steer(glm::vec2 screenPoint) {
    const float scale = CanvasScale();
    UiRect base = BaseRect(scale);
    const float radius = base.size().x * 0.5f * handleRange;
    // A base without width, or a zero handleRange, would make the division below meaningless.
    if (radius <= 0.0f) {
        direction_ = glm::vec2(0.0f);
        return;
    }
    glm::vec2 offset = (screenPoint - base.center()) / radius;
    float length = glm::length(offset);
    if (kind_ == Kind::Dynamic && length > moveThreshold && background) {
        // With radius 100 and threshold 1, a finger 150 pixels away has length 1.5: the base
        // follows by 50 pixels and the new length is 1.
        const glm::vec2 follow = offset / length * (length - moveThreshold) * radius;
        background->anchoredPosition += Designed(follow) / scale;
        // `base` is a copy taken before the move, so the shift is added by hand.
        offset = (screenPoint - (base.center() + follow)) / radius;
        length = glm::length(offset);
    }
    if (length > 1.0f) offset /= length;
    if (length < deadZone) offset = glm::vec2(0.0f);
    direction_ = offset;
    if (RectTransform* knob = handle.get()) knob->anchoredPosition = Designed(offset * radius) / scale;
}

void Joystick::ShowBase(bool shown) {
    RectTransform* base = background.get();
    // A base that is the joystick's own object would switch the joystick off with it.
    if (base && &base->gameObject() != &gameObject()) base->gameObject().SetActive(shown);
}

UiRect Joystick::BaseRect(float scale) const {
    const RectTransform* own = gameObject().GetComponent<RectTransform>();
    const RectTransform* base = background.get();
    if (!base) return own ? own->screenRect() : UiRect{};
    const Transform* parent = base->transform().parent();
    const RectTransform* parentRect = parent ? parent->gameObject().GetComponent<RectTransform>() : nullptr;
    // The joystick's own rectangle stands in when the base's parent has none.
    if (!parentRect) parentRect = own;
    const UiRect parentArea = parentRect ? parentRect->screenRect() : UiRect{};
    const UiRect designed = base->Resolve(parentArea, scale);
    return Mirrored() ? MirroredWithin(designed, parentArea) : designed;
}

bool Joystick::Mirrored() const {
    const RectTransform* own = gameObject().GetComponent<RectTransform>();
    return own && own->mirrored();
}

glm::vec2 Joystick::Designed(glm::vec2 screenOffset) const {
    return Mirrored() ? glm::vec2(-screenOffset.x, screenOffset.y) : screenOffset;
}

float Joystick::CanvasScale() const {
    const Canvas* canvas = gameObject().GetComponentInParent<Canvas>();
    return canvas ? canvas->scaleFactor() : 1.0f;
}

}  // namespace engine
