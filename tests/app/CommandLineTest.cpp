/*
 * Checks the two steps by which command line texts become settings. ParseCommandLine gets argument
 * lists and must return either filled options or one exact error text, and --mode, --device and
 * --set come back as "key=value" strings. Settings::Override takes strings of that same form, and
 * Get reads them back by type with a default. The settings are static state shared by the whole
 * process, so the settings test clears them before it adds its own.
 */
#include <gtest/gtest.h>

#include "engine/app/CommandLine.h"
#include "engine/app/Settings.h"

namespace {

TEST(CommandLine, GoodArgumentsAreTakenAsGiven) {
    const auto parsed = engine::ParseCommandLine(
        {"--scene", "Game0", "--mode", "hard", "--device", "desktop", "--seed", "7", "--seconds", "2.5", "--headless",
         "--stats", "--size", "1280x720", "--set", "debug=true", "--autoplay", "all"});
    // Stops the test on an error, because the seconds are dereferenced below without a check of
    // their own.
    ASSERT_EQ(parsed.error, "");
    EXPECT_EQ(parsed.options.scene, "Game0");
    EXPECT_EQ(parsed.options.seed, 7u);
    EXPECT_DOUBLE_EQ(*parsed.options.seconds, 2.5);
    EXPECT_TRUE(parsed.options.headless && parsed.options.stats);
    EXPECT_EQ(parsed.options.width, 1280);
    EXPECT_EQ(parsed.options.autoplay, "all");
    // --mode and --device end up in the same list as --set, as "mode=hard" and "device=desktop",
    // and the order is compared too.
    EXPECT_EQ(parsed.options.settingOverrides,
              (std::vector<std::string>{"mode=hard", "device=desktop", "debug=true"}));
}

TEST(CommandLine, BadArgumentsAreReported) {
    struct Case {
        std::vector<std::string> args;
        const char* error;
    };
    // Each list breaks one rule. The last one carries --headless so that the clash with --monkey
    // is reported and not the missing --headless of the case before it.
    const std::vector<Case> cases = {
        {{"--bogus"}, "unknown argument '--bogus'"},
        {{"--scene"}, "--scene needs a value"},
        {{"--seed", "-3"}, "bad value '-3' for --seed"},
        {{"--seconds", "0"}, "--seconds must be a number from 0.001 to 1000000, not '0'"},
        {{"--frames", "12x"}, "--frames must be a whole number from 1 to 100000000, not '12x'"},
        {{"--device", "phone"}, "--device must be one of mobile, desktop, not 'phone'"},
        {{"--mode", "nightmare"}, "--mode must be one of ghost, easy, norm, hard, not 'nightmare'"},
        {{"--size", "10x10"}, "bad value '10x10' for --size"},
        {{"--set", "=1"}, "bad value '=1' for --set"},
        {{"--autoplay", "Car"}, "--autoplay runs headless: add --headless"},
        {{"--headless", "--autoplay", "Car", "--monkey", "3"},
         "--autoplay plays by itself: it cannot go with --monkey, --record or --replay"},
    };
    for (const Case& c : cases) EXPECT_EQ(engine::ParseCommandLine(c.args).error, c.error);
}

TEST(Settings, OverridesReadAsJsonValuesOrStrings) {
    engine::Settings::Clear();
    EXPECT_TRUE(engine::Settings::Override("debug=true"));
    EXPECT_TRUE(engine::Settings::Override("quality=4"));
    EXPECT_TRUE(engine::Settings::Override("device=desktop"));
    // The value holds a second '=', so the key has to end at the first one and the rest must stay
    // whole.
    EXPECT_TRUE(engine::Settings::Override("link=https://a.example/x?y=1"));
    EXPECT_FALSE(engine::Settings::Override("novalue"));
    EXPECT_TRUE(engine::Settings::Get<bool>("debug", false));
    EXPECT_EQ(engine::Settings::Get<int>("quality", 0), 4);
    EXPECT_EQ(engine::Settings::Get<std::string>("device", ""), "desktop");
    EXPECT_EQ(engine::Settings::Get<std::string>("link", ""), "https://a.example/x?y=1");
    EXPECT_EQ(engine::Settings::Get<int>("device", -1), -1) << "a value of the wrong type gives the default";
}

}  // namespace
