/*
 * Turns a light component into the plain RenderLight the renderer takes, working out the flicker
 * from game time on the way. The conversion changes nothing in the component, so it can be
 * repeated for the same moment with the same result. While enabled, the light is listed with the
 * scene's RenderSystem, which converts it for each gathered frame.
 */
#include "engine/render/scene/Light.h"

#include <cmath>

#include "engine/render/scene/Colors.h"
#include "engine/render/scene/RenderSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

// Smooth pseudo-random wobble in 0..1 from a few unrelated sines; each light gets its own phase.
float Wobble(float t, float phase) {
    // The weights 0.5, 0.3 and 0.2 add up to 1, so s stays within -1..1 and the result within
    // 0..1.
    const float s = std::sin(t * 1.0f + phase) * 0.5f + std::sin(t * 2.7f + phase * 1.3f) * 0.3f +
                    std::sin(t * 7.1f + phase * 2.1f) * 0.2f;
    return 0.5f + 0.5f * s;
}

}  // namespace

LightType Light::kind() const {
    // The match is exact; any other string, a misspelt one too, makes a point light.
    if (type == "Spot") return LightType::Spot;
    if (type == "Directional") return LightType::Directional;
    return LightType::Point;
}

RenderLight Light::ToRenderLight(float time) const {
    RenderLight out;
    out.type = kind();
    out.color = LinearFromDisplay(glm::vec3(color));
    out.intensity = intensity;
    if (flicker > 0.0f) {
        // Taken from the object's id, so the phase holds still from frame to frame.
        const float phase = static_cast<float>(gameObject().id() % 97);
        // Flicker only takes light away: at 0.4 the intensity moves between 60% and 100% of its
        // set value.
        out.intensity *= 1.0f - flicker * Wobble(time * flickerSpeed, phase);
    }
    out.position = transform().position();
    out.direction = transform().forward();
    out.range = range;
    out.spotAngle = spotAngle;
    out.cullingMask = cullingMask;
    return out;
}

void Light::OnEnable() {
    scene().system<RenderSystem>().Add(*this);
}
void Light::OnDisable() {
    scene().system<RenderSystem>().Remove(*this);
}

}  // namespace engine
