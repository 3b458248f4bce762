#pragma once
// The analytics sink: named events appended, one JSON line each, to "analytics.jsonl" in the state
// folder: {"event": name, "time": ISO-8601 UTC wall time, "clock": seconds since the application
// started}. Main thread only.
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct AnalyticsEvent {
    std::string event;
    std::string time;    // "2024-05-01T12:34:56.789Z"
    double clock = 0.0;  // seconds since the application started
};

class Analytics {
public:
    // Appends one event. A file that cannot be written logs one line; the event is lost.
    static void Report(std::string_view name);

    // Where "clock" comes from (the application sets the game clock). The default counts wall seconds
    // since the process started. An empty function restores the default.
    static void SetClock(std::function<double()> clock);

    // Every event in the file, oldest first; lines that do not parse (a write cut short) are skipped.
    static std::vector<AnalyticsEvent> ReadReported();

    static std::filesystem::path File();
};

}  // namespace engine
