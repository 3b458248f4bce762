#pragma once
// Persistent integers by key (small choices such as a consent answer), kept as a JSON object in one
// file. Changes stay in memory until Save(). Main thread only.
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>

namespace engine {

class Preferences {
public:
    // The store kept in `file`, read at once. A missing file is an empty store; a broken one logs one
    // line and reads as empty (it is replaced by the next Save).
    explicit Preferences(std::filesystem::path file);

    // The application's store: "preferences.json" in the config folder, opened on first use.
    static Preferences& Shared();
    // Drops the shared store without saving, so the next Shared() opens the file again, under the
    // config folder as it is then.
    static void ResetSharedForTests();

    std::int32_t GetInt(std::string_view key, std::int32_t defaultValue) const;
    void SetInt(std::string_view key, std::int32_t value);
    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);

    // Writes every value to the file atomically. False (logged) when the file cannot be written.
    bool Save() const;
    // Reads the file again, dropping changes not saved.
    void Load();

    const std::filesystem::path& file() const { return file_; }

private:
    std::filesystem::path file_;
    std::map<std::string, std::int32_t, std::less<>> values_;
};

}  // namespace engine
