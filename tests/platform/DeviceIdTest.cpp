/*
 * Checks how DeviceIdFrom turns a machine-id file into a device id, and what it returns when that
 * file is no use. Temporary folders take the place of the system file and the data folder, so the
 * cases do not touch the machine's own id.
 */
#include "engine/platform/DeviceId.h"

#include <fstream>
#include <regex>

#include <gtest/gtest.h>

#include "tests/platform/TempFolder.h"

namespace engine {
namespace {

constexpr const char* kMachineId = "0123456789abcdef0123456789abcdef";

void WriteText(const std::filesystem::path& file, const std::string& text) {
    std::ofstream(file) << text;
}

TEST(DeviceId, DerivedFromMachineIdWithoutExposingIt) {
    testing::TempFolder folder;
    WriteText(folder / "machine-id", std::string(kMachineId) + "\n");
    std::string id = DeviceIdFrom(folder / "machine-id", folder / "data");
    // HMAC-SHA256 keyed by the machine id over the application's label, as the openssl tool computes it.
    EXPECT_EQ(id, "a06391104aa50390667d4c4d57c22336");
    EXPECT_EQ(id.find(kMachineId), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(folder / "data/device-id"));

    WriteText(folder / "machine-id", "fedcba9876543210fedcba9876543210\n");
    EXPECT_NE(DeviceIdFrom(folder / "machine-id", folder / "data"), id);
}

TEST(DeviceId, WithoutUsableMachineIdARandomIdIsKept) {
    // Null leaves the file out; the last entry has 16 hex digits, while the ids that work above
    // have 32.
    const char* kUnusable[] = {nullptr, "", "uninitialized\n", "0123456789abcdef\n"};
    for (const char* content : kUnusable) {
        SCOPED_TRACE(content ? content : "(missing)");
        testing::TempFolder folder;
        if (content) WriteText(folder / "machine-id", content);
        std::string first = DeviceIdFrom(folder / "machine-id", folder / "data");
        EXPECT_TRUE(std::regex_match(first, std::regex("[0-9a-f]{32}"))) << first;
        // The same data folder gives the same id again and another folder a different one, so the
        // id comes from what was stored, not from the content of the machine-id file.
        EXPECT_EQ(DeviceIdFrom(folder / "machine-id", folder / "data"), first);
        EXPECT_NE(DeviceIdFrom(folder / "machine-id", folder / "other"), first);
    }
}

}  // namespace
}  // namespace engine
