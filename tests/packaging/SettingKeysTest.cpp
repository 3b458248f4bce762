// --help's list of setting keys must not drift from the settings the game ships with.
#include <fstream>
#include <set>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "game/main/SettingKeys.h"

namespace {

// Strings are unwrapped because dump() would keep their JSON quotes; other values become JSON
// text, so true gives "true".
std::string AsSetValue(const nlohmann::json& value) {
    return value.is_string() ? value.get<std::string>() : value.dump();
}

TEST(SettingKeys, ListEveryShippedKeyWithItsShippedValue) {
    std::ifstream in(std::string(HM_TEST_ASSETS_DIR) + "/settings.json");
    // A missing or malformed file makes parse throw, which fails the test before any key is
    // compared.
    const nlohmann::json shipped = nlohmann::json::parse(in);
    std::set<std::string> listed;
    for (const game::SettingKey& k : game::SettingKeys()) {
        EXPECT_TRUE(listed.insert(k.key).second) << k.key << " is listed twice";
        // Skips only the value comparison: the key is already in `listed`, so a "(hidden)" entry
        // still satisfies the loop below. The contains() test also guards the lookup, since
        // operator[] on a const object requires the key to exist.
        if (!shipped.contains(k.key) || std::string(k.defaultValue) == "(hidden)") continue;
        EXPECT_EQ(k.defaultValue, AsSetValue(shipped[k.key])) << k.key;
    }
    for (const auto& [key, value] : shipped.items())
        EXPECT_TRUE(listed.count(key)) << key << " is missing from --help";
}

TEST(SettingKeys, HelpNamesEachKeyAndTheExitCodes) {
    const std::string help = game::SettingsAndExitCodesHelp();
    for (const game::SettingKey& k : game::SettingKeys())
        EXPECT_NE(help.find(k.key), std::string::npos) << k.key;
    EXPECT_EQ(help.find("Hm7qR2xLp9"), std::string::npos) << "the save password must not be printed";
    EXPECT_NE(help.find("Exit status:"), std::string::npos);
}

}  // namespace
