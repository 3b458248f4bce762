#pragma once
// Everything the renderer draws in one frame, as plain data. Whoever owns the world (a scene, a
// test, a benchmark) fills it; the renderer never looks anywhere else. Units are metres, seconds
// and linear RGB (0..1, may exceed 1 for bright lights and emissive surfaces).
#include <cstdint>
#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/render/RenderIds.h"

namespace engine {

// Layers are 0..31; a mask has bit n set when layer n is drawn.
inline bool LayerInMask(std::uint32_t mask, int layer) {
    return layer >= 0 && layer < 32 && (mask >> layer) & 1u;
}

struct Material {
    glm::vec4 color{1.0f};   // multiplies the texture; alpha is opacity when transparent
    TextureId texture;       // none: plain colour
    glm::vec2 tiling{1.0f};  // repeats of the texture per mesh UV unit (or per metre, see below)
    bool worldMapping =
        false;  // UVs from world position (per metre): scaled walls keep texel size (flat faces)
    glm::vec3 emissive{0.0f};  // light the surface gives off itself, added after lighting
    float specular = 0.15f;    // highlight strength 0..1
    float shininess = 24.0f;   // highlight tightness (Blinn-Phong exponent)
    bool transparent = false;  // blended, drawn after opaque things, back to front
    bool unlit = false;        // colour as is (screens, glowing signs); fog still applies
};

struct DrawItem {
    MeshId mesh;
    Material material;
    glm::mat4 world{1.0f};
    int layer = 0;
};

enum class LightType { Directional, Point, Spot };

struct RenderLight {
    LightType type = LightType::Point;
    glm::vec3 color{1.0f};
    float intensity = 1.0f;
    glm::vec3 position{0.0f};                // point and spot
    glm::vec3 direction{0.0f, -1.0f, 0.0f};  // directional and spot: where the light travels
    float range = 10.0f;                     // metres; light reaches zero there (point and spot)
    float spotAngle = 60.0f;                 // full cone angle in degrees (spot)
    std::uint32_t cullingMask = ~0u;         // layers it lights
};

enum class ClearMode { ColorAndDepth, DepthOnly, Nothing };

struct CameraView {
    glm::mat4 view{1.0f};
    glm::mat4 projection{1.0f};
    std::uint32_t cullingMask = ~0u;
    glm::vec4 viewport{0.0f, 0.0f, 1.0f, 1.0f};  // x, y, width, height as fractions of the screen
    ClearMode clear = ClearMode::ColorAndDepth;
    glm::vec3 clearColor{0.0f};  // linear light, shown through the same curve as the scene (sky = fog)
};

enum class FogMode { Off, Linear, Exponential, ExponentialSquared };

struct Fog {
    FogMode mode = FogMode::Off;
    glm::vec3 color{0.05f, 0.06f, 0.07f};
    float start = 0.0f;     // linear: fog begins here (metres from the camera)
    float end = 50.0f;      // linear: fully fogged here
    float density = 0.05f;  // exponential modes, per metre
};

// The finishing touches applied to the whole screen.
struct PostEffects {
    float exposure = 1.0f;     // scales scene light before tone mapping
    float saturation = 0.85f;  // 1 keeps colours, 0 is grey
    float vignette = 0.35f;    // darkening towards the corners, 0..1
    float grain = 0.035f;      // film grain amplitude, 0..0.2
    // The player's display gamma over the graded picture: above 1 lifts the shadows, below 1 deepens
    // them; 1 leaves it as graded. Kept within 0.5..2.
    float brightness = 1.0f;
};

enum class ParticleBlend { Alpha, Additive };
enum class ParticleFacing { Camera, Horizontal };

struct Particle {
    glm::vec3 position{0.0f};
    float size = 0.1f;      // metres, width of the sprite
    glm::vec4 color{1.0f};  // linear, alpha is opacity
    float rotation = 0.0f;  // radians, about the view direction (or the vertical when horizontal)
};

struct ParticleBatch {
    TextureId sprite;  // none: a soft round dot
    ParticleBlend blend = ParticleBlend::Alpha;
    ParticleFacing facing = ParticleFacing::Camera;
    int layer = 0;
    std::vector<Particle> particles;
};

// A flat ribbon between two points, turned towards the camera (wires, beams).
struct LineDraw {
    glm::vec3 start{0.0f};
    glm::vec3 end{0.0f};
    float width = 0.02f;  // metres
    glm::vec4 color{1.0f};
    int layer = 0;
};

// One-pixel segments drawn over everything (colliders, navigation mesh).
struct DebugLine {
    glm::vec3 from{0.0f};
    glm::vec3 to{0.0f};
    glm::vec4 color{1.0f};
};

struct RenderFrame {
    std::vector<CameraView> cameras;  // drawn in order; later cameras draw over earlier ones
    std::vector<RenderLight> lights;
    std::vector<DrawItem> items;
    std::vector<ParticleBatch> particles;
    std::vector<LineDraw> lines;
    std::vector<DebugLine> debugLines;
    glm::vec3 ambient{0.015f, 0.017f, 0.022f};  // light everywhere, linear
    Fog fog;
    PostEffects post;
    float time = 0.0f;  // seconds; moves the film grain

    // Empties the lists but keeps their memory, for refilling every frame.
    void Clear();
};

}  // namespace engine
