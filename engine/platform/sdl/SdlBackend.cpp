/*
 * Runs a game's frame loop against an SDL window and a GL context. Create builds the context first
 * and then the parts that draw with it, and the destructor takes them down again. PollEvents
 * drains SDL's queue, derives the paused state and says whether to go on; NextFrameTime gives the
 * step; Render draws scene, canvases and overlay in that order, counts the frame, takes a due
 * screenshot, presents and paces. The quit_ flag joins the two ends: a close request or a finished
 * screenshot sets it, and PollEvents then returns false.
 */
#include "engine/platform/sdl/SdlBackend.h"

#include <algorithm>
#include <thread>

#include <epoxy/gl.h>
// SDL's GL header must come after epoxy's.
#include <SDL2/SDL.h>

#include "engine/app/CommandLine.h"
#include "engine/app/Engine.h"
#include "engine/app/RunStats.h"
#include "engine/app/Settings.h"
#include "engine/audio/AudioMix.h"
#include "engine/input/Input.h"
#include "engine/input/Key.h"
#include "engine/input/Screen.h"
#include "engine/log/Log.h"
#include "engine/platform/XdgPaths.h"
#include "engine/platform/sdl/DebugOverlay.h"
#include "engine/platform/sdl/SdlInput.h"
#include "engine/render/Graphics.h"
#include "engine/render/Image.h"
#include "engine/render/Renderer.h"
#include "engine/render/scene/RenderSystem.h"
#include "engine/render/scene/RendererResources.h"
#include "engine/render/ui/UiPass.h"
#include "engine/resources/AssetsRoot.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"
#include "engine/ui/UiSystem.h"

namespace engine {

WindowBackendOptions WindowBackendOptionsFrom(const AppOptions& options, bool mouseAsTouch) {
    WindowBackendOptions out;
    // A screenshot wins over fullscreen when both are asked for.
    out.window.mode = options.screenshot   ? WindowMode::Offscreen
                      : options.fullscreen ? WindowMode::Fullscreen
                                           : WindowMode::Windowed;
    out.window.size = {options.width.value_or(1280), options.height.value_or(720)};
    out.textureRecipes = AssetsRoot() / "textures";
    if (options.screenshot) {
        out.screenshot = *options.screenshot;
        out.screenshotAt = options.screenshotAt.value_or(0.0);
        out.fixedFrameTime = 1.0f / 60.0f;
        // Without vsync, and with the fixed step that also makes Pace return early, a screenshot
        // run is not held to the display's rate.
        out.window.vsync = false;
    }
    out.debugOverlay = options.debug;
    // Left empty when the setting is absent, so Create then keeps whatever level Graphics already
    // has.
    if (Settings::Has("quality")) out.quality = Settings::Get<int>("quality", Graphics::qualityLevel());
    out.mouseAsTouch = mouseAsTouch;
    return out;
}

SdlBackend::SdlBackend(const WindowBackendOptions& options) : options_(options) {}

// Each early return destroys the half-built backend; its destructor copes, since resetting an
// empty pointer does nothing.
std::unique_ptr<SdlBackend> SdlBackend::Create(const WindowBackendOptions& options) {
    std::unique_ptr<SdlBackend> b(new SdlBackend(options));
    // Must come before Renderer::Create, which is handed Graphics::qualityLevel().
    if (options.quality) Graphics::SetQualityLevel(*options.quality);
    b->context_ = GlContext::Open(options.window);
    if (!b->context_) return nullptr;
    b->renderer_ = Renderer::Create({options.textureRecipes, Graphics::qualityLevel(), CacheDir() / "textures"});
    if (!b->renderer_) return nullptr;
    b->resources_ = std::make_unique<RendererResources>(*b->renderer_);
    b->uiPass_ = UiPass::Create();
    if (!b->uiPass_) return nullptr;
    b->input_ = std::make_unique<SdlInput>(b->context_->window());
    b->input_->SetMouseAsTouch(options.mouseAsTouch);
    b->overlay_ = std::make_unique<DebugOverlay>(b->context_->window(), b->context_->nativeContext());
    b->overlay_->SetVisible(options.debugOverlay);
    const glm::ivec2 size = b->context_->drawableSize();
    Screen::SetSize(size.x, size.y);
    SDL_DisplayMode mode;
    // The display index is negative on failure and SDL reports a rate of 0 when it is unknown; in
    // both cases refreshRate_ keeps its default of 60.
    const int display = SDL_GetWindowDisplayIndex(b->context_->window());
    if (display >= 0 && SDL_GetCurrentDisplayMode(display, &mode) == 0 && mode.refresh_rate > 0) {
        b->refreshRate_ = mode.refresh_rate;
    }
    // The listener holds a bare pointer to the renderer, so it must not outlive it: the destructor
    // clears it before anything else.
    Renderer* renderer = b->renderer_.get();
    Graphics::SetListener([renderer] { renderer->SetQuality(Graphics::qualityLevel()); });
    return b;
}

SdlBackend::~SdlBackend() {
    Graphics::SetListener(nullptr);
    // GL objects go while their context still exists.
    overlay_.reset();
    uiPass_.reset();
    resources_.reset();
    renderer_.reset();
    context_.reset();
}

void SdlBackend::ApplyWindowSignal(int signal) {
    switch (static_cast<WindowSignal>(signal)) {
        case WindowSignal::Quit:
            quit_ = true;
            break;
        case WindowSignal::FocusLost:
            focused_ = false;
            break;
        case WindowSignal::FocusGained:
            focused_ = true;
            break;
        case WindowSignal::Minimised:
            minimised_ = true;
            break;
        case WindowSignal::Restored:
            minimised_ = false;
            break;
        // Screen follows the drawable's size in pixels, which can differ from the window's size on
        // high-density displays. SdlInput scales pointer positions by it.
        case WindowSignal::Resized: {
            const glm::ivec2 size = context_->drawableSize();
            Screen::SetSize(size.x, size.y);
            break;
        }
        case WindowSignal::None:
            break;
    }
}

bool SdlBackend::PollEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        // Clicks and typing meant for the overlay's windows stay out of the game.
        if (overlay_->Handle(event)) continue;
        ApplyWindowSignal(static_cast<int>(input_->Handle(event)));
    }
    // Read once the queue is empty, so a press from this very poll counts, and SyncCursor below
    // already sees the new visibility.
    if (Input::GetKeyDown(Key::F1)) overlay_->SetVisible(!overlay_->visible());
    // Losing focus and being minimised are tracked apart, so a restored window stays paused until
    // it has focus too.
    const bool paused = !focused_ || minimised_;
    // With no current engine paused_ is left alone, so the difference remains and the change is
    // applied on a later poll.
    if (paused != paused_ && Engine::current()) {
        paused_ = paused;
        AudioMix::SetMuted(paused);
        // The time away is not game time: the first frame back is a normal one.
        if (!paused) lastFrame_ = Clock::time_point{};
        Engine::current()->SetAway(paused);
    }
    // keepAwake_ starts at -1, which matches neither 0 nor 1, so the first poll applies the
    // setting whatever it is.
    if (keepAwake_ != static_cast<int>(Screen::keepAwake())) {
        keepAwake_ = static_cast<int>(Screen::keepAwake());
        context_->SetKeepAwake(Screen::keepAwake());
    }
    input_->SyncCursor(overlay_->visible());
    return !quit_;
}

// A default lastFrame_ means there is no earlier frame to measure from, at the start or after a
// pause, and gives 1/60 s. Otherwise the real time since the last call is used, held to 0.1 s: a 3
// s stall advances the game by 0.1 s.
float SdlBackend::NextFrameTime() {
    if (options_.fixedFrameTime > 0.0f) return options_.fixedFrameTime;
    const Clock::time_point now = Clock::now();
    const float elapsed = lastFrame_ == Clock::time_point{}
                              ? 1.0f / 60.0f
                              : std::chrono::duration<float>(now - lastFrame_).count();
    lastFrame_ = now;
    // A stall (a breakpoint, a dragged window) must not throw the game a huge step.
    return std::clamp(elapsed, 0.0f, 0.1f);
}

void SdlBackend::Render(Scene& scene) {
    const glm::ivec2 size = context_->drawableSize();
    if (RenderSystem* system = scene.findSystem<RenderSystem>()) {
        system->Gather(frame_, size, *resources_, static_cast<float>(Time::time()));
    } else {
        // frame_ is reused between frames, so without a RenderSystem the last scene's items would
        // be drawn again.
        frame_.Clear();
    }
    // Debug lines go into frame_, so they must be added before the renderer draws it; the
    // overlay's own windows come last, over the canvases.
    if (overlay_->visible()) overlay_->AddDebugLines(scene, frame_);
    renderer_->Render(frame_, size);
    int uiDraws = 0;
    if (UiSystem* ui = scene.findSystem<UiSystem>()) {
        ui->BuildDrawList(uiList_);
        uiDraws = uiPass_->Draw(uiList_, size, renderer_->textures());
    }
    if (overlay_->visible()) overlay_->Draw(scene, renderer_->stats());

    // Stamped before Present and Pace. The first and last stamps span the run that ReportStats
    // averages over.
    const Clock::time_point now = Clock::now();
    if (renderedFrames_ == 0) firstRender_ = now;
    lastRender_ = now;
    ++renderedFrames_;
    drawCalls_ += static_cast<std::uint64_t>(renderer_->stats().drawCalls + uiDraws);

    // Must come before Present, because the back buffer's contents are undefined after a swap.
    TakeScreenshotIfDue();
    context_->Present();
    Pace();
}

void SdlBackend::TakeScreenshotIfDue() {
    // The small tolerance absorbs rounding in summed frame steps: 60 steps of 1/60 s may add up to
    // a hair under 1.0 and should still count as 1 s.
    if (!options_.screenshot || quit_ || Time::time() + 1e-6 < options_.screenshotAt) return;
    const Image shot = ReadScreen(context_->drawableSize());
    ok_ = WriteImage(*options_.screenshot, shot);
    if (ok_)
        LogInfo("Render", "screenshot at {:.2f} s written to {}", Time::time(),
                options_.screenshot->string());
    // Set whether or not the write worked; ok() tells the two apart.
    quit_ = true;
}

// Sleeps until one period after the last mark. At a target of 50 the period is 20 ms: with the
// mark at 100 ms, a frame done at 112 sleeps until 120 and marks 120, while one done at 127 does
// not sleep and marks 127, making 147 the next due time. Marking the due time rather than the
// waking time keeps oversleeping from adding up.
void SdlBackend::Pace() {
    // Fixed-step runs (screenshots, recordings) go as fast as they can.
    const int target = Graphics::targetFrameRate();
    // Vsync already holds frames to the refresh rate, so sleeping is needed only for targets below
    // it, such as 30 on a 60 Hz display.
    if (options_.fixedFrameTime > 0.0f || target <= 0 || (context_->vsync() && target >= refreshRate_))
        return;
    const auto period =
        std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / target));
    const Clock::time_point due = paceMark_ + period;
    const Clock::time_point now = Clock::now();
    if (now < due) std::this_thread::sleep_until(due);
    // Late frames restart the beat rather than rushing to catch up.
    paceMark_ = now < due ? due : now;
}

void SdlBackend::ReportStats(RunStats& stats) const {
    const double seconds = std::chrono::duration<double>(lastRender_ - firstRender_).count();
    stats.SetExtra("renderedFrames", static_cast<double>(renderedFrames_));
    // N frames have N - 1 gaps between them: 61 frames whose stamps span 1 s make 60 per second. A
    // single frame has no gap and reports 0.
    stats.SetExtra("renderedFps", renderedFrames_ > 1 && seconds > 0 ? (renderedFrames_ - 1) / seconds : 0.0);
    stats.SetExtra(
        "drawCallsPerFrame",
        renderedFrames_ > 0 ? static_cast<double>(drawCalls_) / static_cast<double>(renderedFrames_) : 0.0);
}

}  // namespace engine
