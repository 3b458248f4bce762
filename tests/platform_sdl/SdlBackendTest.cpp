// The window backend driving the real frame loop, offscreen.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <SDL2/SDL.h>

#include "engine/app/Engine.h"
#include "engine/audio/AudioMix.h"
#include "engine/input/Screen.h"
#include "engine/log/Log.h"
#include "engine/platform/sdl/SdlBackend.h"
#include "engine/render/Graphics.h"
#include "engine/render/Image.h"
#include "engine/render/Renderer.h"
#include "engine/render/scene/Camera.h"
#include "engine/render/scene/MeshRenderer.h"
#include "engine/time/Time.h"

namespace engine {
namespace {

class PauseProbe : public Behaviour {
public:
    std::vector<bool> calls;
    void OnApplicationPause(bool paused) override { calls.push_back(paused); }
};

// Runs an engine on an offscreen 64 by 48 window with a camera, a green box and a pause probe in
// the scene. Setup skips the test when no backend can be created.
class SdlBackendTest : public ::testing::Test {
protected:
    void SetUp() override {
        shot_ =
            std::filesystem::temp_directory_path() / ("hm-backend-" + std::to_string(::getpid()) + ".png");
        std::filesystem::remove(shot_);
        WindowBackendOptions options;
        options.window = {WindowMode::Offscreen, {64, 48}, "backend test", false};
        options.textureRecipes = std::filesystem::path(HM_TEST_ASSETS_DIR) / "textures";
        options.screenshot = shot_;
        options.screenshotAt = 0.25;
        // A fixed step ties game time to the number of frames, so a test can predict the frame in
        // which screenshotAt is reached.
        options.fixedFrameTime = 1.0f / 20.0f;
        LogCapture log;
        auto backend = SdlBackend::Create(options);
        if (!backend) {
            std::string why;
            for (const std::string& line : log.messages()) why += line + "; ";
            // GTEST_SKIP returns from SetUp here, so backend_ and probe_ stay null; the test body
            // does not run, but TearDown does.
            GTEST_SKIP() << "no OpenGL 3.3 context could be made: " << why;
        }
        // Taken before the move: engine_ owns the backend from then on, and this pointer merely
        // looks into it.
        backend_ = backend.get();
        engine_.SetBackend(std::move(backend));
        Scene& scene = engine_.NewEmptyScene("Backend");
        GameObject& eye = scene.CreateObject("Eye");
        eye.transform().setPosition({0, 0, -3});
        eye.AddComponent<Camera>();
        auto& box = scene.CreateObject("Box").AddComponent<MeshRenderer>();
        box.color = {0.1f, 0.9f, 0.2f, 1.0f};
        box.unlit = true;
        probe_ = &scene.CreateObject("Probe").AddComponent<PauseProbe>();
    }
    void TearDown() override { std::filesystem::remove(shot_); }

    static void PushWindowEvent(Uint8 kind) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = kind;
        SDL_PushEvent(&e);
    }

    Engine engine_;
    SdlBackend* backend_ = nullptr;
    PauseProbe* probe_ = nullptr;
    std::filesystem::path shot_;
};

TEST_F(SdlBackendTest, ScreenshotAtAGameTimeIsWrittenAndEndsTheRun) {
    // Counts the steps that returned true, with 100 as the limit should the run not end: the fifth
    // still returns true and the sixth returns false.
    int frames = 0;
    while (engine_.Step() && frames < 100) ++frames;
    EXPECT_EQ(frames, 5);  // frames of 0.05 s: the shot is taken in the fifth, at 0.25 s
    ASSERT_TRUE(backend_->ok());
    const auto shot = ReadPng(shot_);
    ASSERT_TRUE(shot);
    EXPECT_EQ(shot->width, Screen::width());
    const glm::vec4 centre = shot->Average(shot->width / 2 - 2, shot->height / 2 - 2, 4, 4);
    EXPECT_GT(centre.g, centre.r + 0.3f);  // the green box, seen through the default grade
}

// Losing focus or being minimised is the application pausing; it resumes only once both are over.
TEST_F(SdlBackendTest, FocusLossAndMinimisingPauseTheApplication) {
    engine_.Step();
    // Four events give two calls: losing focus pauses, minimising adds nothing, regaining focus is
    // not enough while the window is minimised, and restoring it resumes.
    PushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
    engine_.Step();
    PushWindowEvent(SDL_WINDOWEVENT_MINIMIZED);
    engine_.Step();
    PushWindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
    engine_.Step();
    PushWindowEvent(SDL_WINDOWEVENT_RESTORED);
    engine_.Step();
    EXPECT_EQ(probe_->calls, (std::vector<bool>{true, false}));
}

// Away from the window the game is silent and frozen: no game time passes however many frames run,
// and on return the clock goes on from where it stood, one ordinary frame at a time.
TEST_F(SdlBackendTest, FocusLossMutesAndStopsTheClockWhichResumesWithoutAJump) {
    engine_.Step();
    PushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
    engine_.Step();
    const double stopped = Time::time();
    EXPECT_TRUE(AudioMix::muted());
    EXPECT_TRUE(engine_.away());
    for (int i = 0; i < 5; ++i) engine_.Step();
    EXPECT_EQ(Time::time(), stopped);
    PushWindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
    engine_.Step();
    EXPECT_FALSE(AudioMix::muted());
    EXPECT_FALSE(engine_.away());
    EXPECT_NEAR(Time::time(), stopped + 1.0 / 20.0, 1e-6);
    engine_.Step();
    EXPECT_NEAR(Time::time(), stopped + 2.0 / 20.0, 1e-6);
}

TEST_F(SdlBackendTest, KeepAwakeAndQualityApplyAtOnce) {
    Screen::SetKeepAwake(true);
    engine_.Step();
    EXPECT_FALSE(SDL_IsScreenSaverEnabled());
    Screen::SetKeepAwake(false);
    engine_.Step();
    EXPECT_TRUE(SDL_IsScreenSaverEnabled());
    // Keep-awake is checked after a Step, while the quality level has to reach the renderer
    // without one.
    Graphics::SetQualityLevel(0);
    EXPECT_EQ(backend_->renderer().quality().level, 0);
    EXPECT_EQ(backend_->renderer().sceneSize().x, 38);  // 64 pixels at the low level's 0.6 scale
    Graphics::SetQualityLevel(4);
    EXPECT_EQ(backend_->renderer().quality().level, 4);
    Graphics::Reset();
}

}  // namespace
}  // namespace engine
