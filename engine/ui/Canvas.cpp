/*
 * Keeps a canvas listed in the scene's UiSystem while it is enabled, and works out a scaler's
 * pixels per canvas unit from the screen size without storing the result.
 */
#include "engine/ui/Canvas.h"

#include <cmath>

#include <glm/common.hpp>

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/UiSystem.h"

namespace engine {

void Canvas::OnEnable() {
    scene().system<UiSystem>().AddCanvas(*this);
}

void Canvas::OnDisable() {
    scene().system<UiSystem>().RemoveCanvas(*this);
}

float CanvasScaler::ScaleFor(glm::vec2 screenSize) const {
    if (uiScaleMode == UiScaleMode::ConstantPixelSize) return scaleFactor > 0.0f ? scaleFactor : 1.0f;
    if (referenceResolution.x <= 0.0f || referenceResolution.y <= 0.0f || screenSize.x <= 0.0f ||
        screenSize.y <= 0.0f) {
        return 1.0f;
    }
    const float match = glm::clamp(matchWidthOrHeight, 0.0f, 1.0f);
    // In log2 opposite ratios cancel: double the width and half the height give 1 and -1, which at
    // match 0.5 mix to 0, a scale of 1.
    const float logWidth = std::log2(screenSize.x / referenceResolution.x);
    const float logHeight = std::log2(screenSize.y / referenceResolution.y);
    return std::exp2(glm::mix(logWidth, logHeight, match));
}

}  // namespace engine
