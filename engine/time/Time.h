#pragma once
// The frame clock every behaviour reads. The frame loop is its only writer.
#include <cstdint>

namespace engine {

namespace detail {
struct TimeState {
    double time = 0.0;
    double applicationTime = 0.0;
    float deltaTime = 0.0f;
    float fixedDeltaTime = 0.02f;
    std::uint64_t frameCount = 0;
    bool inFixedStep = false;
};
}  // namespace detail

class Time {
public:
    // Seconds of game time since the application started (advances by deltaTime each frame).
    static double time() { return state_.time; }
    // Seconds the current frame covers; the fixed step while a physics step runs.
    static float deltaTime() { return state_.inFixedStep ? state_.fixedDeltaTime : state_.deltaTime; }
    // Physics step length in seconds (0.02 unless a test changes it).
    static float fixedDeltaTime() { return state_.fixedDeltaTime; }
    static std::uint64_t frameCount() { return state_.frameCount; }
    // Seconds the application has run by the frame clock, game paused or not: what services outside
    // the game (an advertising network showing its ad while the game is paused) count by.
    static double applicationTime() { return state_.applicationTime; }
    // Wall-clock seconds since the application started.
    static double realtimeSinceStartup();

    // Frame loop only. `applicationDelta` is the frame's length when the game's own clock stands
    // still for it (the application paused); by default the two are one.
    static void BeginFrame(float deltaTime, float applicationDelta = -1.0f);
    static void SetInFixedStep(bool inStep) { state_.inFixedStep = inStep; }
    static void SetFixedDeltaTime(float seconds) { state_.fixedDeltaTime = seconds; }
    // Back to the start of the application's clock (tests, a fresh engine).
    static void Reset();

private:
    static inline detail::TimeState state_;
};

}  // namespace engine
