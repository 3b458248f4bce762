/*
 * Appends events as JSON lines and reads them back from the same file. Each report opens the file
 * anew, so no stream is held between calls. The clock is one replaceable function shared by all
 * reports, while the wall time comes straight from the system clock.
 */
#include "engine/platform/Analytics.h"

#include <chrono>
#include <fstream>

#include <fmt/chrono.h>
#include <nlohmann/json.hpp>

#include "engine/log/Log.h"
#include "engine/platform/XdgPaths.h"

namespace engine {
namespace {

constexpr const char* kLog = "Analytics";
const auto kProcessStart = std::chrono::steady_clock::now();

double SecondsSinceProcessStart() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - kProcessStart).count();
}

std::function<double()>& Clock() {
    static std::function<double()> clock = SecondsSinceProcessStart;
    return clock;
}

std::string WallTimeIso8601() {
    auto now = std::chrono::floor<std::chrono::milliseconds>(std::chrono::system_clock::now());
    // Flooring to whole seconds leaves a remainder of 0 to 999, padded to three digits: 7 ms
    // prints as .007.
    auto seconds = std::chrono::floor<std::chrono::seconds>(now);
    auto millis = (now - seconds).count();
    return fmt::format("{:%Y-%m-%dT%H:%M:%S}.{:03}Z",
                       fmt::gmtime(std::chrono::system_clock::to_time_t(seconds)), millis);
}

}  // namespace

void Analytics::Report(std::string_view name) {
    nlohmann::json line = {{"event", name}, {"time", WallTimeIso8601()}, {"clock", Clock()()}};
    std::filesystem::path file = File();
    std::error_code error;
    // The error is not checked here: if the folder is missing, the stream fails to open and the
    // check below logs it.
    std::filesystem::create_directories(file.parent_path(), error);
    std::ofstream out(file, std::ios::app);
    out << line.dump() << '\n';
    if (!out) LogWarning(kLog, "cannot append event '{}' to {}", name, file.string());
}

void Analytics::SetClock(std::function<double()> clock) {
    Clock() = clock ? std::move(clock) : std::function<double()>(SecondsSinceProcessStart);
}

std::vector<AnalyticsEvent> Analytics::ReadReported() {
    std::vector<AnalyticsEvent> events;
    std::ifstream in(File());
    std::string text;
    while (std::getline(in, text)) {
        // With exceptions off, a broken line yields a discarded value, which is not an object and
        // so is skipped below.
        nlohmann::json line = nlohmann::json::parse(text, nullptr, false);
        // Looking up a missing key inserts a null, which fails the type check, so an incomplete
        // event is skipped like a malformed one.
        if (!line.is_object() || !line["event"].is_string() || !line["time"].is_string() ||
            !line["clock"].is_number())
            continue;
        events.push_back(
            {line["event"].get<std::string>(), line["time"].get<std::string>(), line["clock"].get<double>()});
    }
    return events;
}

std::filesystem::path Analytics::File() {
    return StateDir() / "analytics.jsonl";
}

}  // namespace engine
