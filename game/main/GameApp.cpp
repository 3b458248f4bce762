#include "game/main/GameApp.h"

#include <cstdio>
#include <filesystem>

#include <unistd.h>

#include <fmt/format.h>

#include "engine/app/Engine.h"
#include "engine/app/Settings.h"
#include "engine/audio/AudioDevice.h"
#include "engine/input/Screen.h"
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
#include "game/frontend/ComfortSettings.h"
#include "game/frontend/SaveLoad.h"
#include "game/main/autoplay/Autoplayer.h"
#include "game/main/GameSetup.h"
#include "game/main/SettingKeys.h"
#include "game/main/Stage.h"
#include "game/main/StagedUse.h"
#include "game/main/RunLoop.h"
#include "game/main/Viewpoint.h"

namespace game {
namespace {

constexpr int kBadArguments = 2;

// Why the overrides do not fit the settings (a wrong kind of value, an unknown mode or device), or "".
std::string OverridesProblem(const engine::AppOptions& options) {
    for (const std::string& assignment : options.settingOverrides) {
        if (std::string problem = engine::Settings::OverrideProblem(assignment); !problem.empty())
            return problem;
        engine::Settings::Override(assignment);
    }
    const auto mode = engine::Settings::Get<std::string>("mode", "ghost");
    if (!engine::IsKnownMode(mode))
        return fmt::format("mode '{}' is not one of ghost, easy, norm, hard", mode);
    const auto device = engine::Settings::Get<std::string>("device", "mobile");
    if (!engine::IsKnownDevice(device))
        return fmt::format("device '{}' is not one of mobile, desktop", device);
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
    engine::LogInfo("Game", "graphics quality {} from the save", VariblesGlobal::QualitySettings);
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
    // Taken before the move, which leaves backend empty. The engine owns the window from then on,
    // so this pointer must not be deleted.
    engine::SdlBackend* window = backend.get();
    engine.SetBackend(std::move(backend));
    // Headless runs and screenshots mix into a loopback device opened on first use; play aloud otherwise.
    if (!options.screenshot) engine::OpenSharedAudioDevice(engine::AudioOutput::Speakers);
    return window;
}

// The run a recording was made of, played for as many frames as it had.
std::optional<engine::AppOptions> ReplayOptions(const engine::AppOptions& options,
                                                const engine::Recording& replay) {
    engine::ParseOutcome recorded = engine::ParseCommandLine(replay.args);
    if (!recorded.error.empty()) {
        std::fprintf(stderr, "hollowmere: the recording's arguments are bad: %s\n", recorded.error.c_str());
        return std::nullopt;
    }
    recorded.options.frames = replay.frames;
    recorded.options.seconds.reset();
    // A window's run replays headless on its own frame times; the picture plays no part in the state.
    recorded.options.headless = true;
    recorded.options.screenshot.reset();
    recorded.options.replay = options.replay;
    recorded.options.stats = recorded.options.stats || options.stats;
    return recorded.options;
}

int Run(const engine::AppOptions& options, const RunStart& start);

// A replay starts from the player's files as they were when the run was recorded, in a scratch
// folder: the real ones are neither read nor changed.
int Replay(const engine::AppOptions& options, const engine::Recording& replay) {
    const auto replayed = ReplayOptions(options, replay);
    if (!replayed) return kBadArguments;
    const auto scratch = std::filesystem::temp_directory_path() /
                         fmt::format("hollowmere-replay-{}", static_cast<long>(::getpid()));
    std::error_code ec;
    std::filesystem::remove_all(scratch, ec);
    if (!engine::RestoreHomeFiles(replay.files, scratch)) {
        std::fprintf(stderr, "hollowmere: cannot set up the replay's files in %s\n", scratch.c_str());
        return 1;
    }
    engine::SetXdgRootForTests(scratch);
    const int code = Run(*replayed, RunStart{&replay, {}});
    engine::SetXdgRootForTests({});
    std::filesystem::remove_all(scratch, ec);
    return code;
}

}  // namespace

int RunGame(const engine::AppOptions& options) {
    if (!options.replay) {
        RunStart start;
        if (options.record) start.homeFiles = engine::CaptureHomeFiles();
        return Run(options, start);
    }
    std::string error;
    const auto replay = engine::ReadRecording(*options.replay, error);
    if (!replay) {
        std::fprintf(stderr, "hollowmere: %s\n", error.c_str());
        return kBadArguments;
    }
    return Replay(options, *replay);
}

namespace {

int Run(const engine::AppOptions& options, const RunStart& start) {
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
    Comfort::LoadShared();
    if (options.autoplay) return autoplay::RunAutoplay(*options.autoplay, VariblesGlobal::_GameMode, options.seed.value_or(0));

    ApplySavedQualityForDirectStart(options);
    engine::Engine engine(engine::EngineConfig{options.seed.value_or(0)});
    engine::SdlBackend* window = nullptr;
    if (!options.headless && !(window = OpenWindow(options, engine))) return 1;
    if (start.replay && !start.replay->frameTimes.empty()) {
        engine.SetBackend(std::make_unique<engine::ReplayBackend>(start.replay->frameTimes, 1.0f / 60.0f));
        engine::Screen::SetSize(start.replay->screenWidth, start.replay->screenHeight);
    }
    const std::string firstScene = options.scene.value_or(engine::Settings::Get<std::string>("firstScene", "Policy"));
    if (!engine.LoadSceneNow(firstScene)) {
        std::fprintf(stderr, "hollowmere: cannot load scene \"%s\"\n", firstScene.c_str());
        return 1;
    }
    ActivateViewpoint(engine.scene());
    StageUses(engine.scene());
    StageLevel(engine.scene());
    return RunFrames(options, engine, window, start);
}

}  // namespace

}  // namespace game
