#pragma once
// GLSL for every pass (the 3D passes, the UI and the debug overlay's version line), with the
// renderer's fixed limits baked in. No shader text lives anywhere else.
#include <string>

#include "engine/render/RenderFrame.h"

namespace engine {

// The first line of every shader; Dear ImGui's OpenGL backend is given the same.
inline constexpr const char* kGlslVersion = "#version 330 core";

inline constexpr int kMaxFrameLights = 32;     // point and spot lights uploaded per camera
inline constexpr int kMaxLightsPerObject = 8;  // the most any quality level asks for (two ivec4)
inline constexpr int kMaxDirectionalLights = 2;

struct ShaderSource {
    std::string vertex;
    std::string fragment;
};

// One build of the lit shader. Everything here is fixed at compile time: software rasterisers
// shade both sides of a branch, so a shader that only might light a pixel pays as if it did.
struct LitOptions {
    int lights = 0;  // point or spot lights on each object, 0..kMaxLightsPerObject
    int suns = 0;    // directional lights, 0..kMaxDirectionalLights
    FogMode fog = FogMode::Off;
    bool unlit = false;       // texture and colour as they are: no lights, no ambient
    bool brightness = false;  // applies the player's brightness curve (off while it is 1)
};

ShaderSource LitShader(const LitOptions& options);
// Depth only, for the opaque pre-pass: positions exactly as the lit shader places them.
ShaderSource DepthShader();
ShaderSource ParticleShader();
ShaderSource LineShader();
ShaderSource DebugLineShader();
ShaderSource BackgroundShader();
// Puts the scene image on the screen at the screen's size, smoothing edges with `fxaa`.
ShaderSource UpscaleShader(bool fxaa);
// Canvases: flat colour, sprites and glyph coverage, in display values (no light, no tone curve).
ShaderSource UiShader();

}  // namespace engine
