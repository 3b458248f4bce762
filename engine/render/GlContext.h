#pragma once
// A window with an OpenGL 3.3 core context, made with SDL. Offscreen mode needs no display: it asks
// SDL for its "offscreen" video driver (an EGL pbuffer on Mesa), so screenshots and pixel tests run
// in CI. Only one context exists at a time; it is current on the thread that opened it.
#include <cstddef>
#include <deque>
#include <memory>
#include <string>

#include <glm/vec2.hpp>

struct SDL_Window;

namespace engine {

enum class WindowMode { Windowed, Fullscreen, Offscreen };

struct WindowOptions {
    WindowMode mode = WindowMode::Windowed;
    glm::ivec2 size{1280, 720};  // window size in screen units (fullscreen: the desktop's)
    std::string title = "Hollowmere";
    bool vsync = true;
};

// True when the current context is drawn by a CPU rasteriser (Mesa's llvmpipe or softpipe,
// SwiftShader): there multisampling and anisotropic filtering cost seconds per frame.
bool IsSoftwareRasteriser();

class GlContext {
public:
    // None, with one log line saying why, when SDL or GL cannot be set up.
    static std::unique_ptr<GlContext> Open(const WindowOptions& options);
    ~GlContext();
    GlContext(const GlContext&) = delete;
    GlContext& operator=(const GlContext&) = delete;

    SDL_Window* window() const { return window_; }
    void* nativeContext() const { return context_; }
    WindowMode mode() const { return mode_; }
    // Pixels to render into; larger than windowSize() on high-DPI screens.
    glm::ivec2 drawableSize() const;
    glm::ivec2 windowSize() const;

    // Shows what was drawn (waits for the display's refresh when vsync is on). At most
    // kMaxFramesInFlight frames are ever queued: past that it waits for the oldest to finish.
    void Present();
    static constexpr std::size_t kMaxFramesInFlight = 2;
    // False when the driver refuses (then the app paces frames itself).
    bool SetVsync(bool on);
    bool vsync() const { return vsync_; }
    // Keeps the display from dimming or locking while on.
    void SetKeepAwake(bool awake);

private:
    GlContext() = default;

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    WindowMode mode_ = WindowMode::Windowed;
    bool vsync_ = false;
    std::deque<void*> inFlight_;  // fences (GLsync) of presented frames not known to be finished
};

}  // namespace engine
