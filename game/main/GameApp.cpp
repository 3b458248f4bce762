#include "game/main/GameApp.h"

#include <chrono>
#include <cstdio>

#include "engine/app/Engine.h"
#include "engine/app/RunStats.h"
#include "engine/app/Settings.h"
#include "engine/audio/AudioDevice.h"
#include "engine/log/Log.h"
#include "engine/platform/Analytics.h"
#include "engine/platform/Network.h"
#include "engine/platform/SystemLanguage.h"
#include "engine/platform/XdgPaths.h"
#include "engine/platform/sdl/SdlBackend.h"
#include "engine/render/Graphics.h"
#include "engine/resources/AssetsRoot.h"
#include "engine/time/Time.h"
#include "game/core/SetupGame.h"
#include "game/core/VariblesGlobal.h"
#include "game/frontend/SaveLoad.h"
#include "game/main/GameSetup.h"
#include "game/main/Viewpoint.h"

namespace game {
namespace {

constexpr const char* kVersion = "0.1.0";

bool LoadSettings(const engine::AppOptions& options) {
    if (!engine::Settings::LoadFile(engine::AssetsRoot() / "settings.json")) return false;
    for (const std::string& assignment : options.settingOverrides) engine::Settings::Override(assignment);
    VariblesGlobal::_Device = engine::Settings::Get<std::string>("device", "mobile");
    VariblesGlobal::_DEBUG = engine::Settings::Get<bool>("debug", false) || options.debug;
    VariblesGlobal::_GameMode = engine::Settings::Get<std::string>("mode", "ghost");
    return true;
}

// Platform services that arguments override, and the files every run writes.
void SetUpServices(const engine::AppOptions& options) {
    engine::InitLogFile(engine::StateDir() / "hollowmere.log");
    if (options.language) engine::SetSystemLanguageOverride(*options.language);
    engine::SetOfflineMode(options.offline);
    engine::Analytics::SetClock([] { return engine::Time::time(); });
}

// A run straight into a scene skips the mode screen, which is where the saved quality is
// otherwise applied; apply it here (an explicit --quality still wins, in the backend).
void ApplySavedQualityForDirectStart(const engine::AppOptions& options) {
    if (!options.scene) return;
    SaveLoad::_LoadData();
    engine::Graphics::SetQualityLevel(VariblesGlobal::QualitySettings);
    engine::LogInfo("Game", "graphics quality {} from the save", VariblesGlobal::QualitySettings);
}

bool ShouldStop(const engine::AppOptions& options, double simulated, std::uint64_t frames) {
    if (options.frames && frames >= *options.frames) return true;
    return options.seconds && simulated >= *options.seconds - 1e-9;
}

// Without --headless the frame loop draws into a window (or offscreen for --screenshot).
// Returns nullptr (after saying why) when no window could be opened.
engine::SdlBackend* OpenWindow(const engine::AppOptions& options, engine::Engine& engine) {
    auto backend =
        engine::SdlBackend::Create(engine::WindowBackendOptionsFrom(options, VariblesGlobal::_Device == "mobile"));
    if (!backend) {
        std::fprintf(stderr, "hollowmere: no window with OpenGL 3.3 could be opened (try --headless)\n");
        return nullptr;
    }
    engine::SdlBackend* window = backend.get();
    engine.SetBackend(std::move(backend));
    // Headless runs and screenshots mix into a loopback device opened on first use; play aloud otherwise.
    if (!options.screenshot) engine::OpenSharedAudioDevice(engine::AudioOutput::Speakers);
    return window;
}

int RunFrames(const engine::AppOptions& options, engine::Engine& engine, engine::SdlBackend* window) {
    engine::RunStats stats;
    double simulated = 0.0;
    std::uint64_t frames = 0;
    while (!ShouldStop(options, simulated, frames)) {
        const auto begin = std::chrono::steady_clock::now();
        const float dt = engine.backend().NextFrameTime();
        if (!engine.backend().PollEvents()) break;
        engine.Frame(dt);
        simulated += dt;
        ++frames;
        stats.FrameDone(std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count(), dt);
    }
    if (window && options.stats) window->ReportStats(stats);
    if (options.stats) std::printf("%s\n", stats.ToJsonLine(engine.scene().objectCount()).c_str());
    return window && !window->ok() ? 1 : 0;
}

}  // namespace

int RunGame(const engine::AppOptions& options) {
    if (options.help) {
        std::fputs(engine::CommandLineHelp("hollowmere").c_str(), stdout);
        return 0;
    }
    if (options.version) {
        std::printf("hollowmere %s\n", kVersion);
        return 0;
    }
    if (options.assets) engine::SetAssetsRoot(*options.assets);
    if (options.debug) engine::SetLogLevel(engine::LogLevel::Debug);
    SetUpServices(options);
    if (!LoadSettings(options) || !LoadProjectTables(engine::AssetsRoot())) return 1;
    SetupGame::EnsureInitialized();
    RegisterAllClasses();
    RegisterDebugLineSources();

    ApplySavedQualityForDirectStart(options);
    engine::Engine engine(engine::EngineConfig{options.seed.value_or(0)});
    engine::SdlBackend* window = nullptr;
    if (!options.headless && !(window = OpenWindow(options, engine))) return 1;
    const std::string firstScene = options.scene.value_or(engine::Settings::Get<std::string>("firstScene", "Policy"));
    if (!engine.LoadSceneNow(firstScene)) {
        std::fprintf(stderr, "hollowmere: cannot load scene \"%s\"\n", firstScene.c_str());
        return 1;
    }
    ActivateViewpoint(engine.scene());
    return RunFrames(options, engine, window);
}

}  // namespace game
