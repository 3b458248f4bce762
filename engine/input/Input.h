#pragma once
// What the player did this frame: keys, mouse and touches. A backend (SDL in a window)
// or a test writes it between frames; behaviours read it during the frame. Presses and
// releases are kept as edges, so a tap whose press and release both arrive between two
// frames still reads as pressed and released (and clicks) in the next frame.
#include <array>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/input/Key.h"
#include "engine/input/Pad.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended };

struct Touch {
    int fingerId = 0;
    glm::vec2 position{0.0f};  // pixels, origin bottom-left like the UI canvas
    glm::vec2 deltaPosition{0.0f};
    TouchPhase phase = TouchPhase::Began;
};

inline constexpr int kMouseButtons = 5;

namespace detail {
struct InputState {
    std::array<bool, static_cast<std::size_t>(Key::Count)> held{};
    std::array<bool, static_cast<std::size_t>(Key::Count)> pressed{};   // since the frame began
    std::array<bool, static_cast<std::size_t>(Key::Count)> released{};  // since the frame began
    std::array<bool, kMouseButtons> buttons{};
    std::array<bool, kMouseButtons> buttonPressed{};
    std::array<bool, kMouseButtons> buttonReleased{};
    glm::vec2 mouseDelta{0.0f};
    glm::vec2 mousePosition{0.0f};
    float mouseWheel = 0.0f;
    std::vector<Touch> touches;
    std::array<bool, static_cast<std::size_t>(PadButton::Count)> pad{};
    std::array<bool, static_cast<std::size_t>(PadButton::Count)> padPressed{};
    std::array<bool, static_cast<std::size_t>(PadButton::Count)> padReleased{};
    std::array<float, static_cast<std::size_t>(PadAxis::Count)> padAxes{};
    int padsConnected = 0;
    InputDevice lastDevice = InputDevice::KeyboardMouse;
    bool cursorLocked = false;
    bool cursorVisible = true;
};
}  // namespace detail

class Input {
public:
    static bool GetKey(Key key) { return state_.held[Index(key)]; }
    // Pressed, or released, since the last frame (both for a tap between two frames).
    static bool GetKeyDown(Key key) { return state_.pressed[Index(key)]; }
    static bool GetKeyUp(Key key) { return state_.released[Index(key)]; }

    // Raw mouse motion this frame in pixels ("Mouse X", "Mouse Y").
    static glm::vec2 mouseDelta() { return state_.mouseDelta; }
    static glm::vec2 mousePosition() { return state_.mousePosition; }
    // Wheel notches this frame, positive away from the user ("Mouse ScrollWheel").
    static float mouseWheel() { return state_.mouseWheel; }
    static bool GetMouseButton(int button) { return ButtonValid(button) && state_.buttons[button]; }
    static bool GetMouseButtonDown(int button) { return ButtonValid(button) && state_.buttonPressed[button]; }
    static bool GetMouseButtonUp(int button) { return ButtonValid(button) && state_.buttonReleased[button]; }
    static const std::vector<Touch>& touches() { return state_.touches; }

    // Game controller: buttons as edges like keys; sticks -1..1 with +Y up, triggers 0..1, raw (no
    // dead zone: the reader chooses its own).
    static bool GetPadButton(PadButton b) { return state_.pad[Index(b)]; }
    static bool GetPadButtonDown(PadButton b) { return state_.padPressed[Index(b)]; }
    static bool GetPadButtonUp(PadButton b) { return state_.padReleased[Index(b)]; }
    static float padAxis(PadAxis axis) { return state_.padAxes[static_cast<std::size_t>(axis)]; }
    static int padsConnected() { return state_.padsConnected; }
    static InputDevice lastDevice() { return state_.lastDevice; }

    // Cursor: locked means hidden and captured, with raw relative motion.
    static bool cursorLocked() { return state_.cursorLocked; }
    static bool cursorVisible() { return state_.cursorVisible; }
    static void SetCursorLocked(bool locked) { state_.cursorLocked = locked; }
    static void SetCursorVisible(bool visible) { state_.cursorVisible = visible; }

    // Backend and test side, between frames.
    // Starts a new input frame: edges become held state, deltas and ended touches clear.
    static void BeginFrame();
    static void SetKey(Key key, bool down) {
        SetHeld(state_.held[Index(key)], down, state_.pressed[Index(key)], state_.released[Index(key)]);
        state_.lastDevice = InputDevice::KeyboardMouse;
    }
    static void AddMouseDelta(glm::vec2 delta);
    static void SetPadButton(PadButton button, bool down);
    // Values outside -1..1 are clamped; a stick pushed past half way makes the pad the last device.
    static void SetPadAxis(PadAxis axis, float value);
    // A pad came or went; the last one gone releases every pad button and centres the sticks.
    static void SetPadsConnected(int count);
    static void SetMousePosition(glm::vec2 position) { state_.mousePosition = position; }
    static void AddMouseWheel(float notches) { state_.mouseWheel += notches; }
    static void SetMouseButton(int button, bool down) {
        if (ButtonValid(button))
            SetHeld(state_.buttons[button], down, state_.buttonPressed[button],
                    state_.buttonReleased[button]);
    }
    static void TouchDown(int fingerId, glm::vec2 position);
    static void TouchMove(int fingerId, glm::vec2 position);
    static void TouchUp(int fingerId, glm::vec2 position);
    // Everything released; cursor free (a fresh engine, or tests).
    static void Reset();
    // The whole model, to compare what a backend changed (recordings).
    static const detail::InputState& state() { return state_; }

private:
    static constexpr int kButtons = kMouseButtons;
    static std::size_t Index(Key key) { return static_cast<std::size_t>(key); }
    static std::size_t Index(PadButton b) { return static_cast<std::size_t>(b); }
    static bool ButtonValid(int button) { return button >= 0 && button < kButtons; }
    static Touch* FindTouch(int fingerId);
    static void SetHeld(bool& held, bool down, bool& pressed, bool& released) {
        if (down && !held) pressed = true;
        if (!down && held) released = true;
        held = down;
    }

    static inline detail::InputState state_;
};

}  // namespace engine
