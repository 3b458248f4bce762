#pragma once
// A screen-space canvas: the root of one screen of UI, drawn over the 3D view. Canvases
// draw in ascending sortingOrder (equal orders in creation order), so the highest order is
// on top and is the first to be offered a press. A canvas inside another canvas is laid
// out and drawn as part of the outer one.
#include <glm/vec2.hpp>

#include "engine/scene/Component.h"

namespace engine {

class Canvas : public Component {
public:
    int sortingOrder = 0;

    // Pixels per canvas unit, as of the last layout (from the CanvasScaler, else 1).
    float scaleFactor() const { return scaleFactor_; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend struct UiLayoutPass;
    float scaleFactor_ = 1.0f;
};

enum class UiScaleMode { ConstantPixelSize, ScaleWithScreenSize };

// Sits beside a Canvas and sets how canvas units map to screen pixels.
class CanvasScaler : public Component {
public:
    UiScaleMode uiScaleMode = UiScaleMode::ScaleWithScreenSize;
    float scaleFactor = 1.0f;                       // ConstantPixelSize: pixels per unit
    glm::vec2 referenceResolution{800.0f, 600.0f};  // ScaleWithScreenSize: the designed size
    // 0 fits the reference width, 1 the reference height; between blends the two
    // logarithmically, so 0.5 is fair to both wide and tall screens.
    float matchWidthOrHeight = 0.0f;

    // Pixels per canvas unit on a screen of `screenSize` pixels; 1 for a degenerate setting.
    float ScaleFor(glm::vec2 screenSize) const;
};

// Without it a canvas is drawn but presses go through it. With it every raycast-target
// graphic of the canvas takes presses and hides whatever lies beneath.
class GraphicRaycaster : public Component {};

}  // namespace engine
