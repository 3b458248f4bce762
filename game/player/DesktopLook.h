#pragma once
// Turning and walking with a mouse, look keys or a pad, shaped by the player's comfort settings
// (invert Y, mouse smoothing, the pad's own speed and rest zone).
#include <glm/vec2.hpp>

namespace game {

// A stick's value with the rest zone cut out and the rest rescaled, so a push starts from zero
// just past the zone and still reaches 1. `deadZone` is a fraction of a full push, 0..0.95.
glm::vec2 DeadZoned(glm::vec2 stick, float deadZone);

class DesktopLook {
public:
    // Degrees to add to the body's yaw (x) and the camera's pitch (y, positive up) this frame.
    glm::vec2 Degrees(float sensitivity, float dt);

private:
    glm::vec2 previousMouse_{0.0f};  // last frame's motion, averaged in when smoothing is on
};

// The walking direction from the left stick past its rest zone; zero when the stick rests.
glm::vec2 PadWalk();

}  // namespace game
