#include "engine/render/GlContext.h"

#include <epoxy/gl.h>
// SDL's GL header must come after epoxy's.
#include <SDL2/SDL.h>

#include <dlfcn.h>
#include <link.h>

#include <string_view>

#include "engine/log/Log.h"

namespace engine {
namespace {

// Keeps the GL driver mapped for the rest of the process once a context has loaded it. Closing
// and reopening contexts (tests do) then skips reloading it, and a leak checker can still name
// the driver's own allocations at exit instead of pointing into unmapped memory.
void KeepDriverLoaded() {
    dl_iterate_phdr(
        [](dl_phdr_info* info, std::size_t, void*) -> int {
            const std::string_view name = info->dlpi_name ? info->dlpi_name : "";
            if (name.find("_dri.so") != std::string_view::npos ||
                name.find("libgallium") != std::string_view::npos) {
                dlopen(info->dlpi_name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
            }
            return 0;
        },
        nullptr);
}

bool InitVideo(WindowMode mode) {
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0 && mode == WindowMode::Offscreen) {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        LogError("Render", "cannot start SDL video: {}", SDL_GetError());
        return false;
    }
    return true;
}

void RequestCoreProfile() {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
}

Uint32 WindowFlags(WindowMode mode) {
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    if (mode == WindowMode::Fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    if (mode == WindowMode::Offscreen) flags |= SDL_WINDOW_HIDDEN;
    if (mode == WindowMode::Windowed) flags |= SDL_WINDOW_RESIZABLE;
    return flags;
}

}  // namespace

bool IsSoftwareRasteriser() {
    const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    const std::string_view renderer = name ? name : "";
    for (std::string_view cpu : {"llvmpipe", "softpipe", "SwiftShader"}) {
        if (renderer.find(cpu) != std::string_view::npos) return true;
    }
    return false;
}

std::unique_ptr<GlContext> GlContext::Open(const WindowOptions& options) {
    if (!InitVideo(options.mode)) return nullptr;
    RequestCoreProfile();
    std::unique_ptr<GlContext> gl(new GlContext);
    gl->mode_ = options.mode;
    gl->window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   options.size.x, options.size.y, WindowFlags(options.mode));
    if (!gl->window_) {
        LogError("Render", "cannot open a window: {}", SDL_GetError());
        return nullptr;
    }
    gl->context_ = SDL_GL_CreateContext(gl->window_);
    if (!gl->context_) {
        LogError("Render", "no OpenGL 3.3 core context: {}", SDL_GetError());
        return nullptr;
    }
    if (epoxy_gl_version() < 33) {
        LogError("Render", "OpenGL 3.3 needed, the driver offers {}", epoxy_gl_version());
        return nullptr;
    }
    gl->SetVsync(options.vsync);
    KeepDriverLoaded();
    LogInfo("Render", "{} on {} ({}), video driver {}",
            reinterpret_cast<const char*>(glGetString(GL_VERSION)),
            reinterpret_cast<const char*>(glGetString(GL_RENDERER)),
            options.mode == WindowMode::Offscreen ? "offscreen" : "window", SDL_GetCurrentVideoDriver());
    return gl;
}

GlContext::~GlContext() {
    for (void* fence : inFlight_) glDeleteSync(static_cast<GLsync>(fence));
    if (context_) SDL_GL_DeleteContext(context_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

glm::ivec2 GlContext::drawableSize() const {
    glm::ivec2 size;
    SDL_GL_GetDrawableSize(window_, &size.x, &size.y);
    return size;
}

glm::ivec2 GlContext::windowSize() const {
    glm::ivec2 size;
    SDL_GetWindowSize(window_, &size.x, &size.y);
    return size;
}

void GlContext::Present() {
    SDL_GL_SwapWindow(window_);
    // Whether a swap waits depends on the driver and the vsync setting: SDL's offscreen driver and
    // some compositors never block, and a software rasteriser then queues frame after frame (and
    // memory with them). A fence per frame, waited for once two are ahead, bounds the queue
    // whatever the driver does.
    inFlight_.push_back(glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0));
    while (inFlight_.size() > kMaxFramesInFlight) {
        auto oldest = static_cast<GLsync>(inFlight_.front());
        inFlight_.pop_front();
        constexpr GLuint64 kSecond = 1'000'000'000;
        glClientWaitSync(oldest, GL_SYNC_FLUSH_COMMANDS_BIT, kSecond);
        glDeleteSync(oldest);
    }
}

bool GlContext::SetVsync(bool on) {
    vsync_ = on && SDL_GL_SetSwapInterval(1) == 0;
    if (!on) SDL_GL_SetSwapInterval(0);
    return vsync_ == on;
}

void GlContext::SetKeepAwake(bool awake) {
    if (awake) {
        SDL_DisableScreenSaver();
    } else {
        SDL_EnableScreenSaver();
    }
}

}  // namespace engine
