#pragma once
// The off-screen buffers a frame is drawn into before the finishing pass puts it on screen:
// a colour texture with depth at the scene resolution, and multisampled buffers when
// anti-aliasing by samples is on (resolved into the texture).
#include <glm/vec2.hpp>

namespace engine {

class RenderTargets {
public:
    RenderTargets() = default;
    ~RenderTargets();
    RenderTargets(const RenderTargets&) = delete;
    RenderTargets& operator=(const RenderTargets&) = delete;

    // Re-creates the buffers only when the size or sample count changes.
    // Returns false (logged) when the driver refuses the combination.
    bool Ensure(glm::ivec2 size, int samples);
    // Binds the framebuffer the scene is drawn into.
    void BindScene() const;
    // Copies multisampled pixels into the colour texture (nothing to do without samples).
    void Resolve() const;
    // Copies (and resolves) the scene pixels straight onto the default framebuffer, which must
    // have the same size.
    void BlitToScreen() const;
    // Frees the buffers (drawing goes straight to the screen for a while).
    void Release();
    unsigned colorTexture() const { return colorTexture_; }
    glm::ivec2 size() const { return size_; }
    int samples() const { return samples_; }

private:
    glm::ivec2 size_{0};
    int samples_ = 0;
    unsigned resolveFbo_ = 0;  // holds the colour texture
    unsigned colorTexture_ = 0;
    unsigned depthBuffer_ = 0;  // used by resolveFbo_ when there are no samples
    unsigned msaaFbo_ = 0;
    unsigned msaaColor_ = 0;
    unsigned msaaDepth_ = 0;
};

}  // namespace engine
