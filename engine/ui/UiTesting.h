#pragma once
// Pressing UI from tests and bots, with or without a window. Each call injects the press
// through engine::Input and runs the active scene's UI input step itself, one input frame
// for the press and one for the release (Input::BeginFrame after each), so key and mouse
// edges of the caller's current frame are rolled over too. Call between frames.
#include <string_view>

#include <glm/vec2.hpp>

namespace engine {
class Button;
}

namespace engine::ui {

// Runs the UI input step of the active scene for what Input holds now, then BeginFrame.
void PumpInput();
// A touch of `fingerId` pressed and released at a screen point (pixels, bottom-left origin).
void PressAt(glm::vec2 screenPoint, int fingerId = 0);
inline void PressAt(float x, float y) {
    PressAt(glm::vec2(x, y));
}
// Presses at the centre of the button's rectangle as laid out now; whatever covers it
// there takes the press instead.
void Press(Button& button);
// Presses the button on the active scene's object at `path`; false if there is none.
bool PressPath(std::string_view path);

}  // namespace engine::ui
