/*
 * Converts a Recording to and from one JSON document, and copies the player's config and data
 * files into and out of it. CaptureHomeFiles collects those files under "config/" and "data/"
 * keys, WriteRecording stores their bytes as hex, and after ReadRecording has checked everything,
 * RestoreHomeFiles can lay them out under another root. The readers check type and range before
 * they convert a value, and report failure by returning false. They may leave their output half
 * filled, which is harmless because ReadRecording then drops the whole Recording.
 */
#include "engine/app/Recording.h"

#include <charconv>

#include <fmt/format.h>

#include "engine/json/JsonText.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/XdgPaths.h"

namespace engine {
namespace {

using nlohmann::json;
// Written to every file and compared for equality on reading, so raising it makes all earlier
// recordings unreadable.
constexpr int kFormat = 1;

// Each item is a flat array of five: the frame number, then the four values FromJson turns into an
// event. Frames may repeat but not go back: 3, 3, 7 is accepted, 3, 2 is not.
bool ReadEvents(const json& list, std::vector<RecordedEvent>& out) {
    if (!list.is_array()) return false;
    std::uint64_t last = 0;
    for (const json& item : list) {
        if (!item.is_array() || item.size() != 5 || !item[0].is_number_unsigned()) return false;
        RecordedEvent e;
        e.frame = item[0].get<std::uint64_t>();
        if (e.frame < last || !FromJson(json(item.begin() + 1, item.end()), e.event)) return false;
        last = e.frame;
        out.push_back(e);
    }
    return true;
}

// Both keys may be missing, which gives no frame times and a 0 by 0 screen, as for a headless run.
bool ReadWindow(const json& d, Recording& r) {
    const json times = d.value("frameTimes", json::array());
    const json screen = d.value("screen", json::array({0, 0}));
    if (!times.is_array() || !screen.is_array() || screen.size() != 2) return false;
    for (const json& t : times) {
        if (!t.is_number() || !(t.get<double>() >= 0.0 && t.get<double>() <= 1.0)) return false;
        r.frameTimes.push_back(t.get<float>());
    }
    // Checked as 64-bit values first, so the get<int> calls below cannot overflow.
    for (const json& v : screen)
        if (!v.is_number_integer() || v.get<std::int64_t>() < 0 || v.get<std::int64_t>() > 16384)
            return false;
    r.screenWidth = screen[0].get<int>();
    r.screenHeight = screen[1].get<int>();
    return true;
}

bool ReadArgs(const json& list, std::vector<std::string>& out) {
    if (!list.is_array()) return false;
    for (const json& arg : list) {
        if (!arg.is_string()) return false;
        out.push_back(arg.get<std::string>());
    }
    return true;
}

// Bigger files are not the game's: the folders hold a save file and preferences of a few kilobytes.
constexpr std::uintmax_t kLargestHomeFile = 1 << 20;

// File contents can be any bytes, while JSON text must be valid UTF-8, hence hex. The loop
// variable is unsigned so that a byte such as 0xff gives "ff" and not a negative number.
std::string Hex(const std::string& bytes) {
    std::string out;
    for (unsigned char c : bytes) out += fmt::format("{:02x}", c);
    return out;
}

std::optional<std::string> FromHex(const std::string& hex) {
    if (hex.size() % 2 != 0) return std::nullopt;
    std::string out;
    for (std::size_t i = 0; i < hex.size(); i += 2) {
        unsigned value = 0;
        const auto [ptr, ec] = std::from_chars(hex.data() + i, hex.data() + i + 2, value, 16);
        // from_chars stops quietly at the first character that is not a digit: "1g" yields 1
        // without an error, and only the end pointer shows that the pair was bad.
        if (ec != std::errc() || ptr != hex.data() + i + 2) return std::nullopt;
        out += static_cast<char>(value);
    }
    return out;
}

// A recorded path must stay inside the folder it is restored under.
bool SafeHomePath(const std::string& path) {
    // The required prefix also rules out absolute paths, which would replace the root when joined
    // to it. The loop compares whole components, so "data/../x" is refused but "data/..x" is not.
    if (!path.starts_with("config/") && !path.starts_with("data/")) return false;
    for (const auto& part : std::filesystem::path(path))
        if (part == ".." || part == ".") return false;
    return true;
}

bool ReadFiles(const json& object, std::map<std::string, std::string>& out) {
    if (!object.is_object()) return false;
    for (const auto& [path, hex] : object.items()) {
        auto bytes = hex.is_string() ? FromHex(hex.get<std::string>()) : std::nullopt;
        if (!bytes || !SafeHomePath(path)) return false;
        out[path] = std::move(*bytes);
    }
    return true;
}

}  // namespace

std::map<std::string, std::string> CaptureHomeFiles() {
    std::map<std::string, std::string> files;
    for (const auto& [prefix, folder] : {std::pair{"config", ConfigDir()}, std::pair{"data", DataDir()}}) {
        std::error_code ec;
        // With the error code, a folder that does not exist gives an empty walk instead of an
        // exception.
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder, ec)) {
            // When the size cannot be read, file_size returns the largest possible value, so that
            // file is skipped as too big.
            if (!entry.is_regular_file(ec) || entry.file_size(ec) > kLargestHomeFile) continue;
            auto bytes = ReadWholeFile(entry.path());
            const auto relative = std::filesystem::relative(entry.path(), folder, ec);
            // generic_string uses forward slashes, which keeps the keys in the form SafeHomePath
            // expects.
            if (bytes && !ec)
                files[std::string(prefix) + "/" + relative.generic_string()] = std::move(*bytes);
        }
    }
    return files;
}

// Stops at the first file that cannot be written; those before it stay on disk. An error from
// create_directories is not looked at here, since the write that follows fails in that case.
bool RestoreHomeFiles(const std::map<std::string, std::string>& files, const std::filesystem::path& root) {
    for (const auto& [path, bytes] : files) {
        const auto file = root / path;
        std::error_code ec;
        std::filesystem::create_directories(file.parent_path(), ec);
        if (!WriteFileAtomically(file, bytes, {})) return false;
    }
    return true;
}

bool WriteRecording(const Recording& r, const std::filesystem::path& file, std::string& error) {
    json files = json::object();
    for (const auto& [path, bytes] : r.files) files[path] = Hex(bytes);
    json events = json::array();
    for (const RecordedEvent& e : r.events) {
        json item = ToJson(e.event);
        // Puts the frame in front of the event's own values, giving the five-element item
        // ReadEvents expects.
        item.insert(item.begin(), e.frame);
        events.push_back(std::move(item));
    }
    const json document = {{"format", kFormat},           {"args", r.args},
                           {"frames", r.frames},          {"stateHash", fmt::format("{:016x}", r.stateHash)},
                           {"events", std::move(events)}, {"files", std::move(files)},
                           {"frameTimes", r.frameTimes},  {"screen", {r.screenWidth, r.screenHeight}}};
    if (WriteFileAtomically(file, document.dump() + "\n", {})) return true;
    error = fmt::format("{}: cannot be written", file.string());
    return false;
}

std::optional<Recording> ReadRecording(const std::filesystem::path& file, std::string& error) {
    auto document = ReadJsonFile(file, error);
    if (!document) return std::nullopt;
    Recording r;
    const json& d = *document;
    // The order of these tests matters: value() throws on anything but an object, and operator[]
    // on a const object needs the key to exist, so is_object and each contains come before the
    // access they guard.
    const bool ok = d.is_object() && d.value("format", json()) == kFormat && d.contains("args") &&
                    ReadArgs(d["args"], r.args) && d.contains("frames") && d["frames"].is_number_unsigned() &&
                    d.contains("stateHash") && d["stateHash"].is_string() && d.contains("events") &&
                    ReadEvents(d["events"], r.events) && ReadFiles(d.value("files", json::object()), r.files);
    if (!ok) {
        error = fmt::format("{}: not a recording of format {}", file.string(), kFormat);
        return std::nullopt;
    }
    if (!ReadWindow(d, r)) {
        error = fmt::format("{}: frame times or screen size are not what a recording holds", file.string());
        return std::nullopt;
    }
    r.frames = d["frames"].get<std::uint64_t>();
    const std::string hash = d["stateHash"].get<std::string>();
    r.stateHash = std::strtoull(hash.c_str(), nullptr, 16);
    return r;
}

}  // namespace engine
