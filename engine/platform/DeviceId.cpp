/*
 * Produces the installation's id in one of two ways: an HMAC derived from the machine-id file when
 * that holds a valid id, otherwise a random id kept in the fallback folder. Both files go through
 * ReadHexId, so a stored id that fails its check is replaced by a new one. Either way the result
 * is 32 hex digits.
 */
#include "engine/platform/DeviceId.h"

#include <openssl/hmac.h>
#include <openssl/rand.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <optional>
#include <string_view>

#include "engine/log/Log.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/XdgPaths.h"

namespace engine {
namespace {

constexpr std::string_view kLabel = "hollowmere/device-id/v1";
constexpr size_t kIdLength = 32;

std::string Hex(const unsigned char* bytes, size_t count) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string text;
    for (size_t i = 0; i < count; ++i) {
        // The high half of the byte comes first: 0x3F becomes "3f".
        text += kDigits[bytes[i] >> 4];
        text += kDigits[bytes[i] & 0xF];
    }
    return text;
}

// The file's first line when it is a 32-digit hex id (machine-id may also read "uninitialized").
std::optional<std::string> ReadHexId(const std::filesystem::path& file) {
    std::optional<std::string> text = ReadWholeFile(file);
    if (!text) return std::nullopt;
    // Without a newline, find returns npos and substr keeps the whole text.
    std::string id = text->substr(0, text->find('\n'));
    bool valid = id.size() == kIdLength &&
                 std::all_of(id.begin(), id.end(), [](unsigned char c) { return std::isxdigit(c); });
    return valid ? std::optional(id) : std::nullopt;
}

std::string DeriveFromMachineId(const std::string& machineId) {
    std::array<unsigned char, 32> mac{};
    unsigned int length = 0;
    // The machine id is the key and kLabel the message, so changing the label changes every
    // derived id.
    HMAC(EVP_sha256(), machineId.data(), static_cast<int>(machineId.size()),
         reinterpret_cast<const unsigned char*>(kLabel.data()), kLabel.size(), mac.data(), &length);
    // SHA-256 gives 32 bytes, or 64 hex digits; the first 32 digits are kept.
    return Hex(mac.data(), length).substr(0, kIdLength);
}

std::string StoredRandomId(const std::filesystem::path& folder) {
    std::filesystem::path file = folder / "device-id";
    if (std::optional<std::string> stored = ReadHexId(file)) return *stored;
    // 16 bytes become 32 hex digits, the length ReadHexId demands on the next run.
    std::array<unsigned char, kIdLength / 2> bytes{};
    if (RAND_bytes(bytes.data(), static_cast<int>(bytes.size())) != 1)
        LogWarning("Device", "no random source; the device id is weak");
    std::string id = Hex(bytes.data(), bytes.size());
    if (!WriteFileAtomically(file, id + "\n"))
        LogWarning("Device", "device id not stored; it will change on the next run");
    return id;
}

}  // namespace

std::string DeviceIdFrom(const std::filesystem::path& machineIdFile,
                         const std::filesystem::path& fallbackFolder) {
    if (std::optional<std::string> machineId = ReadHexId(machineIdFile))
        return DeriveFromMachineId(*machineId);
    return StoredRandomId(fallbackFolder);
}

std::string DeviceId() {
    return DeviceIdFrom("/etc/machine-id", DataDir());
}

}  // namespace engine
