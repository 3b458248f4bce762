#pragma once
// The frame loop's backend in a window (or offscreen): SDL events into the input model, the
// scene drawn by the OpenGL renderer with the canvases over it, vsync or a paced target frame rate, focus
// loss and minimising reported as the application pausing, the display kept awake when asked, the F1 debug
// overlay, and a screenshot taken at a game time (after which the run ends).
#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>

#include "engine/app/FrameBackend.h"
#include "engine/render/GlContext.h"
#include "engine/render/RenderFrame.h"
#include "engine/ui/UiDrawList.h"

namespace engine {

class DebugOverlay;
class Renderer;
class RendererResources;
class RunStats;
class SdlInput;
class UiPass;

struct WindowBackendOptions {
    WindowOptions window;
    std::filesystem::path textureRecipes;             // folder of texture recipes
    std::optional<std::filesystem::path> screenshot;  // PNG to write, then quit
    double screenshotAt = 0.0;                        // game seconds
    float fixedFrameTime = 0.0f;  // > 0: every frame covers this much game time, as headless runs do
    bool debugOverlay = false;    // shown from the start (F1 toggles it)
    bool mouseAsTouch = false;    // the "mobile" device kind played with a mouse
    std::optional<int> quality;   // a graphics quality to start at (the game applies its saved one later)
};

struct AppOptions;

// The backend a run's arguments ask for: --fullscreen or a window of --size, offscreen for
// --screenshot (which also fixes each frame at 1/60 s so --at counts game time exactly), the
// overlay with --debug, the quality of "--set quality=N". Textures come from <assets>/textures.
WindowBackendOptions WindowBackendOptionsFrom(const AppOptions& options, bool mouseAsTouch);

class SdlBackend final : public FrameBackend {
public:
    // None, with the reason logged, when no window or GL 3.3 context can be made.
    static std::unique_ptr<SdlBackend> Create(const WindowBackendOptions& options);
    ~SdlBackend() override;

    bool PollEvents() override;
    void Render(Scene& scene) override;
    float NextFrameTime() override;

    // Adds rendered frames per second and mean draw calls per frame to a run's figures.
    void ReportStats(RunStats& stats) const;
    // False when a screenshot was asked for and could not be written.
    bool ok() const { return ok_; }
    Renderer& renderer() { return *renderer_; }

private:
    explicit SdlBackend(const WindowBackendOptions& options);
    void ApplyWindowSignal(int signal);
    void TakeScreenshotIfDue();
    void Pace();

    using Clock = std::chrono::steady_clock;

    WindowBackendOptions options_;
    std::unique_ptr<GlContext> context_;
    std::unique_ptr<Renderer> renderer_;
    std::unique_ptr<RendererResources> resources_;
    std::unique_ptr<SdlInput> input_;
    std::unique_ptr<DebugOverlay> overlay_;
    std::unique_ptr<UiPass> uiPass_;
    RenderFrame frame_;
    UiDrawList uiList_;
    bool quit_ = false;
    bool ok_ = true;
    bool focused_ = true;
    bool minimised_ = false;
    bool paused_ = false;
    int keepAwake_ = -1;  // as last applied; -1 before the first frame
    Clock::time_point lastFrame_{};
    Clock::time_point firstRender_{};
    Clock::time_point lastRender_{};
    Clock::time_point paceMark_{};  // when the last paced frame was due
    int refreshRate_ = 60;          // of the window's display; vsync alone paces up to it
    std::uint64_t renderedFrames_ = 0;
    std::uint64_t drawCalls_ = 0;
};

}  // namespace engine
