/*
 * Drives the game one frame at a time: the backend supplies events and a frame length, Frame takes
 * the scene through a fixed order of phases, and the backend draws the result. Run wraps the same
 * Frame as Step in hooks, statistics, a stop condition and exception handling. A scene change
 * requested during a frame waits in pendingScene_ until the phases are done, so the request itself
 * replaces nothing under running behaviours. Frame needs a scene, so one must be loaded or created
 * first.
 */
#include "engine/app/Engine.h"

#include <chrono>

#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/resources/Instantiate.h"
#include "engine/resources/ResourceStore.h"
#include "engine/time/Random.h"
#include "engine/time/Time.h"

namespace engine {

Engine::Engine(EngineConfig config) : config_(config) {
    HM_ASSERT(current_ == nullptr, "only one Engine may exist at a time: destroy the old one first");
    current_ = this;
    // Time, input and random state are static and outlive an engine, so each new one starts them
    // afresh.
    Time::Reset();
    Input::Reset();
    Random::Seed(config_.seed);
    backend_ = std::make_unique<HeadlessBackend>(config_.headlessFrameTime);
}

Engine::~Engine() {
    // The scene goes while current() still returns this engine, so teardown code can reach it.
    scene_.reset();
    current_ = nullptr;
}

void Engine::SetBackend(std::unique_ptr<FrameBackend> backend) { backend_ = std::move(backend); }

Scene& Engine::NewEmptyScene(std::string name) {
    // Assigning the new scene directly would construct it while the old one still existed.
    scene_.reset();
    scene_ = std::make_unique<Scene>(std::move(name));
    Scene::SetActive(scene_.get());
    return *scene_;
}

bool Engine::LoadSceneNow(const std::string& name) {
    // Read before anything is torn down, so a failed load leaves the running scene untouched.
    auto data = ResourceStore::Global().LoadScene(name);
    if (!data) return false;
    // The old scene goes first (its OnDestroy calls run), then the new one is built.
    NewEmptyScene(name);
    BuildScene(*data, *scene_);
    if (sceneLoaded_) sceneLoaded_(*scene_);
    LogInfo("Scene", "loaded \"{}\" ({} objects)", name, scene_->objectCount());
    return true;
}

// Turns variable frame lengths into whole steps and carries the remainder over. With a step of
// 0.02 s and a limit of 8, a 0.5 s frame runs 8 steps (0.16 s) and drops the remaining 0.34 s.
void Engine::RunFixedSteps(float dt) {
    const float step = Time::fixedDeltaTime();
    fixedAccumulator_ += dt;
    int steps = 0;
    Time::SetInFixedStep(true);
    while (fixedAccumulator_ >= step && steps < config_.maxFixedStepsPerFrame) {
        // Behaviours' FixedUpdate, then the FixedStep systems (physics step, trigger events).
        scene_->RunFixedUpdate(step);
        fixedAccumulator_ -= step;
        ++steps;
    }
    Time::SetInFixedStep(false);
    // Too far behind (a stall): drop the backlog rather than spiral.
    if (steps == config_.maxFixedStepsPerFrame && fixedAccumulator_ >= step) fixedAccumulator_ = 0.0;
}

void Engine::Frame(float dt) {
    HM_ASSERT(scene_ != nullptr, "load or create a scene before running frames");
    // Away, the frame covers no game time, so nothing moves and the clock resumes where it stopped;
    // the application's own clock runs on.
    const float applicationDt = dt;
    if (away_) dt = 0.0f;
    Scene::SetActive(scene_.get());
    Time::BeginFrame(dt, applicationDt);
    // Start first, so a behaviour created last frame starts before its first physics step.
    scene_->RunPendingStarts();
    RunFixedSteps(dt);
    // Behaviours created by trigger callbacks start before their first Update.
    scene_->RunPendingStarts();
    scene_->RunUpdate();
    scene_->RunRoutines();
    scene_->RunSystems(FramePhase::Update, dt);
    scene_->RunSystems(FramePhase::Animation, dt);
    scene_->RunSystems(FramePhase::Navigation, dt);
    scene_->RunSystems(FramePhase::Ui, dt);
    scene_->RunLateUpdate();
    scene_->RunSystems(FramePhase::Audio, dt);
    scene_->RunSystems(FramePhase::Late, dt);
    scene_->FlushDestroyed();
    // After the last phase and before Render, so a new scene is drawn in this same frame, though
    // its pending starts wait for the next.
    SwitchSceneIfRequested();
    backend_->Render(*scene_);
    Input::BeginFrame();
}

bool Engine::Step() {
    if (!backend_->PollEvents()) return false;
    Frame(backend_->NextFrameTime());
    return true;
}

void Engine::Run(const std::function<bool(const RunProgress&)>& stop, RunStats* stats, const RunHooks& hooks) {
    RunProgress progress;
    while (!stop(progress)) {
        const auto begin = std::chrono::steady_clock::now();
        if (hooks.beforeEvents) hooks.beforeEvents(progress);
        if (!backend_->PollEvents()) break;
        // Ask once per frame: ReplayBackend moves to its next recorded length on every call.
        const float dt = backend_->NextFrameTime();
        if (hooks.beforeFrame) hooks.beforeFrame(progress, dt);
        try {
            Frame(dt);
        } catch (const std::exception& e) {
            if (!hooks.frameThrew) throw;
            hooks.frameThrew(progress, e);
        }
        // A frame whose exception went to frameThrew is counted too, so frame numbers stay in step
        // with the input.
        progress.simulatedSeconds += dt;
        ++progress.frames;
        if (hooks.afterFrame) hooks.afterFrame(progress);
        if (stats)
            stats->FrameDone(std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count(),
                             dt);
    }
}

void Engine::SwitchSceneIfRequested() {
    if (!pendingScene_) return;
    // The request is cleared before loading, so one made while the new scene is being built
    // survives for the next frame.
    const std::string name = std::move(*pendingScene_);
    pendingScene_.reset();
    if (!LoadSceneNow(name)) LogError("Scene", "scene \"{}\" could not be loaded; staying in \"{}\"", name, scene_->name());
}

void Engine::NotifyApplicationPause(bool paused) {
    if (scene_) scene_->DispatchApplicationPause(paused);
}

void Engine::SetAway(bool away) {
    // Set before the dispatch, so behaviours that ask away() get the new state.
    away_ = away;
    NotifyApplicationPause(away);
}

void LoadScene(std::string name) {
    HM_ASSERT(Engine::current() != nullptr, "LoadScene needs a running Engine");
    Engine::current()->RequestSceneLoad(std::move(name));
}

}  // namespace engine
