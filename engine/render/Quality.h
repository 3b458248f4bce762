#pragma once
// Graphics quality levels 0 (lowest) to 5 (highest). The game offers 0 Low, 2 Norm and 4 High.

namespace engine {

enum class AntiAliasing { None, Fxaa, Msaa };

struct QualitySettings {
    int level = 2;
    float renderScale = 1.0f;  // scene resolution as a fraction of the window's, upscaled after
    // The render scale where a CPU rasteriser shades every pixel: lower at the middle levels, which
    // keep their full sharpness on a GPU.
    float softwareRenderScale = 1.0f;
    AntiAliasing antiAliasing = AntiAliasing::None;
    int msaaSamples = 0;         // with AntiAliasing::Msaa (clamped to what the driver offers)
    int maxLightsPerObject = 4;  // point and spot lights; directional lights always apply
    float drawDistance = 70.0f;  // metres; objects wholly beyond it are not drawn
    bool trilinear = false;      // blend between mipmap levels (smoother, dearer on CPUs)
    float anisotropy = 1.0f;     // texture filtering at grazing angles (1 = off)
    // Lay every opaque depth first, so surfaces hidden behind others are never shaded. Costs a
    // second vertex pass; on software rasterisers shading pixels is what costs.
    bool depthPrepass = true;
    // Leave out what lies wholly behind large boxes, judged on the CPU (see OcclusionBuffer). It
    // never changes the picture; off only to check that.
    bool occlusionCulling = true;
};

// Levels outside 0..5 are clamped.
QualitySettings QualityForLevel(int level);

}  // namespace engine
