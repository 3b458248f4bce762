/*
 * Keeps typed entries in one JSON object in memory and moves them to and from a sealed file.
 * Setters store through Put and getters look up through Find, which demands the type name the
 * value was stored under. Save dumps, seals and writes the whole object; Load replaces it from the
 * main file or, failing that, the backup. Content is checked in full on loading, so getters
 * convert without tests of their own. Nothing is saved automatically: changes reach the disk only
 * through Save.
 */
#include "engine/save/SavePackage.h"

#include <chrono>
#include <cmath>
#include <optional>
#include <system_error>

#include <fmt/chrono.h>

#include "engine/json/JsonText.h"
#include "engine/log/Log.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/XdgPaths.h"

namespace engine {
namespace {

using nlohmann::json;
constexpr const char* kLog = "Save";

// Unsigned values are tested first because is_number_integer() is true for them too, and one above
// the int64 range would wrap in the signed read. 2147483647 passes; 2147483648 and 3.0 do not.
bool IsInt32(const json& value) {
    if (value.is_number_unsigned()) return value.get<std::uint64_t>() <= INT32_MAX;
    if (!value.is_number_integer()) return false;
    std::int64_t number = value.get<std::int64_t>();
    return number >= INT32_MIN && number <= INT32_MAX;
}

// An empty array counts as a valid list.
bool IsRecordList(const json& value) {
    if (!value.is_array()) return false;
    for (const json& record : value)
        if (!record.is_object()) return false;
    return true;
}

// These names must match the ones the setters pass to Put. A new type needs a case here as well,
// or a file that contains it is refused on the next load.
bool HoldsType(const json& value, std::string_view type) {
    if (type == "int") return IsInt32(value);
    if (type == "float") return value.is_number();
    if (type == "bool") return value.is_boolean();
    if (type == "string") return value.is_string();
    if (type == "records") return IsRecordList(value);
    return false;
}

// Both members are confirmed before they are read, since operator[] on a const json must not be
// given a missing key.
bool IsEntry(const json& entry) {
    if (!entry.is_object() || !entry.contains("type") || !entry.contains("value")) return false;
    const json& type = entry["type"];
    return type.is_string() && HoldsType(entry["value"], type.get<std::string>());
}

// The entries of a decrypted file, or none (with `why`) when its content is not what Save() writes.
// Records nest no deeper than the JSON reader's limit, so copying them cannot exhaust the stack.
std::optional<json> ParseEntries(const std::string& plaintext, const std::filesystem::path& file, std::string& why) {
    std::optional<json> entries = ParseJsonText(plaintext, file.string(), why);
    if (!entries) return std::nullopt;
    if (entries->is_object()) {
        bool typed = true;
        // One bad entry refuses the whole file, so a partly valid save is never loaded. An empty
        // object passes: it is a save without keys.
        for (const auto& item : entries->items()) typed = typed && IsEntry(item.value());
        if (typed) return entries;
    }
    why = fmt::format("{} does not hold typed values", file.string());
    return std::nullopt;
}

// The name stays in the same folder, so the move is a plain rename. Attempt 1 adds no number;
// attempt 2 ends in "-2".
std::filesystem::path AsideName(const std::filesystem::path& file, int attempt) {
    auto now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::string name = fmt::format("{}.bad-{:%Y%m%dT%H%M%SZ}", file.filename().string(), fmt::gmtime(now));
    if (attempt > 1) name += fmt::format("-{}", attempt);
    return file.parent_path() / name;
}

// Renames a file that cannot be opened so the next write does not destroy what someone may want to
// inspect or recover. Returns the new name, or the old one if it could not be moved.
std::filesystem::path MoveAside(const std::filesystem::path& file) {
    std::error_code error;
    // The time in the name has a resolution of one second, so several files set aside within it
    // need the number. After 99 taken names the file stays where it is.
    for (int attempt = 1; attempt < 100; ++attempt) {
        std::filesystem::path target = AsideName(file, attempt);
        // A rename can silently replace an existing target, which would destroy a copy set aside
        // earlier.
        if (std::filesystem::exists(target, error)) continue;
        std::filesystem::rename(file, target, error);
        return error ? file : target;
    }
    return file;
}

// A write killed before its rename leaves its temp file behind; the file it was to replace is intact.
void RemoveStaleTemps(const std::filesystem::path& file) {
    for (const std::filesystem::path& temp : {AtomicTempPath(file), AtomicTempPath(AtomicBackupPath(file))}) {
        std::error_code error;
        // remove() returns false when there was nothing to delete, so a normal start logs nothing.
        if (std::filesystem::remove(temp, error))
            LogInfo(kLog, "removed {} left by an interrupted write", temp.string());
    }
}

}  // namespace

// The salt drawn here serves a new file; a successful Load replaces it with the file's own. The
// default path has to be filled in before Load uses it.
SavePackage::SavePackage(SaveSettings settings) : settings_(std::move(settings)), salt_(NewSaveSalt()) {
    HM_ASSERT(!settings_.password.empty(), "pass the save password from the build settings");
    if (settings_.file.empty()) settings_.file = DefaultFile();
    Load();
}

std::filesystem::path SavePackage::DefaultFile() {
    return DataDir() / "save.dat";
}

// The pointer leads into entries_ and is good only until the next change, so the getters copy the
// value at once. Types must match exactly: after SetInt("gold", 5), GetFloat("gold", 0) logs a
// warning and returns 0.
const json* SavePackage::Find(std::string_view key, std::string_view type) const {
    auto found = entries_.find(key);
    if (found == entries_.end()) return nullptr;
    const std::string& stored = (*found)["type"].get_ref<const std::string&>();
    if (stored != type) {
        LogWarning(kLog, "key '{}' holds a {}, not a {}; using the default", key, stored, type);
        return nullptr;
    }
    return &(*found)["value"];
}

// Replaces the entry as a whole, type included: SetInt("gold", 5) stores {"gold": {"type": "int",
// "value": 5}}.
void SavePackage::Put(std::string_view key, std::string_view type, json value) {
    entries_[std::string(key)] = json{{"type", type}, {"value", std::move(value)}};
}

std::int32_t SavePackage::GetInt(std::string_view key, std::int32_t defaultValue) const {
    const json* value = Find(key, "int");
    // get() does no range check; the value fits because SetInt takes an int32 and IsInt32 tested
    // what came from a file.
    return value ? value->get<std::int32_t>() : defaultValue;
}

float SavePackage::GetFloat(std::string_view key, float defaultValue) const {
    const json* value = Find(key, "float");
    return value ? value->get<float>() : defaultValue;
}

bool SavePackage::GetBool(std::string_view key, bool defaultValue) const {
    const json* value = Find(key, "bool");
    return value ? value->get<bool>() : defaultValue;
}

std::string SavePackage::GetString(std::string_view key, std::string_view defaultValue) const {
    const json* value = Find(key, "string");
    return value ? value->get<std::string>() : std::string(defaultValue);
}

// The result is a copy, so edited records have to go back through SetRecords.
json SavePackage::GetRecords(std::string_view key, const json& defaultValue) const {
    const json* value = Find(key, "records");
    return value ? *value : defaultValue;
}

void SavePackage::SetInt(std::string_view key, std::int32_t value) {
    Put(key, "int", value);
}

void SavePackage::SetFloat(std::string_view key, float value) {
    // The JSON library writes NaN and infinity as null, which IsEntry refuses as a float; a single
    // such value would cost the whole file on the next load.
    HM_ASSERT(std::isfinite(value), "save a finite float; JSON has no NaN or infinity");
    Put(key, "float", value);
}

void SavePackage::SetBool(std::string_view key, bool value) {
    Put(key, "bool", value);
}

void SavePackage::SetString(std::string_view key, std::string_view value) {
    Put(key, "string", value);
}

void SavePackage::SetRecords(std::string_view key, const json& records) {
    // A list of another shape would likewise make the next load refuse the whole file.
    HM_ASSERT(IsRecordList(records), "records must be a JSON array of objects");
    Put(key, "records", records);
}

bool SavePackage::HasKey(std::string_view key) const {
    return entries_.contains(key);
}

// An absent key is no error. The file still holds the value until the next Save.
void SavePackage::DeleteKey(std::string_view key) {
    auto found = entries_.find(key);
    if (found != entries_.end()) entries_.erase(found);
}

bool SavePackage::Save() {
    // Tries again if the constructor could not draw a salt, and keeps the result so that later
    // saves use the same one.
    if (!salt_ && !(salt_ = NewSaveSalt())) return false;
    std::optional<std::string> sealed = SealSave(entries_.dump(), settings_.password, *salt_);
    // When sealing fails, the write is not attempted and the file on disk is not touched.
    return sealed && WriteFileAtomically(settings_.file, *sealed, {.keepBackup = true});
}

// The values are emptied even if there is no file to move. The backup is not tried here, and salt_
// is kept for the next Save.
void SavePackage::SetAsideAsDamaged(std::string_view why) {
    entries_ = json::object();
    std::error_code error;
    if (!std::filesystem::exists(settings_.file, error)) return;
    std::filesystem::path aside = MoveAside(settings_.file);
    LogWarning(kLog, "{} {}; treated as absent, kept as {}", settings_.file.string(), why, aside.string());
}

void SavePackage::Load() {
    entries_ = json::object();
    const std::filesystem::path& file = settings_.file;
    RemoveStaleTemps(file);
    std::error_code error;
    // Ends here for a fresh start without a file as well as for a main file that loaded.
    if (!std::filesystem::exists(file, error) || LoadFrom(file)) return;
    // The main file is bad. Its backup is the save before the last one: taking it loses at most the
    // latest progress, while starting empty would lose all of it.
    std::filesystem::path backup = AtomicBackupPath(file);
    if (std::filesystem::exists(backup, error) && LoadFrom(backup))
        LogInfo(kLog, "loaded the backup {} instead", backup.string());
}

// Members are assigned only after every check has passed, so a failed attempt leaves entries_ and
// salt_ as they were and another file can be tried.
bool SavePackage::LoadFrom(const std::filesystem::path& file) {
    std::optional<std::string> bytes = ReadWholeFile(file);
    if (!bytes) return false;
    std::optional<OpenedSave> opened = OpenSave(*bytes, settings_.password);
    // This is the reason for a file that does not open; if it opens but its content is refused,
    // ParseEntries overwrites it with a closer one.
    std::string why = fmt::format("{} is damaged or sealed with another password", file.string());
    std::optional<json> entries = opened ? ParseEntries(opened->plaintext, file, why) : std::nullopt;
    if (!entries) {
        std::filesystem::path aside = MoveAside(file);
        LogWarning(kLog, "{}; treated as absent, kept as {}", why, aside.string());
        return false;
    }
    entries_ = std::move(*entries);
    salt_ = opened->salt;
    return true;
}

}  // namespace engine
