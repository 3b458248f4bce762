/*
 * Keeps the settings in one shared state; setting the quality stores the clamped level before
 * calling the listener, which can therefore read it back.
 */
#include "engine/render/Graphics.h"

#include <algorithm>

namespace engine {

Graphics::State& Graphics::state() {
    static State s;
    return s;
}

void Graphics::SetQualityLevel(int level) {
    state().quality = std::clamp(level, 0, 5);
    if (state().listener) state().listener();
}

void Graphics::Reset() {
    std::function<void()> keep = std::move(state().listener);
    state() = State{};
    state().listener = std::move(keep);
}

}  // namespace engine
