/*
 * Sends each message first to the live LogCaptures and then, if its level is high enough, to one
 * spdlog logger. All of it shares the state behind State(), which is built on first use. Failed
 * assertions bypass the logger and write straight to stderr before aborting.
 */
#include "engine/log/Log.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include <spdlog/sinks/basic_file_sink.h>
#include <spdlog/sinks/stdout_sinks.h>
#include <spdlog/spdlog.h>

namespace engine {
namespace {

struct LogState {
    std::shared_ptr<spdlog::logger> logger;
    LogLevel minimum = LogLevel::Info;
    std::vector<LogCapture*> captures;
};

// A function-local static, so logging works even from other static initialisers.
LogState& State() {
    static LogState state = [] {
        LogState s;
        auto sink = std::make_shared<spdlog::sinks::stderr_sink_st>();
        s.logger = std::make_shared<spdlog::logger>("hollowmere", sink);
        s.logger->set_pattern("%v");
        // The logger lets every level through; LogLine() filters by `minimum` instead.
        s.logger->set_level(spdlog::level::trace);
        s.logger->flush_on(spdlog::level::warn);
        // Tests check messages through LogCapture; keep their output readable.
        if (std::getenv("HOLLOWMERE_HEADLESS_TEST")) s.minimum = LogLevel::Warning;
        return s;
    }();
    return state;
}

spdlog::level::level_enum ToSpd(LogLevel level) {
    switch (level) {
        case LogLevel::Debug: return spdlog::level::debug;
        case LogLevel::Info: return spdlog::level::info;
        case LogLevel::Warning: return spdlog::level::warn;
        case LogLevel::Error: return spdlog::level::err;
    }
    return spdlog::level::info;
}

}  // namespace

void LogLine(LogLevel level, std::string_view subsystem, std::string_view message) {
    LogState& state = State();
    // Captures come before the level check, so they also see lines that are not printed.
    for (LogCapture* capture : state.captures) capture->record(message);
    if (level < state.minimum) return;
    state.logger->log(ToSpd(level), "[{}] {}", subsystem, message);
}

bool InitLogFile(const std::filesystem::path& file) {
    try {
        std::filesystem::create_directories(file.parent_path());
        auto sink = std::make_shared<spdlog::sinks::basic_file_sink_st>(file.string());
        // Set on this sink alone: the file gets timestamps while stderr keeps the bare message.
        sink->set_pattern("%Y-%m-%d %H:%M:%S.%e %v");
        State().logger->sinks().push_back(sink);
        return true;
    } catch (const std::exception& e) {
        // The file sink has not been added when something throws, so this goes to the sinks
        // already there.
        LogLine(LogLevel::Warning, "Log", fmt::format("cannot open log file {}: {}", file.string(), e.what()));
        return false;
    }
}

void SetLogLevel(LogLevel level) { State().minimum = level; }

LogCapture::LogCapture() { State().captures.push_back(this); }

LogCapture::~LogCapture() {
    auto& captures = State().captures;
    // Removal is by address, so captures may end in any order.
    captures.erase(std::remove(captures.begin(), captures.end(), this), captures.end());
}

bool LogCapture::contains(std::string_view fragment) const {
    return std::any_of(messages_.begin(), messages_.end(),
                       [&](const std::string& m) { return m.find(fragment) != std::string::npos; });
}

void AssertFailed(const char* condition, std::string_view message, const char* file, int line) {
    // A string_view need not end in a null, so its length is passed along.
    std::fprintf(stderr, "%s:%d: assertion '%s' failed: %.*s\n", file, line, condition,
                 static_cast<int>(message.size()), message.data());
    // abort() does not promise to flush streams.
    std::fflush(stderr);
    std::abort();
}

}  // namespace engine
