#pragma once
// Where a UI object sits inside its parent's rectangle. The anchors are fractions of the
// parent rectangle (0,0 bottom-left, 1,1 top-right); when both anchors meet, sizeDelta is
// the size, otherwise it is added to the stretch between them. The pivot is the point of
// the object (fractions of its own size) placed at the anchors plus anchoredPosition.
// Offsets and sizes are in canvas units: screen pixels divided by the canvas scale.
// The world Transform of the object is not used by the UI (nor its rotation and scale).
#include <glm/vec2.hpp>

#include "engine/scene/Component.h"
#include "engine/ui/UiRect.h"

namespace engine {

class RectTransform : public Component {
public:
    glm::vec2 anchorMin{0.5f};
    glm::vec2 anchorMax{0.5f};
    glm::vec2 pivot{0.5f};
    glm::vec2 anchoredPosition{0.0f};
    glm::vec2 sizeDelta{100.0f};

    // Stretches over the whole parent rectangle.
    void SetFill();
    // The rectangle inside `parent` (pixels) at `scale` pixels per canvas unit.
    UiRect Resolve(const UiRect& parent, float scale) const;

    // The rectangle in screen pixels as of the last layout (see UiSystem::LayOut).
    const UiRect& screenRect() const { return screenRect_; }
    // Whether that layout mirrored it (see LayoutMirror.h): x then grows to the left.
    bool mirrored() const { return mirrored_; }

private:
    friend struct UiLayoutPass;
    UiRect screenRect_;
    bool mirrored_ = false;
};

}  // namespace engine
