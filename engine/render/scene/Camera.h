#pragma once
// Draws the scene from its object's place, looking along its forward axis (+Z). Several cameras
// may be on at once: lower depth draws first, higher depth over it. Switching a camera off (or
// its object) removes it from the screen; a camera sees only the layers in its culling mask.
#include <string>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/render/RenderFrame.h"
#include "engine/render/scene/LayerSet.h"
#include "engine/scene/Component.h"

namespace engine {

class Camera : public Component {
public:
    float fieldOfView = 60.0f;  // vertical, degrees
    float nearClip = 0.05f;     // metres
    float farClip = 500.0f;
    float depth = 0.0f;
    LayerSet cullingMask;
    std::string clearFlags = "SolidColor";  // "SolidColor", "Depth" (draw over what is there) or "Nothing"
    glm::vec4 backgroundColor{0.0f, 0.0f, 0.0f, 1.0f};  // as it looks
    glm::vec4 viewport{0.0f, 0.0f, 1.0f, 1.0f};         // x, y, width, height as fractions of the screen

    // The view for a screen of `screen` pixels.
    CameraView View(glm::ivec2 screen) const;
    // Where a world point lands: pixels from the bottom left, and its distance along the view (z).
    glm::vec3 WorldToScreenPoint(glm::vec3 world, glm::ivec2 screen) const;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
