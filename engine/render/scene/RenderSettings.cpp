/*
 * Copies one scene's look settings into the frame being built, and keeps the component in
 * RenderSystem's list while it is enabled.
 */
#include "engine/render/scene/RenderSettings.h"

#include "engine/render/scene/Colors.h"
#include "engine/render/scene/RenderSystem.h"
#include "engine/scene/Scene.h"

namespace engine {

void RenderSettings::Apply(RenderFrame& frame) const {
    frame.ambient = LinearFromDisplay(glm::vec3(ambientColor)) * ambientIntensity;
    // Matching is exact and case-sensitive, so "linear" falls through to Off.
    frame.fog.mode = fogMode == "Linear"               ? FogMode::Linear
                     : fogMode == "Exponential"        ? FogMode::Exponential
                     : fogMode == "ExponentialSquared" ? FogMode::ExponentialSquared
                                                       : FogMode::Off;
    frame.fog.color = LinearFromDisplay(glm::vec3(fogColor));
    frame.fog.density = fogDensity;
    frame.fog.start = fogStart;
    frame.fog.end = fogEnd;
    // brightness is not a scene setting: the value Gather put in the frame is read back before the
    // struct is replaced.
    frame.post = PostEffects{exposure, saturation, vignette, grain, frame.post.brightness};
}

void RenderSettings::OnEnable() {
    scene().system<RenderSystem>().Add(*this);
}
void RenderSettings::OnDisable() {
    scene().system<RenderSystem>().Remove(*this);
}

}  // namespace engine
