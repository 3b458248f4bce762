/*
 * Tests AudioVoice and AudioDevice directly, without a scene: a voice is given a clip and
 * settings, started, and judged by the RMS of what the loopback device renders next. Time moves
 * only when a test renders or calls Advance(), so the results don't depend on the speed of the
 * machine. Level tests divide by a reading of the same voice taken earlier, which leaves the
 * tone's own loudness out of the result.
 */
#include <gtest/gtest.h>

#include <glm/vec3.hpp>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioVoice.h"
#include "engine/audio/MixLevel.h"
#include "engine/log/Log.h"
#include "tests/audio/ToneFile.h"

namespace {

using engine::AudioDevice;
using engine::AudioVoice;

constexpr int kRate = AudioDevice::kLoopbackRate;

class AudioVoiceTest : public ::testing::Test {
protected:
    AudioVoiceTest() {
        // Placed at the origin, facing +Z with +Y up, so positions in the tests are also offsets
        // from the listener.
        device.setListenerPose({0, 0, 0}, {0, 0, 1}, {0, 1, 0});
        tone = device.LoadClip(testing_audio::WriteTone("tone", 0.25));
    }
    // Voices are locals of the test bodies and are gone by now, before the device closes. The tone
    // is a member, so its reference is dropped only after this body has run.
    ~AudioVoiceTest() override { engine::CloseSharedAudioDevice(); }

    // Loudness of the next `seconds` of the mix, after letting gain changes settle.
    float MixRms(double seconds = 0.05) {
        device.Render(512);
        return engine::Rms(device.Render(static_cast<int>(seconds * kRate)));
    }

    // Opened by the member initialiser, so the device is ready when the constructor body sets the
    // pose and loads the clip.
    AudioDevice& device = engine::OpenSharedAudioDevice(engine::AudioOutput::Loopback);
    std::shared_ptr<const engine::AudioClip> tone;
};

TEST_F(AudioVoiceTest, ClipPlaysAndTheMixFallsSilentOnceItEnds) {
    ASSERT_FALSE(device.isSilent());
    ASSERT_TRUE(tone);
    EXPECT_NEAR(tone->seconds(), 0.25, 1e-3);
    AudioVoice voice(device);
    voice.setClip(tone);
    // Giving a voice a clip must not start it.
    EXPECT_EQ(MixRms(), 0.0f);
    voice.Play();
    EXPECT_TRUE(voice.isPlaying());
    EXPECT_GT(MixRms(), 0.05f);
    // Together with the 0.05 s and more already rendered, this takes playback well past the clip's
    // 0.25 s.
    device.Advance(0.25);
    EXPECT_FALSE(voice.isPlaying());
    EXPECT_EQ(MixRms(), 0.0f);
}

TEST_F(AudioVoiceTest, LoopingVoiceKeepsPlayingUntilStopped) {
    AudioVoice voice(device);
    voice.setClip(tone);
    voice.setLoop(true);
    voice.Play();
    // Four times the clip's length, so the voice can still be playing only if it has looped.
    device.Advance(1.0);
    EXPECT_TRUE(voice.isPlaying());
    EXPECT_GT(MixRms(), 0.05f);
    voice.Stop();
    EXPECT_FALSE(voice.isPlaying());
    EXPECT_EQ(MixRms(), 0.0f);
}

TEST_F(AudioVoiceTest, SwitchedOffListenerHearsNothingWhileVoicesRunOn) {
    AudioVoice voice(device);
    voice.setClip(tone);
    voice.setLoop(true);
    voice.Play();
    const float heard = MixRms();
    device.setListenerEnabled(false);
    EXPECT_EQ(MixRms(), 0.0f);
    // Silence comes from the listener alone; the voice keeps its playing state, so nothing has to
    // be restarted when hearing is switched back on.
    EXPECT_TRUE(voice.isPlaying());
    device.setListenerEnabled(true);
    EXPECT_NEAR(MixRms(), heard, heard * 0.05f);
}

// Level relative to the same voice at volume 1, blend 0, at the listener.
struct LevelCase {
    const char* what;
    float volume;
    float blend;
    glm::vec3 position;
    float expectedRatio;
};

void PrintTo(const LevelCase& c, std::ostream* os) {
    *os << c.what;
}

class VoiceLevelTest : public AudioVoiceTest, public ::testing::WithParamInterface<LevelCase> {};

TEST_P(VoiceLevelTest, RmsFollowsVolumeBlendAndDistance) {
    const LevelCase& c = GetParam();
    AudioVoice voice(device);
    voice.setClip(tone);
    voice.setLoop(true);
    voice.setDistanceRange(1.0f, 50.0f);
    voice.Play();
    // Has to be read before the setters below, while the voice still has volume 1 and blend 0.
    const float reference = MixRms();
    ASSERT_GT(reference, 0.05f);
    voice.setVolume(c.volume);
    voice.setSpatialBlend(c.blend);
    voice.setPosition(c.position);
    EXPECT_NEAR(MixRms() / reference, c.expectedRatio, 0.05f) << c.what;
}

// With a range of 1 to 50 the placed part of the level falls as 1 / distance, and the distance is
// held within the range. At 2 that gives 0.5; at 0.5 it counts as 1 and only the volume matters;
// at 100 it counts as 50, giving 0.02. Blend mixes the two parts: at 1000 with blend 0.5 the
// result is 0.5 * 1 + 0.5 * 0.02 = 0.51.
INSTANTIATE_TEST_SUITE_P(
    Cases, VoiceLevelTest,
    ::testing::Values(LevelCase{"half volume, 2D", 0.5f, 0.0f, {0, 0, 0}, 0.5f},
                      LevelCase{"half volume, 3D within min distance", 0.5f, 1.0f, {0, 0, 0.5f}, 0.5f},
                      LevelCase{"2D ignores distance", 1.0f, 0.0f, {0, 0, 20}, 1.0f},
                      LevelCase{"3D at twice min distance", 1.0f, 1.0f, {0, 0, 2}, 0.5f},
                      LevelCase{
                          "3D beyond max distance stops falling", 1.0f, 1.0f, {0, 0, 100}, 1.0f / 50.0f},
                      LevelCase{"half-blend far away keeps its 2D half", 1.0f, 0.5f, {0, 0, 1000}, 0.51f}));

TEST_F(AudioVoiceTest, PlacedVoiceIsPannedTowardsItsSide) {
    AudioVoice voice(device);
    voice.setClip(tone);
    voice.setLoop(true);
    voice.setSpatialBlend(1.0f);
    voice.setPosition({3, 0, 0});  // +X: the right of a listener facing +Z in the left-handed world
    voice.Play();
    device.Render(512);
    // The render before this one is thrown away so that the panning has settled by the time it is
    // measured.
    const std::vector<float> mix = device.Render(2048);
    float left = 0, right = 0;
    for (size_t i = 0; i + 1 < mix.size(); i += 2) {
        left += mix[i] * mix[i];
        right += mix[i + 1] * mix[i + 1];
    }
    EXPECT_GT(right, 4.0f * left);
}

TEST_F(AudioVoiceTest, ClipsAreCachedAndAMissingFileIsReportedOnce) {
    // The fixture already loaded this path, so an equal pointer shows that the cached clip was
    // returned, even though the file was just written again.
    EXPECT_EQ(device.LoadClip(testing_audio::WriteTone("tone", 0.25)), tone);
    engine::LogCapture log;
    EXPECT_EQ(device.LoadClip("/no/such/sound.wav"), nullptr);
    EXPECT_EQ(device.LoadClip("/no/such/sound.wav"), nullptr);
    // The failed lookup has to be remembered as well, or the second call would log again.
    EXPECT_EQ(log.messages().size(), 1u);
    EXPECT_TRUE(log.contains("/no/such/sound.wav"));

    AudioVoice voice(device);
    // A voice without a clip accepts Play() and simply stays stopped.
    voice.setClip(nullptr);
    voice.Play();
    EXPECT_FALSE(voice.isPlaying());
}

}  // namespace
