#pragma once
// A light source at its object: "Point", "Spot" (along the object's forward axis) or
// "Directional" (the moon: only its direction matters). Colours are written as they look (see Colors.h).
#include <string>

#include <glm/vec4.hpp>

#include "engine/render/RenderFrame.h"
#include "engine/render/scene/LayerSet.h"
#include "engine/scene/Component.h"

namespace engine {

class Light : public Component {
public:
    std::string type = "Point";
    glm::vec4 color{1.0f};
    float intensity = 1.0f;
    float range = 10.0f;        // metres
    float spotAngle = 30.0f;    // full cone, degrees
    LayerSet cullingMask;       // layers it lights
    float flicker = 0.0f;       // 0..1: how far the intensity dips (candles, failing bulbs, fire)
    float flickerSpeed = 8.0f;  // dips per second, roughly

    LightType kind() const;
    // What the renderer draws at game time `time` (seconds), which drives the flicker.
    RenderLight ToRenderLight(float time) const;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
