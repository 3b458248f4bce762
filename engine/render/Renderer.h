#pragma once
// The forward renderer: draws a RenderFrame through each of its cameras, straight onto the
// screen or, when the quality scales the resolution or smooths edges, into an off-screen image
// that is then put on the screen. Create it once a GL context is current (see GlContext) and
// keep that context current while it lives.
#include <filesystem>
#include <memory>

#include <glm/vec2.hpp>

#include "engine/render/DrawList.h"
#include "engine/render/Image.h"
#include "engine/render/MeshLibrary.h"
#include "engine/render/Quality.h"
#include "engine/render/RenderFrame.h"
#include "engine/render/RenderTargets.h"
#include "engine/render/TextureLibrary.h"

namespace engine {

class BackgroundPass;
class LinePass;
class LitPass;
class ParticlePass;
class UpscalePass;

struct RendererOptions {
    std::filesystem::path textureRecipes;  // folder of <name>.json texture recipes
    int quality = 2;
    std::filesystem::path textureCache;  // where painted textures are kept between runs; none: not kept
};

struct RenderStats {
    int drawCalls = 0;
    int itemsDrawn = 0;
    int itemsCulled = 0;    // by mask, distance, frustum or occlusion
    int itemsOccluded = 0;  // of those, the ones wholly behind large boxes
    int particles = 0;
    int lines = 0;
};

class Renderer {
public:
    // None, with the reason logged, when the shaders do not build on this driver.
    static std::unique_ptr<Renderer> Create(const RendererOptions& options);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    MeshLibrary& meshes() { return *meshes_; }
    TextureLibrary& textures() { return *textures_; }

    // Takes effect at once: buffers are remade now, not at the next frame.
    void SetQuality(int level);
    // A level's settings changed by hand (benchmarks, tests).
    void SetQuality(const QualitySettings& settings);
    // As applied on this driver (see softwareRenderScale and the FXAA stand-in below).
    const QualitySettings& quality() const { return quality_; }
    // Pixels the scene is drawn at: the output size times the render scale.
    glm::ivec2 sceneSize() const;

    // Draws the frame into the default framebuffer, `outputSize` pixels (the drawable size).
    void Render(const RenderFrame& frame, glm::ivec2 outputSize);
    const RenderStats& stats() const { return stats_; }

private:
    Renderer() = default;
    void RenderCamera(const RenderFrame& frame, const CameraView& camera, glm::ivec2 target);
    void ApplyTargets();
    void FinishOnScreen();

    std::unique_ptr<MeshLibrary> meshes_;
    std::unique_ptr<TextureLibrary> textures_;
    std::unique_ptr<LitPass> lit_;
    std::unique_ptr<ParticlePass> particles_;
    std::unique_ptr<LinePass> lines_;
    std::unique_ptr<BackgroundPass> background_;
    std::unique_ptr<UpscalePass> upscale_;
    RenderTargets targets_;
    bool offscreen_ = false;  // drawing into targets_ (scaled or anti-aliased), not the screen
    QualitySettings quality_;
    // Mesa's llvmpipe and its kin shade every multisample and every pixel on the CPU: there FXAA
    // stands in for multisampling, and the levels' software render scales apply.
    bool softwareRasteriser_ = false;
    glm::ivec2 outputSize_{1280, 720};
    DrawList list_;  // reused each camera to keep its memory
    int framesDrawn_ = 0;  // cameras drawn, to hold shader builds back until the first is on screen
    RenderStats stats_;
};

// Reads the default framebuffer (what the last Render drew), top row first.
Image ReadScreen(glm::ivec2 size);

}  // namespace engine
