/*
 * Empties the per-frame lists; ambient, fog, post and time keep their values.
 */
#include "engine/render/RenderFrame.h"

namespace engine {

void RenderFrame::Clear() {
    cameras.clear();
    lights.clear();
    items.clear();
    particles.clear();
    lines.clear();
    debugLines.clear();
}

}  // namespace engine
