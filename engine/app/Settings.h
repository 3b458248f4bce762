#pragma once
// Build settings: one JSON object read from <assets>/settings.json, each key overridable
// from the command line (--set key=value). Values are read by key with a default.
#include <filesystem>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {

class Settings {
public:
    // Replaces the settings with the file's; false (one log line) if it is missing or bad.
    static bool LoadFile(const std::filesystem::path& file);
    // The same for text already read; `source` names it in the log line.
    static bool LoadText(std::string_view text, std::string_view source);
    // "key=value": value is taken as JSON when it parses (numbers, true, false), else as a string.
    // False on a malformed pair.
    static bool Override(std::string_view assignment);
    // Why `assignment` does not fit the setting it names ("'debug' takes true or false"), or "" when
    // it does. A key the settings do not have yet takes any value.
    static std::string OverrideProblem(std::string_view assignment);
    static void Set(const std::string& key, nlohmann::json value) { Values()[key] = std::move(value); }
    static bool Has(const std::string& key) { return Values().contains(key); }

    template <class T>
    static T Get(const std::string& key, T fallback) {
        const auto& values = Values();
        auto it = values.find(key);
        if (it == values.end()) return fallback;
        try {
            return it->template get<T>();
        } catch (const nlohmann::json::exception&) {
            return fallback;
        }
    }
    static void Clear() { Values() = nlohmann::json::object(); }

private:
    static nlohmann::json& Values();
};

}  // namespace engine
