#include "engine/app/CommandLine.h"

#include <charconv>
#include <functional>
#include <map>

#include <fmt/format.h>

namespace engine {
namespace {

template <class T>
bool ParseNumber(const std::string& text, T& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end;
}

bool ParseSize(const std::string& text, AppOptions& o) {
    const std::size_t x = text.find('x');
    int w = 0, h = 0;
    if (x == std::string::npos || !ParseNumber(text.substr(0, x), w) || !ParseNumber(text.substr(x + 1), h)) return false;
    if (w < 64 || h < 64 || w > 16384 || h > 16384) return false;
    o.width = w;
    o.height = h;
    return true;
}

using ValueHandler = std::function<bool(const std::string&, AppOptions&)>;

const std::map<std::string, ValueHandler>& ValueOptions() {
    static const std::map<std::string, ValueHandler> options = {
        {"--scene", [](const std::string& v, AppOptions& o) { return !v.empty() && (o.scene = v, true); }},
        {"--assets", [](const std::string& v, AppOptions& o) { return !v.empty() && (o.assets = v, true); }},
        {"--mode",
         [](const std::string& v, AppOptions& o) {
             if (v != "ghost" && v != "easy" && v != "norm" && v != "hard") return false;
             o.settingOverrides.push_back("mode=" + v);
             return true;
         }},
        {"--device",
         [](const std::string& v, AppOptions& o) {
             if (v != "mobile" && v != "desktop") return false;
             o.settingOverrides.push_back("device=" + v);
             return true;
         }},
        {"--lang", [](const std::string& v, AppOptions& o) { return !v.empty() && (o.language = v, true); }},
        {"--set",
         [](const std::string& v, AppOptions& o) {
             if (v.find('=') == std::string::npos || v.front() == '=') return false;
             o.settingOverrides.push_back(v);
             return true;
         }},
        {"--seed", [](const std::string& v, AppOptions& o) { return ParseNumber(v, o.seed.emplace()); }},
        {"--seconds", [](const std::string& v, AppOptions& o) { return ParseNumber(v, o.seconds.emplace()) && *o.seconds > 0; }},
        {"--frames", [](const std::string& v, AppOptions& o) { return ParseNumber(v, o.frames.emplace()) && *o.frames > 0; }},
        {"--size", [](const std::string& v, AppOptions& o) { return ParseSize(v, o); }},
        {"--screenshot", [](const std::string& v, AppOptions& o) { return !v.empty() && (o.screenshot = v, true); }},
        {"--at", [](const std::string& v, AppOptions& o) { return ParseNumber(v, o.screenshotAt.emplace()) && *o.screenshotAt >= 0; }},
    };
    return options;
}

const std::map<std::string, bool AppOptions::*>& FlagOptions() {
    static const std::map<std::string, bool AppOptions::*> flags = {
        {"--headless", &AppOptions::headless}, {"--offline", &AppOptions::offline},
        {"--stats", &AppOptions::stats},       {"--debug", &AppOptions::debug},
        {"--help", &AppOptions::help},         {"--version", &AppOptions::version},
        {"--fullscreen", &AppOptions::fullscreen}};
    return flags;
}

}  // namespace

ParseOutcome ParseCommandLine(const std::vector<std::string>& args) {
    ParseOutcome outcome;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--windowed") {
            outcome.options.fullscreen = false;
            continue;
        }
        if (auto flag = FlagOptions().find(arg); flag != FlagOptions().end()) {
            outcome.options.*(flag->second) = true;
            continue;
        }
        auto option = ValueOptions().find(arg);
        if (option == ValueOptions().end()) {
            outcome.error = fmt::format("unknown argument '{}'", arg);
            return outcome;
        }
        if (i + 1 >= args.size()) {
            outcome.error = fmt::format("{} needs a value", arg);
            return outcome;
        }
        const std::string& value = args[++i];
        if (!option->second(value, outcome.options)) {
            outcome.error = fmt::format("bad value '{}' for {}", value, arg);
            return outcome;
        }
    }
    if (outcome.options.screenshot && !outcome.options.screenshotAt) outcome.options.screenshotAt = 1.0;
    return outcome;
}

std::string CommandLineHelp(const std::string& program) {
    return fmt::format(
        "usage: {} [options]\n"
        "  --scene NAME         first scene\n"
        "  --mode MODE          difficulty mode (ghost, easy, norm, hard)\n"
        "  --device KIND        mobile (touch controls) or desktop (keyboard and mouse)\n"
        "  --lang NAME          system language to report (English, Russian, ...)\n"
        "  --offline            report no network\n"
        "  --seed N             seed of the random source\n"
        "  --headless           no window, no sound device\n"
        "  --seconds S          stop after S seconds of game time\n"
        "  --frames N           stop after N frames\n"
        "  --stats              print one JSON line of run figures at exit\n"
        "  --set KEY=VALUE      override a build setting\n"
        "  --assets DIR         data folder (default: share/hollowmere beside the binary's folder)\n"
        "  --windowed | --fullscreen, --size WxH\n"
        "  --screenshot FILE --at SECONDS   save a picture of the running scene and exit\n"
        "                       (JPEG when FILE ends in .jpg, else PNG)\n"
        "  --debug              debug overlay and log\n"
        "  --help, --version\n",
        program);
}

}  // namespace engine
