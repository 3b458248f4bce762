#pragma once
// One change to the input model, as a bot or a recording feeds it between frames. Applying the
// same events before the same frames reproduces a run exactly.
#include <vector>

#include <glm/vec2.hpp>
#include <nlohmann/json.hpp>

#include "engine/input/Input.h"
#include "engine/input/Key.h"

namespace engine {

enum class InputEventKind {
    KeyDown,
    KeyUp,
    MouseMove,
    MouseAt,
    ButtonDown,
    ButtonUp,
    TouchDown,
    TouchMove,
    TouchUp
};

struct InputEvent {
    InputEventKind kind = InputEventKind::KeyDown;
    int code = 0;           // the key, the mouse button or the finger id
    glm::vec2 value{0.0f};  // mouse motion in pixels, or a screen point (pixels, bottom-left origin)

    static InputEvent KeyDown(Key key) { return {InputEventKind::KeyDown, static_cast<int>(key), {}}; }
    static InputEvent KeyUp(Key key) { return {InputEventKind::KeyUp, static_cast<int>(key), {}}; }
    static InputEvent MouseMove(glm::vec2 delta) { return {InputEventKind::MouseMove, 0, delta}; }
    static InputEvent MouseAt(glm::vec2 point) { return {InputEventKind::MouseAt, 0, point}; }
    static InputEvent Button(int button, bool down) {
        return {down ? InputEventKind::ButtonDown : InputEventKind::ButtonUp, button, {}};
    }
    static InputEvent Touch(InputEventKind kind, int finger, glm::vec2 point) {
        return {kind, finger, point};
    }

    bool operator==(const InputEvent&) const = default;
};

// Feeds one event to engine::Input. Out-of-range keys and buttons are ignored.
void ApplyInputEvent(const InputEvent& event);

// The events that turn the input model `before` into `after` when applied to it: what a window's
// backend fed between the two, so a recording can replay a player's run.
std::vector<InputEvent> InputChanges(const detail::InputState& before, const detail::InputState& after);

// [kind, code, x, y]: compact, and exact for every float.
nlohmann::json ToJson(const InputEvent& event);
// False when `json` is not what ToJson writes.
bool FromJson(const nlohmann::json& json, InputEvent& event);

}  // namespace engine
