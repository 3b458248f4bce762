#pragma once
// The frame loop and the scene flow. One Engine exists at a time.
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/app/FrameBackend.h"
#include "engine/app/RunStats.h"
#include "engine/scene/Scene.h"

namespace engine {

// How far a run has gone: what a stop condition looks at.
struct RunProgress {
    std::uint64_t frames = 0;
    double simulatedSeconds = 0.0;
};

// What a caller of the run loop adds around each frame: input from elsewhere than the window (a
// monkey, a recording) and a look at the finished frame. Each may be left empty.
struct RunHooks {
    std::function<void(const RunProgress&)> beforeEvents;            // before the window's events are read
    std::function<void(const RunProgress&, float dt)> beforeFrame;   // after them, before the frame runs
    std::function<void(const RunProgress&)> afterFrame;              // progress counts the frame just run
    // A frame that threw past the scene's own guards; the loop goes on unless `stop` says otherwise.
    std::function<void(const RunProgress&, const std::exception&)> frameThrew;
};

struct EngineConfig {
    std::uint64_t seed = 0;
    float headlessFrameTime = 1.0f / 60.0f;
    // Physics steps allowed per frame before the loop gives up catching up.
    int maxFixedStepsPerFrame = 8;
};

class Engine {
public:
    explicit Engine(EngineConfig config = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // The running engine; nullptr outside one.
    static Engine* current() { return current_; }

    void SetBackend(std::unique_ptr<FrameBackend> backend);
    FrameBackend& backend() { return *backend_; }

    // Replaces the running scene at once (start-up and tests). False if the file is
    // missing or not a scene; the old scene then stays.
    bool LoadSceneNow(const std::string& name);
    // Replaces the running scene at the end of the current frame, as the game asks.
    void RequestSceneLoad(std::string name) { pendingScene_ = std::move(name); }
    // A fresh empty scene (tests that build their objects in code).
    Scene& NewEmptyScene(std::string name);
    Scene& scene() { return *scene_; }
    bool hasScene() const { return scene_ != nullptr; }
    // Called after a scene file has been built, before its first frame (the game uses it
    // to add scene-wide services).
    void SetSceneLoadedHook(std::function<void(Scene&)> hook) { sceneLoaded_ = std::move(hook); }

    // One frame of `dt` seconds in the fixed order (see Frame in Engine.cpp).
    void Frame(float dt);
    // Polls the backend, runs one frame of its length; false when the backend quits.
    bool Step();
    // The run loop of the game, the same headless, windowed and for screenshots: Step until
    // the backend quits or `stop` is true (asked before every frame). Each frame's wall time
    // and length go into `stats` when given; `hooks` run around each frame.
    void Run(const std::function<bool(const RunProgress&)>& stop, RunStats* stats = nullptr,
             const RunHooks& hooks = {});
    // The application is about to stop (true) or goes on (false) for something outside the game, as
    // an advertising SDK's full-screen ad: behaviours hear of it; the game's clock runs on.
    void NotifyApplicationPause(bool paused);
    // The window lost (true) or regained (false) the player's attention: behaviours hear of it as an
    // application pause, and while away every frame covers no game time, so nothing moves and the
    // clock resumes where it stopped.
    void SetAway(bool away);
    bool away() const { return away_; }

private:
    void RunFixedSteps(float dt);
    void SwitchSceneIfRequested();

    static inline Engine* current_ = nullptr;
    EngineConfig config_;
    std::unique_ptr<FrameBackend> backend_;
    std::unique_ptr<Scene> scene_;
    std::optional<std::string> pendingScene_;
    std::function<void(Scene&)> sceneLoaded_;
    double fixedAccumulator_ = 0.0;
    bool away_ = false;
};

// Asks the running engine to load `name` at the end of this frame; the game's way to change scene.
void LoadScene(std::string name);

}  // namespace engine
