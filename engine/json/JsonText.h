#pragma once
// Reading JSON that came from a file or a player: every fault becomes one message naming the
// source and the place, never an exception. Numbers beyond double range (1e400) and nesting deeper
// than a fixed limit are refused while parsing, so no later recursive walk over the value can run
// out of stack.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {

// Deeper than any file we write (scenes nest objects about a dozen levels); far below what
// a recursive walk can take.
inline constexpr int kMaxJsonDepth = 64;

// The value in `text`, or none with `error` set to "<source>: line L, column C: <why>".
std::optional<nlohmann::json> ParseJsonText(std::string_view text, std::string_view source,
                                            std::string& error, int maxDepth = kMaxJsonDepth);

// The same for a whole file; a file that cannot be read is an error too.
std::optional<nlohmann::json> ReadJsonFile(const std::filesystem::path& file, std::string& error,
                                           int maxDepth = kMaxJsonDepth);

}  // namespace engine
