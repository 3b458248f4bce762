// The volume settings heard in the mix: a looping bed follows master and ambience, a one-off sound
// master and effects, and a mute silences both without stopping them.
#include <gtest/gtest.h>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/MixLevel.h"
#include "engine/resources/AssetsRoot.h"
#include "tests/audio/AudioSceneFixture.h"
#include "tests/audio/ToneFile.h"
#include "tests/comfort/ComfortFixture.h"

namespace {

using game::Comfort;
using game::ComfortSettings;

// Measures loudness in the rendered mix instead of reading gains, so a volume setting passes only
// if it changes the sound itself. A test adds a source with Sound, takes a reading with Heard,
// changes the levels or the mute, and compares a second reading with the first. The loop flag
// decides which channel setting a source follows: ambience for a looping one, effects for a
// one-off.
class ComfortVolumeTest : public testing_audio::AudioSceneTest, protected test::ComfortFixture {
protected:
    ComfortVolumeTest() {
        const auto tone = testing_audio::WriteTone("comfort-tone", 2.0);
        // The assets root is global, so the old one is kept for the destructor to put back. The
        // tone's own folder replaces it so that Sound can name the clip by file name alone.
        savedRoot_ = engine::GeneratedAssetsRoot();
        engine::SetGeneratedAssetsRoot(tone.parent_path());
        scene.CreateObject("Ears").AddComponent<engine::AudioListener>();
    }
    ~ComfortVolumeTest() override { engine::SetGeneratedAssetsRoot(savedRoot_); }

    engine::AudioSource& Sound(bool loop) {
        auto& source = scene.CreateObject("Sound").AddComponent<engine::AudioSource>();
        source.clip = "comfort-tone.wav";
        source.loop = loop;
        return source;
    }
    // Loudness once the new gains have reached the mix (OpenAL ramps a gain change).
    float Heard() {
        // Order matters: the frame passes the new levels on, the first short mix is thrown away
        // because it holds the ramp, and only the next one is measured.
        Frame();
        Mix(0.02);
        return engine::Rms(Mix());
    }

private:
    std::filesystem::path savedRoot_;
};

TEST_F(ComfortVolumeTest, LevelsScaleTheMixOfTheirChannel) {
    struct Case {
        const char* name;
        int master, ambience, effects;
        bool loop;
        float ratio;  // of the loudness at full volume
    };
    // The last row tells multiplying from taking the lower level: 0.5 * 0.5 gives 0.25, where the
    // minimum would give 0.5.
    const Case cases[] = {
        {"master halves a bed", 50, 100, 100, true, 0.5f},
        {"master halves a one-off", 50, 100, 100, false, 0.5f},
        {"ambience quarters a bed", 100, 25, 100, true, 0.25f},
        {"ambience leaves a one-off", 100, 25, 100, false, 1.0f},
        {"effects leave a bed", 100, 100, 0, true, 1.0f},
        {"effects silence a one-off", 100, 100, 0, false, 0.0f},
        {"master and channel multiply", 50, 100, 50, false, 0.25f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Comfort::ResetToDefaults();
        engine::AudioSource& source = Sound(c.loop);
        const float full = Heard();
        // Guards the division below and proves that the source is audible before its level is
        // changed.
        ASSERT_GT(full, 0.05f);
        ComfortSettings levels;
        levels.masterVolume = c.master;
        levels.ambienceVolume = c.ambience;
        levels.effectsVolume = c.effects;
        Comfort::Change(levels);
        EXPECT_NEAR(Heard() / full, c.ratio, 0.04f);
        // The old source must be gone before the next row, or its tone would add to that row's
        // readings.
        scene.Destroy(source.gameObject());
        Frame();
    }
}

TEST_F(ComfortVolumeTest, MuteSilencesAndLiftingItBringsTheSameLevelBack) {
    Sound(true);
    const float heard = Heard();
    ASSERT_GT(heard, 0.05f);
    engine::AudioMix::SetMuted(true);
    // Mute has to give exact silence, while the level after lifting it may differ by 5 percent.
    EXPECT_EQ(Heard(), 0.0f);
    engine::AudioMix::SetMuted(false);
    EXPECT_NEAR(Heard(), heard, heard * 0.05f);
}

}  // namespace
