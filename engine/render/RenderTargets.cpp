/*
 * Creates the off-screen framebuffers, hands them out for drawing and copies their pixels onwards.
 * Ensure must succeed before BindScene, and Resolve or BlitToScreen follows once the scene is
 * drawn. A rebuild in Ensure and both copies leave the default framebuffer bound, so BindScene has
 * to come after them if more is to be drawn off-screen. samples_ decides which framebuffer counts
 * as the scene.
 */
#include "engine/render/RenderTargets.h"

#include <algorithm>

#include <glm/common.hpp>

#include <epoxy/gl.h>

#include "engine/log/Log.h"

namespace engine {
namespace {

// Checks whichever framebuffer is bound now, so call it right after the attachments are made.
bool Complete(const char* what) {
    const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    if (status == GL_FRAMEBUFFER_COMPLETE) return true;
    LogError("Render", "{} framebuffer incomplete (0x{:x})", what, status);
    return false;
}

}  // namespace

RenderTargets::~RenderTargets() {
    Release();
}

// GL ignores the name 0 when deleting, so this may run twice or before any Ensure. Zeroing
// resolveFbo_ also makes the next Ensure rebuild.
void RenderTargets::Release() {
    glDeleteFramebuffers(1, &resolveFbo_);
    glDeleteTextures(1, &colorTexture_);
    glDeleteRenderbuffers(1, &depthBuffer_);
    glDeleteFramebuffers(1, &msaaFbo_);
    glDeleteRenderbuffers(1, &msaaColor_);
    glDeleteRenderbuffers(1, &msaaDepth_);
    resolveFbo_ = colorTexture_ = depthBuffer_ = msaaFbo_ = msaaColor_ = msaaDepth_ = 0;
    size_ = glm::ivec2(0);
}

bool RenderTargets::Ensure(glm::ivec2 size, int samples) {
    size = glm::max(size, glm::ivec2(1));
    GLint most = 0;
    glGetIntegerv(GL_MAX_SAMPLES, &most);
    // One sample counts as none. Limiting before the comparison below means a request for 8 on a
    // driver with 4 matches the stored 4 and does not rebuild.
    samples = samples > 1 ? std::min(samples, static_cast<int>(most)) : 0;
    if (size == size_ && samples == samples_ && resolveFbo_) return true;
    Release();
    size_ = size;
    samples_ = samples;

    glGenTextures(1, &colorTexture_);
    glBindTexture(GL_TEXTURE_2D, colorTexture_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    // The texture has no mipmaps, and GL's default minifying filter would need them.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glGenFramebuffers(1, &resolveFbo_);
    glBindFramebuffer(GL_FRAMEBUFFER, resolveFbo_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, colorTexture_, 0);
    glGenRenderbuffers(1, &depthBuffer_);
    glBindRenderbuffer(GL_RENDERBUFFER, depthBuffer_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depthBuffer_);
    bool ok = Complete("scene");

    if (samples_ > 0) {
        glGenFramebuffers(1, &msaaFbo_);
        glBindFramebuffer(GL_FRAMEBUFFER, msaaFbo_);
        glGenRenderbuffers(1, &msaaColor_);
        glBindRenderbuffer(GL_RENDERBUFFER, msaaColor_);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples_, GL_RGBA8, size.x, size.y);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, msaaColor_);
        glGenRenderbuffers(1, &msaaDepth_);
        glBindRenderbuffer(GL_RENDERBUFFER, msaaDepth_);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples_, GL_DEPTH_COMPONENT24, size.x, size.y);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, msaaDepth_);
        // Complete runs first so that this failure is logged even when the scene framebuffer has
        // already failed.
        ok = Complete("multisampled scene") && ok;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    return ok;
}

void RenderTargets::BindScene() const {
    glBindFramebuffer(GL_FRAMEBUFFER, samples_ > 0 ? msaaFbo_ : resolveFbo_);
}

// The blit reads the multisampled buffer directly, which resolves it on the way, so Resolve is not
// needed first.
void RenderTargets::BlitToScreen() const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, samples_ > 0 ? msaaFbo_ : resolveFbo_);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glBlitFramebuffer(0, 0, size_.x, size_.y, 0, 0, size_.x, size_.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void RenderTargets::Resolve() const {
    if (samples_ == 0) return;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, msaaFbo_);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, resolveFbo_);
    glBlitFramebuffer(0, 0, size_.x, size_.y, 0, 0, size_.x, size_.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

}  // namespace engine
