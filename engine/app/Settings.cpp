/*
 * Keeps the process's settings in one JSON object that LoadFile replaces whole and Override
 * changes key by key. Overrides therefore have to come after the file is loaded, or they are lost.
 */
#include "engine/app/Settings.h"

#include <fstream>

#include "engine/log/Log.h"

namespace engine {

nlohmann::json& Settings::Values() {
    static nlohmann::json values = nlohmann::json::object();
    return values;
}

bool Settings::LoadFile(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) {
        LogError("Settings", "no settings file at {}", file.string());
        return false;
    }
    try {
        nlohmann::json parsed = nlohmann::json::parse(in);
        if (!parsed.is_object()) {
            LogError("Settings", "{} must hold one JSON object", file.string());
            return false;
        }
        // Reached only after a full parse, so a bad file leaves the earlier settings in place.
        Values() = std::move(parsed);
        return true;
    } catch (const nlohmann::json::parse_error& e) {
        LogError("Settings", "{} is not valid JSON: {}", file.string(), e.what());
        return false;
    }
}

bool Settings::Override(std::string_view assignment) {
    const std::size_t eq = assignment.find('=');
    if (eq == std::string_view::npos || eq == 0) return false;
    const std::string key(assignment.substr(0, eq));
    const std::string value(assignment.substr(eq + 1));
    nlohmann::json parsed = nlohmann::json::parse(value, nullptr, false);
    // "width=800" stores a number, while "a=b=c" stores the string "b=c" under "a", and a value
    // like "[1]" is kept as plain text.
    Values()[key] = parsed.is_discarded() || parsed.is_object() || parsed.is_array() ? nlohmann::json(value) : parsed;
    return true;
}

}  // namespace engine
