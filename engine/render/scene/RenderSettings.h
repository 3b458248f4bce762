#pragma once
// The look of a whole scene: ambient light, fog and the finishing grade. One per scene (the
// first live one counts); without one a scene gets a dark night and no fog.
#include <string>

#include <glm/vec4.hpp>

#include "engine/render/RenderFrame.h"
#include "engine/scene/Component.h"

namespace engine {

class RenderSettings : public Component {
public:
    glm::vec4 ambientColor{0.13f, 0.14f, 0.16f, 1.0f};  // as it looks
    float ambientIntensity = 1.0f;
    std::string fogMode = "Off";                   // "Linear", "Exponential", "ExponentialSquared"
    glm::vec4 fogColor{0.2f, 0.22f, 0.25f, 1.0f};  // as it looks; give outdoor cameras the same background
    float fogDensity = 0.05f;                      // per metre, exponential modes
    float fogStart = 0.0f;                         // metres
    float fogEnd = 50.0f;
    float exposure = 1.0f;
    float saturation = 0.85f;
    float vignette = 0.35f;
    float grain = 0.035f;

    // Fills the frame's ambient, fog and post effects.
    void Apply(RenderFrame& frame) const;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
