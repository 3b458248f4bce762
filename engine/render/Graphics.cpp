/*
 * Keeps all settings in one function-local static built on first use; of the setters here only
 * SetQualityLevel calls the listener, after the clamped level is stored.
 */
#include "engine/render/Graphics.h"

#include <algorithm>
#include <cmath>

namespace engine {

Graphics::State& Graphics::state() {
    static State s;
    return s;
}

void Graphics::SetQualityLevel(int level) {
    state().quality = std::clamp(level, 0, 5);
    if (state().listener) state().listener();
}

void Graphics::SetBrightness(float gamma) {
    // std::clamp would let a NaN through, so non-finite input becomes the neutral 1 first.
    state().brightness = std::isfinite(gamma) ? std::clamp(gamma, 0.5f, 2.0f) : 1.0f;
}

void Graphics::Reset() {
    // The listener is moved out first because assigning a fresh State would wipe it.
    std::function<void()> keep = std::move(state().listener);
    state() = State{};
    state().listener = std::move(keep);
}

}  // namespace engine
