#include "engine/render/Renderer.h"

#include <algorithm>
#include <cmath>

#include <epoxy/gl.h>

#include "engine/log/Log.h"
#include "engine/render/BackgroundPass.h"
#include "engine/render/GlContext.h"
#include "engine/render/LinePass.h"
#include "engine/render/LitPass.h"
#include "engine/render/ParticlePass.h"
#include "engine/render/UpscalePass.h"

namespace engine {

std::unique_ptr<Renderer> Renderer::Create(const RendererOptions& options) {
    std::unique_ptr<Renderer> r(new Renderer);
    r->meshes_ = std::make_unique<MeshLibrary>();
    r->textures_ = std::make_unique<TextureLibrary>(options.textureRecipes, options.textureCache);
    r->lit_ = LitPass::Create();
    r->particles_ = ParticlePass::Create(*r->textures_);
    r->lines_ = LinePass::Create();
    r->background_ = BackgroundPass::Create();
    r->upscale_ = UpscalePass::Create();
    if (!r->lit_ || !r->particles_ || !r->lines_ || !r->background_ || !r->upscale_) return nullptr;
    r->softwareRasteriser_ = IsSoftwareRasteriser();
    r->SetQuality(options.quality);
    return r;
}

// Defined here, where the pass types are complete; the header only declares them, and unique_ptr
// cannot delete an incomplete type.
Renderer::~Renderer() = default;

void Renderer::SetQuality(int level) {
    SetQuality(QualityForLevel(level));
}

void Renderer::SetQuality(const QualitySettings& settings) {
    quality_ = settings;
    if (softwareRasteriser_) quality_.renderScale = quality_.softwareRenderScale;
    if (softwareRasteriser_ && quality_.antiAliasing == AntiAliasing::Msaa) {
        quality_.antiAliasing = AntiAliasing::Fxaa;
        quality_.msaaSamples = 0;
    }
    textures_->SetFiltering(quality_.trilinear, quality_.anisotropy);
    ApplyTargets();
}

glm::ivec2 Renderer::sceneSize() const {
    return offscreen_ ? targets_.size() : outputSize_;
}

// Level 2 (scale 1, no anti-aliasing) draws straight to the screen. Level 0 goes off-screen for
// its 0.6 scale, level 3 because FXAA must read neighbouring pixels from a texture.
void Renderer::ApplyTargets() {
    const int samples = quality_.antiAliasing == AntiAliasing::Msaa ? quality_.msaaSamples : 0;
    // Straight to the screen when nothing needs an image in between: the cheapest way to draw.
    offscreen_ = quality_.renderScale != 1.0f || quality_.antiAliasing != AntiAliasing::None;
    if (!offscreen_) {
        targets_.Release();
        return;
    }
    // A 1280x720 output at scale 0.6 gives a 768x432 scene.
    const glm::ivec2 scene =
        glm::max(glm::ivec2(glm::round(glm::vec2(outputSize_) * quality_.renderScale)), glm::ivec2(1));
    // A refusal with samples is tried again without them; with 0 samples there is nothing left to
    // drop.
    if (!targets_.Ensure(scene, samples) && samples > 0) {
        LogWarning("Render", "multisampling refused, drawing without it");
        targets_.Ensure(scene, 0);
    }
}

void Renderer::Render(const RenderFrame& frame, glm::ivec2 outputSize) {
    stats_ = RenderStats{};
    // Stored before ApplyTargets, which sizes the buffers from it; this is how a resized window
    // takes effect. The minimum of 1 covers a window with no area.
    outputSize_ = glm::max(outputSize, glm::ivec2(1));
    ApplyTargets();
    if (offscreen_) {
        targets_.BindScene();
    } else {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
    }
    const glm::ivec2 target = sceneSize();
    glEnable(GL_DEPTH_TEST);
    // Equal depth must pass: the background triangle lies at depth 1, the same value the clear
    // writes.
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glFrontFace(GL_CCW);             // with left-handed view matrices, as the meshes are wound
    glDisable(GL_FRAMEBUFFER_SRGB);  // shaders write display values themselves
    glDisable(GL_BLEND);
    // Clearing is otherwise done per camera, so without one the old picture would stay.
    if (frame.cameras.empty()) {
        glViewport(0, 0, target.x, target.y);
        glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }
    for (const CameraView& camera : frame.cameras) RenderCamera(frame, camera, target);
    if (offscreen_) FinishOnScreen();
}

// A plain copy is enough when the sizes match and FXAA is off, as at level 4. A multisampled blit
// cannot scale, so other cases resolve into the texture first and draw that over the screen.
void Renderer::FinishOnScreen() {
    const bool fxaa = quality_.antiAliasing == AntiAliasing::Fxaa;
    if (!fxaa && targets_.size() == outputSize_) {
        targets_.BlitToScreen();
        return;
    }
    targets_.Resolve();
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, outputSize_.x, outputSize_.y);
    upscale_->Draw(targets_.colorTexture(), targets_.size(), fxaa);
    ++stats_.drawCalls;
}

void Renderer::RenderCamera(const RenderFrame& frame, const CameraView& camera, glm::ivec2 target) {
    // Viewport and clearing: a camera owns its rectangle of the screen.
    const glm::vec2 size(target);
    const glm::ivec4 rect(std::lround(camera.viewport.x * size.x), std::lround(camera.viewport.y * size.y),
                          std::max(1L, std::lround(camera.viewport.z * size.x)),
                          std::max(1L, std::lround(camera.viewport.w * size.y)));
    glViewport(rect.x, rect.y, rect.z, rect.w);
    glEnable(GL_SCISSOR_TEST);
    glScissor(rect.x, rect.y, rect.z, rect.w);
    glDepthMask(GL_TRUE);
    // The background itself is painted after opaque things (see BackgroundPass); clearing colour
    // too is cheap and tells tiled GPUs the old picture is not needed.
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    if (camera.clear == ClearMode::ColorAndDepth) glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    if (camera.clear == ClearMode::DepthOnly) glClear(GL_DEPTH_BUFFER_BIT);

    // What this camera sees, and the lights that reach each thing.
    const MeshId box = quality_.occlusionCulling ? meshes_->Find("box") : MeshId{};
    BuildDrawList(frame, camera, {meshes_->bounds(), meshes_->coarse(), box}, quality_, list_);
    stats_.itemsCulled += list_.culled;
    stats_.itemsOccluded += list_.occluded;
    stats_.itemsDrawn += static_cast<int>(list_.opaque.size() + list_.transparent.size());
    const ViewContext view = ViewContext::From(camera, glm::vec2(target));

    // Opaque things (the depth of the large ones first, so what they hide is never shaded), the
    // background where they left gaps, wires, then blended things far to near. Small things are
    // left out of the depth pass: they hide little, and laying their triangles twice costs more.
    if (quality_.depthPrepass) {
        glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
        stats_.drawCalls += lit_->DrawDepth(view, frame, list_.occluders, *meshes_);
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    }
    stats_.drawCalls += lit_->Draw(view, frame, list_, list_.opaque, *meshes_, *textures_);
    // From the second frame: the first is drawn as soon as it can be, the rest of the builds the
    // level may need come while it plays its first seconds, not the first time a lamp reaches a
    // prop that had fewer.
    if (++framesDrawn_ > 1) {
        if (const GpuMesh* box = meshes_->Get(meshes_->Find("box"))) {
            lit_->Warm(view, frame, list_, quality_.maxLightsPerObject, *box);
        }
    }
    if (camera.clear == ClearMode::ColorAndDepth) {
        background_->Draw(view, frame, camera.clearColor);
        ++stats_.drawCalls;
    }
    stats_.drawCalls += lines_->DrawRibbons(view, frame, stats_.lines);
    if (!list_.transparent.empty()) {
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        glDepthMask(GL_FALSE);
        stats_.drawCalls += lit_->Draw(view, frame, list_, list_.transparent, *meshes_, *textures_);
        glDepthMask(GL_TRUE);
        glDisable(GL_BLEND);
    }
    stats_.drawCalls += particles_->Draw(view, frame, *textures_, stats_.particles);
    if (&camera == &frame.cameras.front()) stats_.drawCalls += lines_->DrawDebug(view, frame);
    glDisable(GL_SCISSOR_TEST);
}

// GL returns the bottom row first, so rows are copied in reverse: with height 3, output row 0
// comes from row 2. Four bytes per pixel always fit the pack alignment of 4, so rows have no
// padding.
Image ReadScreen(glm::ivec2 size) {
    Image image(size.x, size.y);
    std::vector<std::uint8_t> rows(image.pixels.size());
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
    const std::size_t stride = static_cast<std::size_t>(size.x) * 4;
    for (int y = 0; y < size.y; ++y) {
        std::copy_n(&rows[static_cast<std::size_t>(size.y - 1 - y) * stride], stride,
                    &image.pixels[static_cast<std::size_t>(y) * stride]);
    }
    return image;
}

}  // namespace engine
