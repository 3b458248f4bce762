#pragma once
// GLSL for every pass, with the renderer's fixed limits baked in.
#include <string>

namespace engine {

inline constexpr int kMaxFrameLights = 32;     // point and spot lights uploaded per camera
inline constexpr int kMaxLightsPerObject = 8;  // the most any quality level asks for (two ivec4)
inline constexpr int kMaxDirectionalLights = 2;

struct ShaderSource {
    std::string vertex;
    std::string fragment;
};

// Lights one object at most `lightsPerObject` point or spot lights (1..kMaxLightsPerObject).
ShaderSource LitShader(int lightsPerObject);
ShaderSource ParticleShader();
ShaderSource LineShader();
ShaderSource DebugLineShader();
ShaderSource BackgroundShader();
// Puts the scene image on the screen at the screen's size, smoothing edges with `fxaa`.
ShaderSource UpscaleShader(bool fxaa);

}  // namespace engine
