/*
 * Holds the integers in a map and moves the whole map to and from a JSON file. The constructor
 * calls Load, which replaces the map; Save writes every entry, so edits and deletions reach the
 * disk together.
 */
#include "engine/platform/Preferences.h"

#include <memory>
#include <optional>

#include <nlohmann/json.hpp>

#include "engine/log/Log.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/XdgPaths.h"

namespace engine {
namespace {

constexpr const char* kLog = "Preferences";

std::unique_ptr<Preferences>& SharedSlot() {
    static std::unique_ptr<Preferences> shared;
    return shared;
}

bool IsInt32(const nlohmann::json& value) {
    // The parser stores non-negative integers as unsigned, so they are compared before any
    // conversion to a signed type: 2147483647 passes, 2147483648 does not.
    if (value.is_number_unsigned()) return value.get<std::uint64_t>() <= INT32_MAX;
    if (!value.is_number_integer()) return false;
    std::int64_t number = value.get<std::int64_t>();
    return number >= INT32_MIN && number <= INT32_MAX;
}

// The values in `text`, or none when it is not an object of 32-bit integers.
std::optional<std::map<std::string, std::int32_t, std::less<>>> Parse(const std::string& text) {
    // With exceptions off, a syntax error gives a discarded value, which fails the object test
    // below.
    nlohmann::json document = nlohmann::json::parse(text, nullptr, false);
    if (!document.is_object()) return std::nullopt;
    std::map<std::string, std::int32_t, std::less<>> values;
    for (const auto& [key, value] : document.items()) {
        // One unsuitable value, such as 1.5 or true, rejects the whole file.
        if (!IsInt32(value)) return std::nullopt;
        values.emplace(key, value.get<std::int32_t>());
    }
    return values;
}

}  // namespace

Preferences::Preferences(std::filesystem::path file) : file_(std::move(file)) {
    Load();
}

Preferences& Preferences::Shared() {
    std::unique_ptr<Preferences>& shared = SharedSlot();
    if (!shared) shared = std::make_unique<Preferences>(ConfigDir() / "preferences.json");
    return *shared;
}

void Preferences::ResetSharedForTests() {
    // References obtained earlier from Shared() dangle after this.
    SharedSlot().reset();
}

std::int32_t Preferences::GetInt(std::string_view key, std::int32_t defaultValue) const {
    auto found = values_.find(key);
    return found == values_.end() ? defaultValue : found->second;
}

void Preferences::SetInt(std::string_view key, std::int32_t value) {
    values_.insert_or_assign(std::string(key), value);
}

bool Preferences::HasKey(std::string_view key) const {
    return values_.find(key) != values_.end();
}

void Preferences::DeleteKey(std::string_view key) {
    auto found = values_.find(key);
    if (found != values_.end()) values_.erase(found);
}

bool Preferences::Save() const {
    // Starting from an object makes an empty store save as {} and not null, which Parse would
    // reject.
    nlohmann::json document = nlohmann::json::object();
    for (const auto& [key, value] : values_) document[key] = value;
    return WriteFileAtomically(file_, document.dump(2) + "\n");
}

void Preferences::Load() {
    // Cleared first, so a missing or broken file leaves an empty store, not the old values.
    values_.clear();
    std::optional<std::string> text = ReadWholeFile(file_);
    if (!text) return;
    auto parsed = Parse(*text);
    if (!parsed) {
        LogWarning(kLog, "{} is not an object of integers; starting with no preferences", file_.string());
        return;
    }
    values_ = std::move(*parsed);
}

}  // namespace engine
