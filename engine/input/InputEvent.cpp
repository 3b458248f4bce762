/*
 * Turns input into small events and back, so that input can be stored and replayed. InputChanges
 * derives events from two snapshots of the state, ToJson and FromJson carry each one as a
 * four-element array, and ApplyInputEvent feeds it to Input through the same setters a backend
 * uses.
 */
#include "engine/input/InputEvent.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// One past TouchUp. FromJson refuses anything from here up, so a kind placed after TouchUp must
// move this bound.
constexpr int kKinds = static_cast<int>(InputEventKind::TouchUp) + 1;

// SetKey indexes its arrays unchecked, so a code read from data has to be tested first. Code 0 is
// refused too, which matches InputChanges starting at key 1.
bool KeyValid(int code) {
    return code > 0 && code < static_cast<int>(Key::Count);
}

}  // namespace

void ApplyInputEvent(const InputEvent& e) {
    switch (e.kind) {
        case InputEventKind::KeyDown:
        case InputEventKind::KeyUp:
            if (KeyValid(e.code)) Input::SetKey(static_cast<Key>(e.code), e.kind == InputEventKind::KeyDown);
            break;
        case InputEventKind::MouseMove:
            Input::AddMouseDelta(e.value);
            break;
        case InputEventKind::MouseAt:
            Input::SetMousePosition(e.value);
            break;
        case InputEventKind::ButtonDown:
            Input::SetMouseButton(e.code, true);
            break;
        case InputEventKind::ButtonUp:
            Input::SetMouseButton(e.code, false);
            break;
        case InputEventKind::TouchDown:
            Input::TouchDown(e.code, e.value);
            break;
        case InputEventKind::TouchMove:
            Input::TouchMove(e.code, e.value);
            break;
        case InputEventKind::TouchUp:
            Input::TouchUp(e.code, e.value);
            break;
    }
}

std::vector<InputEvent> InputChanges(const detail::InputState& before, const detail::InputState& after) {
    std::vector<InputEvent> events;
    for (int k = 1; k < static_cast<int>(Key::Count); ++k) {
        if (before.held[k] == after.held[k]) continue;
        events.push_back({after.held[k] ? InputEventKind::KeyDown : InputEventKind::KeyUp, k, {}});
    }
    for (int b = 0; b < kMouseButtons; ++b)
        if (before.buttons[b] != after.buttons[b]) events.push_back(InputEvent::Button(b, after.buttons[b]));
    if (after.mousePosition != before.mousePosition)
        events.push_back(InputEvent::MouseAt(after.mousePosition));
    // Motion accumulates within a frame, so the difference is what was added between the
    // snapshots: (3, 0) then (5, 1) gives (2, 1). Both must come from the same input frame, since
    // BeginFrame zeroes the total.
    const glm::vec2 moved = after.mouseDelta - before.mouseDelta;
    if (moved != glm::vec2(0.0f)) events.push_back(InputEvent::MouseMove(moved));
    for (const Touch& t : after.touches) {
        const auto known = std::find_if(before.touches.begin(), before.touches.end(),
                                        [&](const Touch& b) { return b.fingerId == t.fingerId; });
        const bool fresh = known == before.touches.end() || t.phase == TouchPhase::Began;
        // The down is placed where the finger landed, so replay rebuilds the delta: position 15
        // with delta 5 gives a down at 10, then a move or up to 15. For a touch already known, the
        // replayed down simply restarts its entry.
        if (fresh)
            events.push_back(
                InputEvent::Touch(InputEventKind::TouchDown, t.fingerId, t.position - t.deltaPosition));
        // TouchUp adds the last step to the delta itself, so an ended touch needs no separate
        // move.
        if (t.phase == TouchPhase::Ended) {
            events.push_back(InputEvent::Touch(InputEventKind::TouchUp, t.fingerId, t.position));
        } else if (t.position != (fresh ? t.position - t.deltaPosition : known->position)) {
            events.push_back(InputEvent::Touch(InputEventKind::TouchMove, t.fingerId, t.position));
        }
    }
    return events;
}

nlohmann::json ToJson(const InputEvent& e) {
    return nlohmann::json::array({static_cast<int>(e.kind), e.code, e.value.x, e.value.y});
}

bool FromJson(const nlohmann::json& j, InputEvent& e) {
    if (!j.is_array() || j.size() != 4 || !j[0].is_number_integer() || !j[1].is_number_integer() ||
        !j[2].is_number() || !j[3].is_number())
        return false;
    const auto kind = j[0].get<std::int64_t>();
    const auto code = j[1].get<std::int64_t>();
    const double x = j[2].get<double>(), y = j[3].get<double>();
    // Checked while still 64 bits wide: a kind of 4294967296 cast straight to int would typically
    // become 0 and pass as valid.
    if (kind < 0 || kind >= kKinds || code < -1000000 || code > 1000000) return false;
    if (!std::isfinite(x) || !std::isfinite(y) || std::abs(x) > 1e9 || std::abs(y) > 1e9) return false;
    // Written only after every check, so a refused array leaves the caller's event as it was.
    e = InputEvent{static_cast<InputEventKind>(kind),
                   static_cast<int>(code),
                   {static_cast<float>(x), static_cast<float>(y)}};
    return true;
}

}  // namespace engine
