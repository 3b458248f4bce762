#pragma once
// Engine log: one line per message, "[Subsystem] message", to stderr and, once
// InitLogFile has been called, to a log file. Safe to call before any set-up.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

namespace engine {

enum class LogLevel { Debug, Info, Warning, Error };

// Writes one line. `subsystem` is a short prefix such as "Save" or "Scene".
void LogLine(LogLevel level, std::string_view subsystem, std::string_view message);

// Adds a log file (appended to). Returns false and logs to stderr if it cannot be opened.
bool InitLogFile(const std::filesystem::path& file);

// Lines below this level are dropped (default Info; Debug with --debug).
void SetLogLevel(LogLevel level);

template <class... Args>
void LogDebug(std::string_view sub, fmt::format_string<Args...> f, Args&&... args) {
    LogLine(LogLevel::Debug, sub, fmt::format(f, std::forward<Args>(args)...));
}
template <class... Args>
void LogInfo(std::string_view sub, fmt::format_string<Args...> f, Args&&... args) {
    LogLine(LogLevel::Info, sub, fmt::format(f, std::forward<Args>(args)...));
}
template <class... Args>
void LogWarning(std::string_view sub, fmt::format_string<Args...> f, Args&&... args) {
    LogLine(LogLevel::Warning, sub, fmt::format(f, std::forward<Args>(args)...));
}
template <class... Args>
void LogError(std::string_view sub, fmt::format_string<Args...> f, Args&&... args) {
    LogLine(LogLevel::Error, sub, fmt::format(f, std::forward<Args>(args)...));
}

// Collects every line logged while it lives (any level), for tests that check
// what was reported. Captures nest; each sees the lines logged in its lifetime.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    // Messages without the "[Subsystem] " prefix, in order.
    const std::vector<std::string>& messages() const { return messages_; }
    bool contains(std::string_view fragment) const;
    void record(std::string_view message) { messages_.emplace_back(message); }

private:
    std::vector<std::string> messages_;
};

}  // namespace engine

// A programmer's mistake: stop with a message saying how to fix it.
#define HM_ASSERT(cond, message)                                                   \
    do {                                                                           \
        if (!(cond)) ::engine::AssertFailed(#cond, message, __FILE__, __LINE__);   \
    } while (0)

namespace engine {
[[noreturn]] void AssertFailed(const char* condition, std::string_view message, const char* file, int line);
}
