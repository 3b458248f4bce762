#pragma once
// The executable's arguments. A bad or unknown argument is reported, not guessed at.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct AppOptions {
    std::optional<std::string> scene;
    std::optional<std::string> assets;
    std::vector<std::string> settingOverrides;  // "key=value", in order
    std::optional<std::string> language;
    std::optional<std::uint64_t> seed;
    std::optional<double> seconds;
    std::optional<std::uint64_t> frames;
    bool headless = false;
    bool offline = false;
    bool stats = false;
    bool debug = false;
    bool help = false;
    bool version = false;
    // Window options (ignored when headless).
    bool fullscreen = false;
    std::optional<int> width;
    std::optional<int> height;
    std::optional<std::string> screenshot;
    std::optional<double> screenshotAt;
    // Random input that plays the game, seeded (see game/main/Monkey.h).
    std::optional<std::uint64_t> monkeySeed;
    // Writes the run's seed, settings and input to a file / plays one back.
    std::optional<std::string> record;
    std::optional<std::string> replay;
    // The arguments as given, without --record, --replay and --monkey: what a recording keeps to
    // start the same run again.
    std::vector<std::string> recordedArgs;
    // Plays the named escape route (or "all") from a fresh start and reports how each run ended; the
    // game checks the name.
    std::optional<std::string> autoplay;
};

// Limits of the numeric options: a run must end, and a screenshot be taken, within them.
inline constexpr double kMaxSeconds = 1'000'000.0;        // about 11 days of game time
inline constexpr std::uint64_t kMaxFrames = 100'000'000;  // about 19 days at 60 frames a second
inline constexpr double kMaxScreenshotAt = 3600.0;

// The difficulty modes and device kinds a run can be given.
bool IsKnownMode(std::string_view mode);
bool IsKnownDevice(std::string_view device);

struct ParseOutcome {
    AppOptions options;
    std::string error;  // empty when the arguments were good
};

// `--mode M` and `--device D` become the settings overrides "mode=M" and "device=D".
ParseOutcome ParseCommandLine(const std::vector<std::string>& args);
std::string CommandLineHelp(const std::string& program);

}  // namespace engine
