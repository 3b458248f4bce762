/*
 * Keeps the list of registered canvases and hit-tests points against the rectangles stored in
 * their entries, while the per-frame update goes straight on to input processing.
 */
#include "engine/ui/UiSystem.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

namespace engine {

void UiSystem::Update(float) {
    ProcessInput();
}

void UiSystem::AddCanvas(Canvas& canvas) {
    for (const CanvasEntry& entry : canvases_) {
        if (entry.canvas == &canvas) return;
    }
    // The entry starts with no graphics and takes no presses, so Raycast skips this canvas until
    // the entry is filled in.
    canvases_.push_back(CanvasEntry{&canvas, false, {}});
}

void UiSystem::RemoveCanvas(Canvas& canvas) {
    std::erase_if(canvases_, [&](const CanvasEntry& entry) { return entry.canvas == &canvas; });
}

Graphic* UiSystem::Raycast(glm::vec2 screenPoint) const {
    // Both walks run backwards because later entries lie on top, so the first hit is the topmost.
    for (auto entry = canvases_.rbegin(); entry != canvases_.rend(); ++entry) {
        if (!entry->takesPresses) continue;
        for (auto placed = entry->graphics.rbegin(); placed != entry->graphics.rend(); ++placed) {
            Graphic& graphic = *placed->graphic;
            // A handler earlier in this pass may have switched it off since the layout.
            if (graphic.raycastTarget && graphic.isActiveAndEnabled() && placed->rect.Contains(screenPoint) &&
                placed->clip.Contains(screenPoint)) {
                return &graphic;
            }
        }
    }
    return nullptr;
}

}  // namespace engine
