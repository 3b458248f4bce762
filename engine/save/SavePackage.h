#pragma once
// Typed values by key in one encrypted local file (see SaveCipher.h for the format). Values live in
// memory; Save() writes them all at once. Main thread only.
//
// Safety of the file:
// - Every write is atomic (temp file, flush, rename, flush folder) and keeps the previous file as
//   "<file>.bak".
// - A file that cannot be opened (damaged, cut short, empty, wrong password) reads as absent, is moved
//   aside to "<file>.bad-<UTC time>" for inspection and logs one line. When only the main file is bad,
//   its backup is loaded instead.
// - Temp files left by a write that was killed are removed unread.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/save/SaveCipher.h"

namespace engine {

struct SaveSettings {
    // The save file; empty means "save.dat" in the data folder.
    std::filesystem::path file;
    // The encryption password, from the caller's settings; must not be empty.
    std::string password;
};

class SavePackage {
public:
    // Opens the store and loads the file (see Load()).
    explicit SavePackage(SaveSettings settings);

    static std::filesystem::path DefaultFile();

    // Each getter returns `defaultValue` when the key is absent or holds another type (logged).
    std::int32_t GetInt(std::string_view key, std::int32_t defaultValue) const;
    float GetFloat(std::string_view key, float defaultValue) const;
    bool GetBool(std::string_view key, bool defaultValue) const;
    std::string GetString(std::string_view key, std::string_view defaultValue) const;
    // A list of records: a JSON array of objects.
    nlohmann::json GetRecords(std::string_view key,
                              const nlohmann::json& defaultValue = nlohmann::json::array()) const;

    // Each setter replaces any value under the key, of any type.
    void SetInt(std::string_view key, std::int32_t value);
    // `value` must be finite.
    void SetFloat(std::string_view key, float value);
    void SetBool(std::string_view key, bool value);
    void SetString(std::string_view key, std::string_view value);
    // `records` must be a JSON array of objects.
    void SetRecords(std::string_view key, const nlohmann::json& records);

    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);

    // Writes every value to the file. False (logged) when it cannot be written; the old file then stays.
    bool Save();
    // Replaces the values in memory with the file's (none when it is absent or bad).
    void Load();
    // For a file whose values decrypted but do not hold what the caller expects: moves it aside as
    // damaged (as Load() does with one that cannot be opened), logs `why` and empties the values, so
    // defaults are used and the next Save() writes a sound file.
    void SetAsideAsDamaged(std::string_view why);

    const std::filesystem::path& file() const { return settings_.file; }

private:
    const nlohmann::json* Find(std::string_view key, std::string_view type) const;
    void Put(std::string_view key, std::string_view type, nlohmann::json value);
    bool LoadFrom(const std::filesystem::path& file);

    SaveSettings settings_;
    // key -> {"type": "int" | "float" | "bool" | "string" | "records", "value": ...}
    nlohmann::json entries_ = nlohmann::json::object();
    // Kept from the file loaded, so writes reuse its derived key; none while no random salt could be had.
    std::optional<SaveSalt> salt_;
};

}  // namespace engine
