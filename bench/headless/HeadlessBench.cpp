// Headless frame figures, each printed next to what it is measured against, all in this one run:
//  1. Game0's frame with world poses cached, against the uncached parent-chain walk, with the state
//     hash of both runs (same seed: they must agree);
//  2. copies of the level's house and grounds side by side (BenchHouses8, BenchHouses16): the bake
//     and the frame median, cached against uncached;
//  3. Game0 with the flooded cellar's barrier as a navigation obstacle: the path to the cellar
//     while it stands and after it is switched off, and what the frames that re-carve cost.
// Run it on one core for the figures in docs/performance.md: taskset -c 2 build/bench/headless/...
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include <glm/geometric.hpp>

#include "engine/app/Engine.h"
#include "engine/app/Settings.h"
#include "engine/log/Log.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshObstacle.h"
#include "engine/navigation/NavigationSystem.h"
#include "engine/physics/Collider.h"
#include "engine/resources/AssetsRoot.h"
#include "engine/resources/ResourceStore.h"
#include "engine/scene/Scene.h"
#include "game/core/SetupGame.h"
#include "game/core/VariblesGlobal.h"
#include "game/main/GameSetup.h"
#include "game/main/Viewpoint.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr std::uint64_t kSeed = 7;

using Clock = std::chrono::steady_clock;

double Ms(Clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0.0 : v[v.size() / 2];
}

// The settings and tables a headless game run loads before its first scene.
void SetUpLikeTheGame() {
    engine::SetAssetsRoot(HM_TEST_ASSETS_DIR);
    // The level and the copied houses are written at build time.
    engine::SetGeneratedAssetsRoot(HM_GENERATED_DIR);
    engine::Settings::LoadFile(std::filesystem::path(HM_TEST_ASSETS_DIR) / "settings.json");
    game::VariblesGlobal::_Device = engine::Settings::Get<std::string>("device", "mobile");
    game::VariblesGlobal::_GameMode = engine::Settings::Get<std::string>("mode", "ghost");
    game::LoadProjectTables(HM_TEST_ASSETS_DIR);
    game::SetupGame::EnsureInitialized();
    game::RegisterAllClasses();
    // No navigation cache: every scene's first frame bakes, so the bake is measured too.
    engine::NavigationSystem::SetCacheDir({});
}

struct FrameRun {
    double medianMs = 0.0;
    double firstMs = 0.0;  // the first frame bakes the navigation mesh
    std::uint64_t hash = 0;
    std::size_t objects = 0;
};

// `frames` headless frames of `scene` from a fresh load, with world poses cached or not.
FrameRun RunScene(const std::string& scene, int frames, bool cached) {
    engine::Transform::SetWorldCacheEnabled(cached);
    engine::ResourceStore::Global().Clear();
    FrameRun run;
    {
        engine::Engine engine(engine::EngineConfig{kSeed});
        if (!engine.LoadSceneNow(scene)) {
            std::fprintf(stderr, "cannot load scene %s\n", scene.c_str());
            return run;
        }
        game::ActivateViewpoint(engine.scene());
        std::vector<double> ms;
        for (int i = 0; i < frames; ++i) {
            const auto start = Clock::now();
            engine.Frame(kFrame);
            ms.push_back(Ms(Clock::now() - start));
        }
        run.firstMs = ms.front();
        run.medianMs = Median(ms);
        run.hash = engine.scene().StateHash();
        run.objects = engine.scene().objectCount();
    }
    engine::Transform::SetWorldCacheEnabled(true);
    return run;
}

void CompareCache(const std::string& scene, int frames) {
    const FrameRun before = RunScene(scene, frames, false);
    const FrameRun after = RunScene(scene, frames, true);
    std::printf(
        "%-14s %5zu objects, %d frames: median %.4f ms uncached, %.4f ms cached, ratio %.2f; "
        "first frame (bakes) %.0f ms; state hash %016llx %s %016llx\n",
        scene.c_str(), after.objects, frames, before.medianMs, after.medianMs,
        after.medianMs / before.medianMs, after.firstMs, static_cast<unsigned long long>(before.hash),
        before.hash == after.hash ? "==" : "!=", static_cast<unsigned long long>(after.hash));
}

void SameSeedTwice(const std::string& scene, int frames) {
    const FrameRun a = RunScene(scene, frames, true);
    const FrameRun b = RunScene(scene, frames, true);
    std::printf("%-14s two runs with seed %llu: state hash %016llx %s %016llx\n", scene.c_str(),
                static_cast<unsigned long long>(kSeed), static_cast<unsigned long long>(a.hash),
                a.hash == b.hash ? "==" : "!=", static_cast<unsigned long long>(b.hash));
}

const char* Name(engine::NavPathStatus s) {
    return s == engine::NavPathStatus::Complete  ? "complete"
           : s == engine::NavPathStatus::Partial ? "partial"
                                                 : "invalid";
}

// The flooded cellar's barrier carries an obstacle; an agent in the boiler room is sent to the
// cellar shelf, past it.
void ObstacleCleared() {
    engine::ResourceStore::Global().Clear();
    engine::Engine engine(engine::EngineConfig{kSeed});
    if (!engine.LoadSceneNow("Game0")) return;
    engine::Scene& scene = engine.scene();
    engine::GameObject* barrier = scene.Find("Obstacles/FloodWater/Barrier");
    if (!barrier || !barrier->GetComponent<engine::BoxCollider>()) {
        std::printf("Game0 has no Obstacles/FloodWater/Barrier box: obstacle figures skipped\n");
        return;
    }
    barrier->AddComponent<engine::NavMeshObstacle>().setSize(
        barrier->GetComponent<engine::BoxCollider>()->size());
    auto& navigation = scene.system<engine::NavigationSystem>();
    navigation.Bake();
    const glm::vec3 boilerRoom{8.4f, -3.0f, -4.7f}, cellar{-1.5f, -3.0f, 5.5f};
    engine::GameObject& walker = scene.CreateObject("BenchWalker");
    walker.transform().setPosition(boilerRoom);
    auto& agent = walker.AddComponent<engine::NavMeshAgent>();
    agent.SetDestination(cellar);
    const auto pathStatus = [&] { return navigation.CalculatePath(boilerRoom, cellar).status; };
    std::vector<double> baseline;
    for (int i = 0; i < 300; ++i) {
        const auto start = Clock::now();
        engine.Frame(kFrame);
        baseline.push_back(Ms(Clock::now() - start));
    }
    std::printf(
        "Game0 obstacle: barrier standing for 5 s: path boiler room -> flooded cellar %s, the agent's "
        "path %s, agent %.1f m from the shelf\n",
        Name(pathStatus()), Name(agent.pathStatus()), glm::distance(walker.transform().position(), cellar));
    barrier->SetActive(false);
    double worst = 0.0;
    int pathFrames = -1, agentFrames = -1, frame = 0;
    for (; frame < 60 * 30 && glm::distance(walker.transform().position(), cellar) > 1.0f; ++frame) {
        const auto start = Clock::now();
        engine.Frame(kFrame);
        const double ms = Ms(Clock::now() - start);
        if (frame < 60) worst = std::max(worst, ms);
        if (pathFrames < 0 && pathStatus() == engine::NavPathStatus::Complete) pathFrames = frame + 1;
        if (agentFrames < 0 && agent.pathStatus() == engine::NavPathStatus::Complete) agentFrames = frame + 1;
    }
    std::printf(
        "Game0 obstacle: switched off; path complete after %d frames, the agent's path after %d frames, "
        "agent at the shelf after %.1f s\n",
        pathFrames, agentFrames, frame * kFrame);
    std::printf(
        "Game0 obstacle: dearest frame of the first second %.3f ms, against a median frame of %.3f ms "
        "(extra %.3f ms)\n",
        worst, Median(baseline), worst - Median(baseline));
}

}  // namespace

int main() {
    engine::SetLogLevel(engine::LogLevel::Warning);  // the level's start-up lines would drown the figures
    SetUpLikeTheGame();
    CompareCache("Game0", 1800);
    SameSeedTwice("Game0", 1800);
    CompareCache("BenchHouses8", 600);
    CompareCache("BenchHouses16", 300);
    ObstacleCleared();
    return 0;
}
