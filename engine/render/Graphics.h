#pragma once
// Graphics settings the game changes at run time: the quality level and the target frame rate
// (whether the screen may sleep is Screen::SetKeepAwake). Works headless, where the values are
// only stored; a window backend listens and applies them at once.
#include <functional>

namespace engine {

class Graphics {
public:
    // 0 (lowest) to 5; the game offers 0, 2 and 4. Applied at once, expensive changes included.
    static void SetQualityLevel(int level);
    static int qualityLevel() { return state().quality; }

    // Frames per second the window paces itself to; 0 or less leaves it to vsync.
    static void SetTargetFrameRate(int fps) { state().targetFrameRate = fps; }
    static int targetFrameRate() { return state().targetFrameRate; }

    // The player's display gamma (see PostEffects::brightness); applied from the next frame drawn.
    static void SetBrightness(float gamma);
    static float brightness() { return state().brightness; }

    // The backend's hook, called when the quality changes; one listener at a time (null to remove).
    static void SetListener(std::function<void()> listener) { state().listener = std::move(listener); }
    // Back to the defaults (tests, a fresh engine); the listener stays and is not called.
    static void Reset();

private:
    struct State {
        int quality = 2;
        int targetFrameRate = 0;
        float brightness = 1.0f;
        std::function<void()> listener;
    };
    static State& state();
};

}  // namespace engine
