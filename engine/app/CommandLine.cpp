/*
 * Turns the argument list into AppOptions in one pass from left to right, and builds the help
 * text. Plain flags and options with a value are looked up in two tables; a value's handler checks
 * it and stores it in the options. The first bad argument ends the pass with an error message.
 * Rules about combinations are checked after the pass, so the order of the arguments does not
 * matter to them.
 */
#include "engine/app/CommandLine.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <functional>
#include <map>

#include <fmt/format.h>

#include "engine/platform/SystemLanguage.h"

namespace engine {
namespace {

// Succeeds only if the whole text is the number: "12px" stops before the end and fails, as do an
// empty text, a leading space or plus sign, a value too large for T, and a minus sign when T is
// unsigned.
template <class T>
bool ParseNumber(const std::string& text, T& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end;
}

// "1280x720" splits at the first x into 1280 and 720; "1280x720x2" fails because "720x2" is not a
// number. Width and height are stored together after both pass, so a refused size sets neither.
bool ParseSize(const std::string& text, AppOptions& o) {
    const std::size_t x = text.find('x');
    int w = 0, h = 0;
    if (x == std::string::npos || !ParseNumber(text.substr(0, x), w) || !ParseNumber(text.substr(x + 1), h)) return false;
    if (w < 64 || h < 64 || w > 16384 || h > 16384) return false;
    o.width = w;
    o.height = h;
    return true;
}

// A number option's value; the error names the range.
bool InRange(const std::string& text, double low, double high, std::optional<double>& out,
             std::string& error) {
    double value = 0.0;
    // The text "inf" or "nan" parses as a double, so parsing alone does not make the value usable.
    if (ParseNumber(text, value) && std::isfinite(value) && value >= low && value <= high) {
        out = value;
        return true;
    }
    error = fmt::format("must be a number from {} to {}", low, high);
    return false;
}

bool InRange(const std::string& text, std::uint64_t low, std::uint64_t high,
             std::optional<std::uint64_t>& out, std::string& error) {
    std::uint64_t value = 0;
    if (ParseNumber(text, value) && value >= low && value <= high) {
        out = value;
        return true;
    }
    error = fmt::format("must be a whole number from {} to {}", low, high);
    return false;
}

// Returns `known` so that a handler can chain the storing step with &&. The list in `names` is
// written by hand at the call and must follow the matching IsKnown function.
bool OneOf(bool known, std::string_view names, std::string& error) {
    if (!known) error = fmt::format("must be one of {}", names);
    return known;
}

bool NotEmpty(const std::string& value, std::optional<std::string>& out) {
    if (value.empty()) return false;
    out = value;
    return true;
}

// Takes the value into the options; false with `error` set (or left empty for "bad value").
using ValueHandler = std::function<bool(const std::string&, AppOptions&, std::string& error)>;

const std::map<std::string, ValueHandler>& ValueOptions() {
    using O = AppOptions;
    using E = std::string;
    // Built on the first call and shared afterwards. A new option with a value needs an entry here
    // and a line in CommandLineHelp. A handler may leave its option half set when it fails, since
    // ParseCommandLine then returns an error.
    static const std::map<std::string, ValueHandler> options = {
        {"--scene", [](const E& v, O& o, E&) { return NotEmpty(v, o.scene); }},
        {"--assets", [](const E& v, O& o, E&) { return NotEmpty(v, o.assets); }},
        {"--mode",
         [](const E& v, O& o, E& e) {
             // push_back returns nothing, so the comma supplies the `true`; && keeps an unknown
             // mode from being added at all.
             return OneOf(IsKnownMode(v), "ghost, easy, norm, hard", e) &&
                    (o.settingOverrides.push_back("mode=" + v), true);
         }},
        {"--device",
         [](const E& v, O& o, E& e) {
             return OneOf(IsKnownDevice(v), "mobile, desktop", e) &&
                    (o.settingOverrides.push_back("device=" + v), true);
         }},
        {"--lang",
         [](const E& v, O& o, E& e) {
             return OneOf(IsKnownLanguageName(v), "the English names of languages (English, Russian, ...)",
                          e) &&
                    NotEmpty(v, o.language);
         }},
        {"--set",
         [](const E& v, O& o, E&) {
             // The key must not be empty but the value may be: "volume=" passes, "=3" does not. An
             // empty text is refused by the first test, before front() could read it.
             if (v.find('=') == std::string::npos || v.front() == '=') return false;
             o.settingOverrides.push_back(v);
             return true;
         }},
        {"--seed", [](const E& v, O& o, E&) { return ParseNumber(v, o.seed.emplace()); }},
        {"--monkey", [](const E& v, O& o, E&) { return ParseNumber(v, o.monkeySeed.emplace()); }},
        {"--record", [](const E& v, O& o, E&) { return NotEmpty(v, o.record); }},
        {"--replay", [](const E& v, O& o, E&) { return NotEmpty(v, o.replay); }},
        {"--autoplay", [](const E& v, O& o, E&) { return NotEmpty(v, o.autoplay); }},
        {"--seconds", [](const E& v, O& o, E& e) { return InRange(v, 0.001, kMaxSeconds, o.seconds, e); }},
        {"--frames",
         [](const E& v, O& o, E& e) { return InRange(v, std::uint64_t{1}, kMaxFrames, o.frames, e); }},
        {"--size", [](const E& v, O& o, E&) { return ParseSize(v, o); }},
        {"--screenshot", [](const E& v, O& o, E&) { return NotEmpty(v, o.screenshot); }},
        {"--at", [](const E& v, O& o, E& e) { return InRange(v, 0.0, kMaxScreenshotAt, o.screenshotAt, e); }},
    };
    return options;
}

// Options that cannot go together; the first conflict found, or "".
std::string Conflict(const AppOptions& o) {
    // The optionals are tested for presence, not value, so --monkey 0 counts as given.
    if (o.screenshot && o.headless) return "--screenshot needs a picture: it cannot go with --headless";
    if (o.replay && o.monkeySeed) return "--replay plays recorded input: it cannot go with --monkey";
    if (o.replay && o.record) return "--replay and --record cannot go together";
    if (o.autoplay && (o.monkeySeed || o.replay || o.record))
        return "--autoplay plays by itself: it cannot go with --monkey, --record or --replay";
    // Together with the first rule this also keeps --screenshot and --autoplay apart, as one
    // forbids --headless and the other needs it.
    if (o.autoplay && !o.headless) return "--autoplay runs headless: add --headless";
    return "";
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

bool IsKnownMode(std::string_view mode) {
    constexpr std::array<std::string_view, 4> kModes{"ghost", "easy", "norm", "hard"};
    return std::find(kModes.begin(), kModes.end(), mode) != kModes.end();
}

bool IsKnownDevice(std::string_view device) {
    return device == "mobile" || device == "desktop";
}

// `args` must not contain the program name, which would be reported as an unknown argument. On an
// error the options hold whatever was read so far, so check `error` before using them.
ParseOutcome ParseCommandLine(const std::vector<std::string>& args) {
    ParseOutcome outcome;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Handled apart because the flag table can only set true. The later of --windowed and
        // --fullscreen wins.
        if (arg == "--windowed") {
            outcome.options.fullscreen = false;
            outcome.options.recordedArgs.push_back(arg);
            continue;
        }
        if (auto flag = FlagOptions().find(arg); flag != FlagOptions().end()) {
            outcome.options.*(flag->second) = true;
            outcome.options.recordedArgs.push_back(arg);
            continue;
        }
        // Names must match exactly and the value is a separate argument, so "--seed=5" is unknown.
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
        // Passed again beside --replay, --record or --monkey would be turned down by Conflict.
        if (arg != "--record" && arg != "--replay" && arg != "--monkey") {
            outcome.options.recordedArgs.push_back(arg);
            outcome.options.recordedArgs.push_back(value);
        }
        std::string why;
        if (!option->second(value, outcome.options, why)) {
            // "--size 10x10" gives "bad value '10x10' for --size", while "--mode fun" gives
            // "--mode must be one of ghost, easy, norm, hard, not 'fun'".
            outcome.error = why.empty() ? fmt::format("bad value '{}' for {}", value, arg)
                                        : fmt::format("{} {}, not '{}'", arg, why, value);
            return outcome;
        }
    }
    if (outcome.error = Conflict(outcome.options); !outcome.error.empty()) return outcome;
    // Filled in after the loop, so an --at on either side of --screenshot is kept.
    if (outcome.options.screenshot && !outcome.options.screenshotAt) outcome.options.screenshotAt = 1.0;
    return outcome;
}

// The limits and mode names are typed out here, so change them along with kMaxSeconds, kMaxFrames
// and IsKnownMode. This is a format string: a literal brace in the text must be doubled.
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
        "  --seconds S          stop after S seconds of game time (up to 1000000)\n"
        "  --frames N           stop after N frames (up to 100000000)\n"
        "  --monkey SEED        play with seeded random input; stop with a report if the game breaks\n"
        "  --record FILE        write the seed, settings and input of this run to FILE\n"
        "  --replay FILE        play a recorded run again and compare its end state\n"
        "  --autoplay ROUTE     (with --headless) play an escape route, or all, and print a JSON line\n"
        "                       per route: how the run ended, its game time and frames\n"
        "  --stats              print one JSON line of run figures at exit\n"
        "  --set KEY=VALUE      override a build setting\n"
        "  --assets DIR         data folder (default: share/hollowmere beside the binary's folder)\n"
        "  --windowed | --fullscreen, --size WxH\n"
        "  --screenshot FILE --at SECONDS   save a picture of the running scene and exit (not with\n"
        "                       --headless; JPEG when FILE ends in .jpg, else PNG)\n"
        "  --debug              debug overlay and log\n"
        "  --help, --version\n",
        program);
}

}  // namespace engine
