/*
 * Keeps the settings in one process-wide JSON object that loading replaces whole and overrides
 * change key by key. Loading therefore discards earlier overrides, so the file has to be read
 * before the command line is applied. Override and OverrideProblem share OverrideValue, so the
 * check judges the very value that would be stored.
 */
#include "engine/app/Settings.h"

#include <fmt/format.h>

#include "engine/json/JsonText.h"
#include "engine/log/Log.h"

namespace engine {

// Built on first use, and as an object from the start, so lookups by key work before any file is
// loaded.
nlohmann::json& Settings::Values() {
    static nlohmann::json values = nlohmann::json::object();
    return values;
}

namespace {

// Only checks and logs; the callers move their own copy into Values() afterwards, so a bad
// document leaves the old settings in place.
bool TakeDocument(std::optional<nlohmann::json> parsed, std::string_view source, const std::string& error) {
    if (!parsed) {
        LogError("Settings", "{}", error);
        return false;
    }
    if (!parsed->is_object()) {
        LogError("Settings", "{} must hold one JSON object", source);
        return false;
    }
    return true;
}

// The value an override stands for: the text itself for a text setting, else JSON when it parses as
// a plain value (numbers, true, false), else the text.
nlohmann::json OverrideValue(const std::string& key, const std::string& value) {
    const auto current = Settings::Has(key) ? Settings::Get<nlohmann::json>(key, {}) : nlohmann::json();
    // Keeps text settings text: "2" for a setting that holds "1.0" stays a string, while for a new
    // key it becomes the number 2.
    if (current.is_string()) return value;
    std::string ignored;
    auto parsed = ParseJsonText(value, "--set", ignored);
    if (!parsed || parsed->is_object() || parsed->is_array()) return value;
    return *parsed;
}

// Integers and fractions count as one kind, so 1.5 may replace 1.
std::string_view KindOf(const nlohmann::json& value) {
    if (value.is_boolean()) return "true or false";
    if (value.is_number()) return "a number";
    if (value.is_string()) return "text";
    return "another kind of value";
}

}  // namespace

bool Settings::LoadFile(const std::filesystem::path& file) {
    std::string error;
    auto parsed = ReadJsonFile(file, error);
    if (!TakeDocument(parsed, file.string(), error)) return false;
    Values() = std::move(*parsed);
    return true;
}

bool Settings::LoadText(std::string_view text, std::string_view source) {
    std::string error;
    auto parsed = ParseJsonText(text, source, error);
    if (!TakeDocument(parsed, source, error)) return false;
    Values() = std::move(*parsed);
    return true;
}

bool Settings::Override(std::string_view assignment) {
    // Splits at the first '=', so "a=b=c" sets a to "b=c".
    const std::size_t eq = assignment.find('=');
    if (eq == std::string_view::npos || eq == 0) return false;
    const std::string key(assignment.substr(0, eq));
    const std::string value(assignment.substr(eq + 1));
    Values()[key] = OverrideValue(key, value);
    return true;
}

// Changes nothing, and Override does not call it, so a caller that wants the check asks first. If
// debug holds true, "debug=1" parses as a number and yields "'debug' takes true or false, not
// '1'".
std::string Settings::OverrideProblem(std::string_view assignment) {
    const std::size_t eq = assignment.find('=');
    if (eq == std::string_view::npos || eq == 0) return fmt::format("'{}' is not KEY=VALUE", assignment);
    const std::string key(assignment.substr(0, eq));
    const auto current = Values().find(key);
    if (current == Values().end()) return "";
    const nlohmann::json value = OverrideValue(key, std::string(assignment.substr(eq + 1)));
    if (KindOf(value) == KindOf(*current)) return "";
    return fmt::format("'{}' takes {}, not '{}'", key, KindOf(*current), assignment.substr(eq + 1));
}

}  // namespace engine
