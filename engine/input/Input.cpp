/*
 * Keeps the one input state that a backend writes and behaviours read. BeginFrame comes before a
 * frame's new events: it clears edges and deltas, while held buttons, stick values and live
 * touches carry over. The setters then accumulate, so several events between two frames merge into
 * one view.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <cmath>

namespace engine {

void Input::BeginFrame() {
    state_.pressed = {};
    state_.released = {};
    state_.buttonPressed = {};
    state_.buttonReleased = {};
    state_.padPressed = {};
    state_.padReleased = {};
    state_.mouseDelta = glm::vec2(0.0f);
    state_.mouseWheel = 0.0f;
    auto& touches = state_.touches;
    // An ended touch stays listed until here, so readers get one frame in which to see its
    // release.
    touches.erase(std::remove_if(touches.begin(), touches.end(),
                                 [](const Touch& t) { return t.phase == TouchPhase::Ended; }),
                  touches.end());
    for (Touch& t : touches) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = glm::vec2(0.0f);
    }
}

void Input::AddMouseDelta(glm::vec2 delta) {
    state_.mouseDelta += delta;
    if (delta != glm::vec2(0.0f)) state_.lastDevice = InputDevice::KeyboardMouse;
}

void Input::SetPadButton(PadButton button, bool down) {
    if (button == PadButton::None || button == PadButton::Count) return;
    SetHeld(state_.pad[Index(button)], down, state_.padPressed[Index(button)],
            state_.padReleased[Index(button)]);
    state_.lastDevice = InputDevice::Pad;
}

void Input::SetPadAxis(PadAxis axis, float value) {
    if (axis == PadAxis::Count) return;
    // The finite test comes first because clamp would let NaN through.
    const float v = std::isfinite(value) ? std::clamp(value, -1.0f, 1.0f) : 0.0f;
    state_.padAxes[static_cast<std::size_t>(axis)] = v;
    // Sticks drift a little at rest; only a real push says the player picked the pad up.
    if (std::abs(v) > 0.5f) state_.lastDevice = InputDevice::Pad;
}

void Input::SetPadsConnected(int count) {
    state_.padsConnected = std::max(count, 0);
    if (state_.padsConnected > 0) return;
    for (std::size_t i = 0; i < state_.pad.size(); ++i) {
        // Going through SetHeld leaves a release edge for each button that was down, so code
        // waiting for GetPadButtonUp is not left hanging.
        SetHeld(state_.pad[i], false, state_.padPressed[i], state_.padReleased[i]);
    }
    state_.padAxes = {};
}

Touch* Input::FindTouch(int fingerId) {
    for (Touch& t : state_.touches) {
        if (t.fingerId == fingerId) return &t;
    }
    return nullptr;
}

void Input::TouchDown(int fingerId, glm::vec2 position) {
    // Reusing the entry keeps one touch per finger id, even when the finger lands again before its
    // ended touch is cleared.
    if (Touch* existing = FindTouch(fingerId)) {
        *existing = Touch{fingerId, position, glm::vec2(0.0f), TouchPhase::Began};
        return;
    }
    state_.touches.push_back(Touch{fingerId, position, glm::vec2(0.0f), TouchPhase::Began});
}

void Input::TouchMove(int fingerId, glm::vec2 position) {
    Touch* t = FindTouch(fingerId);
    if (!t) return;
    // Steps add up: moves from 10 to 13 to 18 within a frame give 8.
    t->deltaPosition += position - t->position;
    t->position = position;
    // A touch that lands and moves before the frame still reads as Began.
    if (t->phase != TouchPhase::Began) t->phase = TouchPhase::Moved;
}

void Input::TouchUp(int fingerId, glm::vec2 position) {
    Touch* t = FindTouch(fingerId);
    if (!t) return;
    t->deltaPosition += position - t->position;
    t->position = position;
    t->phase = TouchPhase::Ended;
}

void Input::Reset() {
    state_ = detail::InputState{};
}

}  // namespace engine
