// The comfort settings: each applied at once, stored under its own key, and back in a new run;
// bad stored values fall back to the defaults with one line saying which.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>

#include "engine/log/Log.h"
#include "tests/comfort/ComfortFixture.h"

namespace {

using engine::AudioChannel;
using engine::AudioMix;
using game::Comfort;
using game::ComfortSettings;
namespace keys = game::comfort_keys;

// Changes game settings through Comfort and checks the result in up to three places:
// Comfort::current(), the live graphics and audio state, and the preferences file read back from
// disk. NewRun stands for a restart, so what holds after it must have come from the stored file.
// Settings and shared preferences are static state that outlasts a table row, which is why the
// looped tests call ResetToDefaults before each row.
class ComfortSettingsTest : public ::testing::Test, protected test::ComfortFixture {};

struct SettingCase {
    const char* name;
    std::function<void(ComfortSettings&)> change;
    std::string_view key;
    // Switches are stored as integers too, 1 for on and 0 for off, so one column serves every row.
    int stored;
    // What the engine shows of the setting once applied (the player reads the rest each frame).
    std::function<float()> applied;
    float expected;
};

TEST_F(ComfortSettingsTest, EachSettingIsAppliedStoredAndBackInANewRun) {
    // Takes a pointer to a data member and returns a closure that reads it from Comfort::current()
    // when called, not when the table is built. The same closure therefore serves before and after
    // NewRun. The cast lets int and bool fields share the float column: true reads as 1.0.
    const auto current = [](auto field) {
        return [field] { return static_cast<float>(Comfort::current().*field); };
    };
    // Percentages reach the engine as fractions, so 150 is expected as 1.5. The master row adds
    // two channels: 0.4 + 0.4 = 0.8, while a master that reached only one of them would give 1.4.
    const SettingCase cases[] = {
        {"brightness up", [](auto& s) { s.brightness = 150; }, keys::kBrightness, 150,
         [] { return engine::Graphics::brightness(); }, 1.5f},
        {"brightness down", [](auto& s) { s.brightness = 50; }, keys::kBrightness, 50,
         [] { return engine::Graphics::brightness(); }, 0.5f},
        {"master volume", [](auto& s) { s.masterVolume = 40; }, keys::kMasterVolume, 40,
         [] { return AudioMix::Gain(AudioChannel::Ambience) + AudioMix::Gain(AudioChannel::Effects); }, 0.8f},
        {"ambience volume", [](auto& s) { s.ambienceVolume = 30; }, keys::kAmbienceVolume, 30,
         [] { return AudioMix::Gain(AudioChannel::Ambience); }, 0.3f},
        {"ambience leaves effects", [](auto& s) { s.ambienceVolume = 30; }, keys::kAmbienceVolume, 30,
         [] { return AudioMix::Gain(AudioChannel::Effects); }, 1.0f},
        {"effects silenced", [](auto& s) { s.effectsVolume = 0; }, keys::kEffectsVolume, 0,
         [] { return AudioMix::Gain(AudioChannel::Effects); }, 0.0f},
        {"field of view", [](auto& s) { s.fieldOfView = 95; }, keys::kFieldOfView, 95,
         current(&ComfortSettings::fieldOfView), 95.0f},
        {"invert Y", [](auto& s) { s.invertY = true; }, keys::kInvertY, 1, current(&ComfortSettings::invertY),
         1.0f},
        {"mouse smoothing", [](auto& s) { s.mouseSmoothing = true; }, keys::kMouseSmoothing, 1,
         current(&ComfortSettings::mouseSmoothing), 1.0f},
        {"captions off", [](auto& s) { s.captions = false; }, keys::kCaptions, 0,
         current(&ComfortSettings::captions), 0.0f},
        {"pad look speed", [](auto& s) { s.padLookSpeed = 200; }, keys::kPadLookSpeed, 200,
         current(&ComfortSettings::padLookSpeed), 200.0f},
        {"pad dead zone", [](auto& s) { s.padDeadZone = 30; }, keys::kPadDeadZone, 30,
         current(&ComfortSettings::padDeadZone), 30.0f},
    };
    for (const SettingCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this a row would inherit the one before: after master volume 40, the ambience
        // row would read 0.4 * 0.3 = 0.12 instead of 0.3.
        Comfort::ResetToDefaults();
        ComfortSettings changed = Comfort::current();
        c.change(changed);
        Comfort::Change(changed);
        EXPECT_FLOAT_EQ(c.applied(), c.expected) << "applied";
        // A second Preferences object on the same file reads what was really saved, not what the
        // shared one holds in memory. The fallback -1 matches no row, so a missing key fails.
        EXPECT_EQ(engine::Preferences(engine::Preferences::Shared().file()).GetInt(c.key, -1), c.stored)
            << "stored";
        NewRun();
        EXPECT_EQ(Comfort::current(), changed) << "restored";
        // Restored values alone do not prove that the engine received them, so the effect is
        // measured again.
        EXPECT_FLOAT_EQ(c.applied(), c.expected) << "applied again in the new run";
    }
}

// Change moves a value to the nearest bound: 900 becomes 200, -5 becomes 0 and 30 becomes 60.
// Loading differs, since a stored value out of range gives the default instead.
TEST_F(ComfortSettingsTest, ValuesBeyondTheirRangeAreClampedWhenChanged) {
    ComfortSettings wild;
    wild.brightness = 900;
    wild.masterVolume = -5;
    wild.fieldOfView = 30;
    Comfort::Change(wild);
    EXPECT_EQ(Comfort::current().brightness, 200);
    EXPECT_EQ(Comfort::current().masterVolume, 0);
    EXPECT_EQ(Comfort::current().fieldOfView, 60);
}

TEST_F(ComfortSettingsTest, ResetPutsEverySettingBackAndStoresIt) {
    ComfortSettings changed;
    changed.brightness = 180;
    changed.invertY = true;
    Comfort::Change(changed);
    Comfort::ResetToDefaults();
    EXPECT_EQ(Comfort::current(), ComfortSettings{});
    EXPECT_FLOAT_EQ(engine::Graphics::brightness(), 1.0f);
    // Reloading shows that the reset reached the file; otherwise the stored brightness of 180
    // would come back here.
    NewRun();
    EXPECT_EQ(Comfort::current(), ComfortSettings{});
}

// A preferences file the game cannot use: the defaults, one line in the log, and the next change
// writes a good file again.
TEST_F(ComfortSettingsTest, DamagedPreferencesGiveTheDefaultsWithOneLogLine) {
    struct Damage {
        const char* name;
        const char* content;
        const char* logged;
    };
    // The first two rows cannot be parsed at all, so the message is about the preferences as a
    // whole. The last is valid JSON with three bad values, which must be named together in one
    // message.
    const Damage cases[] = {
        {"cut short", "{\"ComfortBrightness\": 15", "preferences"},
        {"not JSON", "\x01\x02garbage", "preferences"},
        {"out of range", "{\"ComfortBrightness\": 5000, \"ComfortFieldOfView\": 20, \"ComfortInvertY\": 7}",
         "ComfortBrightness, ComfortFieldOfView, ComfortInvertY"},
    };
    for (const Damage& d : cases) {
        SCOPED_TRACE(d.name);
        // Resetting writes the file, so it has to come before the damage or it would overwrite it.
        Comfort::ResetToDefaults();
        const std::filesystem::path file = engine::Preferences::Shared().file();
        // The temporary stream closes at the end of this statement, so the content is on disk
        // before NewRun reads it.
        std::ofstream(file, std::ios::trunc) << d.content;
        // Capturing starts just before the reload, so the count below covers only what loading
        // logs.
        engine::LogCapture log;
        NewRun();
        EXPECT_EQ(Comfort::current(), ComfortSettings{});
        EXPECT_FLOAT_EQ(engine::Graphics::brightness(), 1.0f);
        // Must be an ASSERT, because the next line indexes the first message.
        ASSERT_EQ(log.messages().size(), 1u);
        EXPECT_NE(log.messages()[0].find(d.logged), std::string::npos) << log.messages()[0];
        ComfortSettings changed;
        changed.brightness = 120;
        Comfort::Change(changed);
        EXPECT_EQ(engine::Preferences(file).GetInt(keys::kBrightness, -1), 120);
    }
}

TEST_F(ComfortSettingsTest, TheSaveStoresKeysAreNeverWritten) {
    ComfortSettings changed;
    changed.brightness = 130;
    Comfort::Change(changed);
    // An empty result means the key was bound, so the file checked below follows both a settings
    // change and a rebinding.
    ASSERT_TRUE(Comfort::Rebind("Use", "F").empty());
    const engine::Preferences stored(engine::Preferences::Shared().file());
    for (const char* key : {"achievementsList", "QualitySettings", "SetupGameSensitivity", "AdmobNPA"}) {
        EXPECT_FALSE(stored.HasKey(key)) << key;
    }
}

}  // namespace
