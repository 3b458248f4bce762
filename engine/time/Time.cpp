/*
 * Keeps one shared clock state that the frame loop advances, and reads real time separately from a
 * steady clock, so Reset leaves real time running.
 */
#include "engine/time/Time.h"

#include <chrono>

namespace engine {
namespace {
const auto kProcessStart = std::chrono::steady_clock::now();
}

double Time::realtimeSinceStartup() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - kProcessStart).count();
}

void Time::BeginFrame(float deltaTime, float applicationDelta) {
    state_.deltaTime = deltaTime;
    state_.time += deltaTime;
    // A paused frame of 0 and 0.016 moves only applicationTime; a negative applicationDelta means
    // both clocks advance by deltaTime.
    state_.applicationTime += applicationDelta < 0.0f ? deltaTime : applicationDelta;
    ++state_.frameCount;
}

void Time::Reset() { state_ = detail::TimeState{}; }

}  // namespace engine
