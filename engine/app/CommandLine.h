#pragma once
// The executable's arguments. A bad or unknown argument is reported, not guessed at.
#include <cstdint>
#include <optional>
#include <string>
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
};

struct ParseOutcome {
    AppOptions options;
    std::string error;  // empty when the arguments were good
};

// `--mode M` and `--device D` become the settings overrides "mode=M" and "device=D".
ParseOutcome ParseCommandLine(const std::vector<std::string>& args);
std::string CommandLineHelp(const std::string& program);

}  // namespace engine
