#include "game/main/GameApp.h"

#include <cstdio>

#include <fmt/format.h>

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
#include "game/main/autoplay/Autoplayer.h"
#include "game/main/GameSetup.h"
#include "game/main/SettingKeys.h"
#include "game/main/Stage.h"
#include "game/main/StagedUse.h"
#include "game/main/Viewpoint.h"

namespace game {
namespace {

constexpr int kBadArguments = 2;

// Why the overrides do not fit the settings (a wrong kind of value, an unknown mode or device), or "".
std::string OverridesProblem(const engine::AppOptions& options) {
    for (const std::string& assignment : options.settingOverrides) {
        if (std::string problem = engine::Settings::OverrideProblem(assignment); !problem.empty()) return problem;
        engine::Settings::Override(assignment);
    }
    const auto mode = engine::Settings::Get<std::string>("mode", "ghost");
    if (!engine::IsKnownMode(mode)) return fmt::format("mode '{}' is not one of ghost, easy, norm, hard", mode);
    const auto device = engine::Settings::Get<std::string>("device", "mobile");
    if (!engine::IsKnownDevice(device)) return fmt::format("device '{}' is not one of mobile, desktop", device);
    return "";
}

// 0 when the settings are read; else the exit code (after saying why).
int LoadSettings(const engine::AppOptions& options) {
    if (!engine::Settings::LoadFile(engine::AssetsRoot() / "settings.json")) return 1;
    if (std::string problem = OverridesProblem(options); !problem.empty()) {
        std::fprintf(stderr, "hollowmere: --set: %s (see --help)\n", problem.c_str());
        return kBadArguments;
    }
    VariblesGlobal::_Device = engine::Settings::Get<std::string>("device", "mobile");
    VariblesGlobal::_DEBUG = engine::Settings::Get<bool>("debug", false) || options.debug;
    VariblesGlobal::_GameMode = engine::Settings::Get<std::string>("mode", "ghost");
    // The simulated ad networks and the consent service see no network either.
    engine::SetOfflineMode(options.offline || engine::Settings::Get<bool>("offline", false));
    return 0;
}

// Platform services that arguments override, and the files every run writes.
void SetUpServices(const engine::AppOptions& options) {
    engine::InitLogFile(engine::StateDir() / "hollowmere.log");
    if (options.language) engine::SetSystemLanguageOverride(*options.language);
    engine::Analytics::SetClock([] { return engine::Time::time(); });
}

// A run straight into a scene skips the mode screen, which is where the saved quality is
// otherwise applied; apply it here (an explicit --quality still wins, in the backend).
void ApplySavedQualityForDirectStart(const engine::AppOptions& options) {
    if (!options.scene) return;
    SaveLoad::_LoadData();
    engine::Graphics::SetQualityLevel(VariblesGlobal::QualitySettings);
}

bool ShouldStop(const engine::AppOptions& options, const engine::RunProgress& progress) {
    if (options.frames && progress.frames >= *options.frames) return true;
    return options.seconds && progress.simulatedSeconds >= *options.seconds - 1e-9;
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
    engine.Run([&options](const engine::RunProgress& progress) { return ShouldStop(options, progress); },
               &stats);
    if (window && options.stats) window->ReportStats(stats);
    if (options.stats) {
        std::printf("%s\n",
                    stats.ToJsonLine(engine.scene().objectCount(), engine.scene().StateHash()).c_str());
    }
    return window && !window->ok() ? 1 : 0;
}

}  // namespace

int RunGame(const engine::AppOptions& options) {
    if (options.help) {
        std::fputs((engine::CommandLineHelp("hollowmere") + SettingsAndExitCodesHelp()).c_str(), stdout);
        return 0;
    }
    if (options.version) {
        std::printf("hollowmere %s\n", HM_VERSION);
        return 0;
    }
    if (options.assets) engine::SetAssetsRoot(*options.assets);
    if (engine::AssetsRoot().empty()) {
        std::fprintf(stderr,
                     "hollowmere: no data folder beside the executable nor in %s (try --assets DIR)\n",
                     engine::InstalledDataFolder().c_str());
        return 1;
    }
    if (options.debug) engine::SetLogLevel(engine::LogLevel::Debug);
    SetUpServices(options);
    if (int failed = LoadSettings(options)) return failed;
    if (!LoadProjectTables(engine::AssetsRoot())) return 1;
    SetupGame::EnsureInitialized();
    RegisterAllClasses();
    RegisterDebugLineSources();
    if (options.autoplay) return autoplay::RunAutoplay(*options.autoplay, VariblesGlobal::_GameMode, options.seed.value_or(0));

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
    StageUses(engine.scene());
    StageLevel(engine.scene());
    return RunFrames(options, engine, window);
}

}  // namespace game
