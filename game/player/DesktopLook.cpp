/*
 * Adds up mouse, look keys and right stick into one turn in degrees per frame, and reads the left
 * stick for walking. Both sticks pass through DeadZoned with the same comfort setting. Degrees
 * keeps the last mouse motion between calls, so it should run once per frame.
 */
#include "game/player/DesktopLook.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "engine/input/Input.h"
#include "engine/input/InputMap.h"
#include "game/core/PlayerActions.h"
#include "game/frontend/ComfortSettings.h"

namespace game {
namespace {

using engine::Input;
using engine::InputMap;
using engine::PadAxis;

// Raw mouse axis per pixel of motion, and degrees per axis unit at sensitivity 1.
constexpr float kMouseAxisPerPixel = 0.1f;
constexpr float kMouseDegrees = 3.0f;
// Degrees per second at sensitivity 1: a look key held, or the right stick pushed all the way.
constexpr float kKeyDegreesPerSecond = 90.0f;
constexpr float kPadDegreesPerSecond = 150.0f;

// Comfort settings hold whole percentages: 20 becomes 0.2.
float Percent(int value) {
    return static_cast<float>(value) / 100.0f;
}

// Opposite keys held together cancel to zero.
glm::vec2 LookKeys() {
    auto held = [](std::string_view action) { return InputMap::Held(action) ? 1.0f : 0.0f; };
    return {held(actions::kLookRight) - held(actions::kLookLeft),
            held(actions::kLookUp) - held(actions::kLookDown)};
}

}  // namespace

glm::vec2 DeadZoned(glm::vec2 stick, float deadZone) {
    // The upper limit keeps the divisor below at 0.05 or more.
    const float zone = std::clamp(deadZone, 0.0f, 0.95f);
    const float length = glm::length(stick);
    if (length <= zone) return glm::vec2(0.0f);
    // Keeps the direction and rescales the length: with a zone of 0.2, a push of 0.6 gives 0.4 /
    // 0.8 = 0.5. The cap holds diagonals longer than 1 to a full push.
    return stick / length * std::min(1.0f, (length - zone) / (1.0f - zone));
}

glm::vec2 DesktopLook::Degrees(float sensitivity, float dt) {
    const ComfortSettings& comfort = Comfort::current();
    const glm::vec2 mouse = Input::mouseDelta() * kMouseAxisPerPixel;
    const glm::vec2 heard = comfort.mouseSmoothing ? (mouse + previousMouse_) * 0.5f : mouse;
    // Stores the raw motion, not the average, so each movement is spread over just two frames: 10
    // then 0 is heard as 5 and 5.
    previousMouse_ = mouse;
    const glm::vec2 stick = DeadZoned({Input::padAxis(PadAxis::RightX), Input::padAxis(PadAxis::RightY)},
                                      Percent(comfort.padDeadZone));
    // Mouse motion is already a per-frame distance, so only keys and stick are scaled by dt. Ten
    // pixels give 10 * 0.1 * 3 = 3 degrees.
    glm::vec2 degrees = heard * kMouseDegrees + LookKeys() * kKeyDegreesPerSecond * dt +
                        stick * kPadDegreesPerSecond * Percent(comfort.padLookSpeed) * dt;
    if (comfort.invertY) degrees.y = -degrees.y;
    return degrees * sensitivity;
}

glm::vec2 PadWalk() {
    return DeadZoned({Input::padAxis(PadAxis::LeftX), Input::padAxis(PadAxis::LeftY)},
                     Percent(Comfort::current().padDeadZone));
}

}  // namespace game
