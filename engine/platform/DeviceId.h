#pragma once
// A stable identifier of this installation, for services that need to tell devices apart. It never
// exposes the machine's own id: it is an HMAC-SHA256 keyed by /etc/machine-id over a label of this
// application, so other applications on the same machine see unrelated values.
#include <filesystem>
#include <string>

namespace engine {

// 32 lowercase hex characters. Without a usable /etc/machine-id, a random id kept in the data folder
// ("device-id"), so it too stays the same from run to run.
std::string DeviceId();

// DeviceId() with the machine-id file and the fallback folder named by the caller.
std::string DeviceIdFrom(const std::filesystem::path& machineIdFile,
                         const std::filesystem::path& fallbackFolder);

}  // namespace engine
