// Turns this frame's mouse and touches into pointer events for the UI.
#include <algorithm>

#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiSystem.h"

namespace engine {

namespace {

// Gives null for an empty reference, an inactive or disabled component, or one that takes no
// pointer events. The events look their handler up through this at the time they are sent, because
// an earlier handler may have switched it off.
PointerHandler* AsHandler(const Ref<Component>& ref) {
    Component* component = ref.get();
    if (!component || !component->isActiveAndEnabled()) return nullptr;
    return dynamic_cast<PointerHandler*>(component);
}

}  // namespace

void UiSystem::ProcessInput() {
    LayOut();
    // A locked cursor steers the camera; it must not press whatever lies under it.
    if (!Input::cursorLocked()) ProcessMouse();
    ProcessTouches();
    ProcessPad();
}

void UiSystem::ProcessMouse() {
    const glm::vec2 position = Input::mousePosition();
    const bool pressed = Input::GetMouseButtonDown(0);
    const bool released = Input::GetMouseButtonUp(0);
    const bool held = Input::GetMouseButton(0);
    // Both edges in one frame: a click that came and went between frames (released last), or a
    // release and a new press (held again).
    if (released && held) PointerUp(kMousePointerId, position);
    if (pressed) {
        PointerDown(kMousePointerId, position);
    } else if (held && position != lastMousePosition_) {
        PointerDrag(kMousePointerId, position);
    }
    if (released && !held) PointerUp(kMousePointerId, position);
    lastMousePosition_ = position;
}

void UiSystem::ProcessTouches() {
    // Handlers may change the input model (tests, code releases); walk a copy.
    const std::vector<Touch> touches = Input::touches();
    for (const Touch& touch : touches) {
        switch (touch.phase) {
            case TouchPhase::Began:
                // A finger id that begins again while its old press is still recorded has that
                // press closed first, which keeps one record per id.
                if (FindPress(touch.fingerId)) PointerUp(touch.fingerId, touch.position);
                PointerDown(touch.fingerId, touch.position);
                break;
            case TouchPhase::Moved:
                PointerDrag(touch.fingerId, touch.position);
                break;
            case TouchPhase::Ended:
                // A tap that began and ended between two frames is still a tap.
                if (!FindPress(touch.fingerId))
                    PointerDown(touch.fingerId, touch.position - touch.deltaPosition);
                // After such a late press this reports the frame's movement as a drag. Without
                // movement PointerDrag sends nothing.
                PointerDrag(touch.fingerId, touch.position);
                PointerUp(touch.fingerId, touch.position);
                break;
            case TouchPhase::Stationary:
                break;
        }
    }
}

// The result points into presses_, so it must not be used after a press is added or erased.
UiSystem::Press* UiSystem::FindPress(int pointerId) {
    auto it = std::find_if(presses_.begin(), presses_.end(),
                           [&](const Press& p) { return p.pointerId == pointerId; });
    return it == presses_.end() ? nullptr : &*it;
}

// Searches the object itself and then its ancestors; within one object the first enabled handler
// in component order wins. A disabled handler is passed over, so the press can reach one higher
// up.
Component* UiSystem::HandlerFor(GameObject& object) {
    for (Transform* t = &object.transform(); t; t = t->parent()) {
        for (const auto& component : t->gameObject().components()) {
            if (component->isActiveAndEnabled() && dynamic_cast<PointerHandler*>(component.get())) {
                return component.get();
            }
        }
    }
    return nullptr;
}

void UiSystem::PointerDown(int pointerId, glm::vec2 position) {
    Graphic* hit = Raycast(position);
    Component* handler = hit ? HandlerFor(hit->gameObject()) : nullptr;
    // Recorded even when nothing was hit. Otherwise the end of a touch that began on empty screen
    // would look like an unseen tap and be pressed a second time.
    presses_.push_back(Press{pointerId, Ref<Component>(handler), position, position});
    if (PointerHandler* target = AsHandler(Ref<Component>(handler))) {
        target->OnPointerDown(PointerEvent{pointerId, position, position, glm::vec2(0.0f)});
    }
}

void UiSystem::PointerDrag(int pointerId, glm::vec2 position) {
    Press* press = FindPress(pointerId);
    if (!press || press->lastPosition == position) return;
    const PointerEvent event{pointerId, position, press->pressPosition, position - press->lastPosition};
    // Updated before the call, as OnDrag may lead to changes in presses_ and leave `press`
    // dangling. A press at x 10 dragged to 15 and then 25 reports deltas of 5 and 10, with
    // pressPosition still 10.
    press->lastPosition = position;
    if (PointerHandler* target = AsHandler(press->handler)) target->OnDrag(event);
}

void UiSystem::PointerUp(int pointerId, glm::vec2 position) {
    Press* found = FindPress(pointerId);
    if (!found) return;
    // Copied because the record is erased next, before any handler runs; handlers thus find the
    // press already gone.
    const Press press = *found;
    std::erase_if(presses_, [&](const Press& p) { return p.pointerId == pointerId; });
    PointerHandler* target = AsHandler(press.handler);
    if (!target) return;
    const PointerEvent event{pointerId, position, press.pressPosition, position - press.lastPosition};
    target->OnPointerUp(event);
    // A click needs the release over the same control the press went to.
    Graphic* hit = Raycast(position);
    // The hit test runs after OnPointerUp, so it sees what that handler changed, and the handler
    // is checked again in case it disabled itself. Comparing handlers rather than graphics lets a
    // press on a label and a release on the image around it count as a click when both lead to the
    // same handler.
    if (hit && HandlerFor(hit->gameObject()) == press.handler.get() && AsHandler(press.handler)) {
        target->OnPointerClick(event);
    }
}

}  // namespace engine
