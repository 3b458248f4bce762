/*
 * Checks AudioSource, AudioListener and OneShot by what reaches the loopback mix of a playing
 * scene. A test sets fields or switches objects, calls Frame() so that the scene's late update can
 * pass the change on, then renders and measures the sound. Reading the mix before that frame would
 * measure the old state. All of them play one generated quarter-second tone, found by name through
 * a temporarily redirected assets folder.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/MixLevel.h"
#include "engine/audio/OneShot.h"
#include "engine/log/Log.h"
#include "engine/resources/AssetsRoot.h"
#include "engine/scene/Transform.h"
#include "tests/audio/AudioSceneFixture.h"
#include "tests/audio/ToneFile.h"

namespace {

using engine::AudioListener;
using engine::AudioSource;

class AudioSourceTest : public testing_audio::AudioSceneTest {
protected:
    AudioSourceTest() {
        // Clips named in data are looked up below the generated-assets folder.
        const auto tone = testing_audio::WriteTone("tone", 0.25);
        // The assets root outlives a single test, so the old value is kept here and put back by
        // the destructor. The new root is the tone's folder, which is what lets Sound() name the
        // clip just "tone.wav".
        savedRoot_ = engine::GeneratedAssetsRoot();
        engine::SetGeneratedAssetsRoot(tone.parent_path());
    }
    ~AudioSourceTest() override { engine::SetGeneratedAssetsRoot(savedRoot_); }

    AudioListener& Ears(glm::vec3 eulerDegrees = {0, 0, 0}) {
        auto& object = scene.CreateObject("Ears");
        object.transform().setEulerAngles(eulerDegrees);
        return object.AddComponent<AudioListener>();
    }
    // With the default blend of 0 the object's position plays no part in the level; the side tests
    // pass 1 to have the sound placed in space.
    AudioSource& Sound(bool loop, float blend = 0.0f) {
        auto& source = scene.CreateObject("Sound").AddComponent<AudioSource>();
        source.clip = "tone.wav";
        source.loop = loop;
        source.spatialBlend = blend;
        return source;
    }
    // Renders a fresh 0.05 s on each call, so two calls measure successive stretches of sound, not
    // the same one.
    float Heard() { return engine::Rms(Mix()); }

private:
    std::filesystem::path savedRoot_;
};

TEST_F(AudioSourceTest, SceneIsHeardOnlyThroughAnEnabledListener) {
    Sound(true);
    Frame();
    EXPECT_EQ(Heard(), 0.0f) << "no listener";
    AudioListener& ears = Ears();
    Frame();
    const float heard = Heard();
    EXPECT_GT(heard, 0.05f);
    ears.setEnabled(false);
    Frame();
    EXPECT_EQ(Heard(), 0.0f) << "listener switched off";
    ears.setEnabled(true);
    Frame();
    // The second reading comes from a later stretch of the looping tone, so it is compared within
    // 5% and not for equality.
    EXPECT_NEAR(Heard(), heard, heard * 0.05f);
}

TEST_F(AudioSourceTest, VolumeFieldTakesEffectOnTheNextFrame) {
    Ears();
    AudioSource& source = Sound(true);
    Frame();
    const float full = Heard();
    source.volume = 0.5f;
    Frame();
    Mix(0.01);  // let OpenAL's gain ramp finish
    EXPECT_NEAR(Heard() / full, 0.5f, 0.05f);
    source.volume = 0.0f;
    Frame();
    Mix(0.01);
    EXPECT_EQ(Heard(), 0.0f);
}

// A placed sound 3 m along +X, moved there after it was created; which ear hears it
// depends on which way the listener faces in the left-handed world.
struct SideCase {
    const char* facing;
    glm::vec3 listenerEuler;
    bool expectRight;
};

void PrintTo(const SideCase& c, std::ostream* os) {
    *os << c.facing;
}

class ListenerSideTest : public AudioSourceTest, public ::testing::WithParamInterface<SideCase> {};

TEST_P(ListenerSideTest, PlacedSoundComesFromItsSide) {
    Ears(GetParam().listenerEuler);
    AudioSource& source = Sound(true, 1.0f);
    source.transform().setPosition({3, 0, 0});
    Frame();
    Mix(0.01);
    const std::vector<float> mix = Mix();
    float left = 0, right = 0;
    // Samples alternate left and right, so even indices belong to the left ear. The sums of
    // squares are energies: a factor of 4 between them means one ear is at least twice as loud in
    // amplitude.
    for (size_t i = 0; i + 1 < mix.size(); i += 2) {
        left += mix[i] * mix[i];
        right += mix[i + 1] * mix[i + 1];
    }
    // Stops on a silent mix, which could say nothing about sides.
    ASSERT_GT(left + right, 0.0f);
    if (GetParam().expectRight)
        EXPECT_GT(right, 4 * left) << GetParam().facing;
    else
        EXPECT_GT(left, 4 * right) << GetParam().facing;
}

// Turning the listener 180 degrees about Y puts +X on its left, so the same sound position must
// change ears.
INSTANTIATE_TEST_SUITE_P(Cases, ListenerSideTest,
                         ::testing::Values(SideCase{"facing +Z", {0, 0, 0}, true},
                                           SideCase{"facing -Z", {0, 180, 0}, false}));

TEST_F(AudioSourceTest, DeactivatedObjectFallsSilentAndPlaysAgainWhenActivated) {
    Ears();
    AudioSource& source = Sound(true);
    Frame();
    EXPECT_GT(Heard(), 0.05f);
    source.gameObject().SetActive(false);
    Frame();
    EXPECT_FALSE(source.isPlaying());
    EXPECT_EQ(Heard(), 0.0f);
    source.gameObject().SetActive(true);
    Frame();
    EXPECT_GT(Heard(), 0.05f);
}

// By frame time, the first Frame() and RunFor(0.2) come to about 0.22 s, just short of the 0.25 s
// clip, and RunFor(0.1) then carries it to about 0.32 s, past the end. The Ref is used because it
// turns false when the object is destroyed, where a plain reference would dangle.
TEST_F(AudioSourceTest, OneShotRemovesItsObjectOnceItsClipHasPlayed) {
    Ears();
    AudioSource& source = Sound(false);
    source.gameObject().AddComponent<engine::OneShot>();
    engine::Ref<engine::GameObject> object(source.gameObject());
    Frame();
    EXPECT_NEAR(source.clipSeconds(), 0.25, 1e-3);
    RunFor(0.2);
    ASSERT_TRUE(object) << "removed before its clip ended";
    EXPECT_GT(Heard(), 0.05f);
    RunFor(0.1);
    EXPECT_FALSE(object);
    EXPECT_EQ(Heard(), 0.0f);
}

TEST_F(AudioSourceTest, OneShotWithAMissingClipGoesAtOnceSayingWhy) {
    // The capture has to exist before Frame(), since the message is expected during that frame. No
    // listener is needed: the test looks at the object and the log, not at the mix.
    engine::LogCapture log;
    AudioSource& source = Sound(false);
    source.clip = "sounds/NoSuchSound.wav";
    source.gameObject().AddComponent<engine::OneShot>();
    engine::Ref<engine::GameObject> object(source.gameObject());
    Frame();
    EXPECT_FALSE(object);
    EXPECT_TRUE(log.contains("NoSuchSound.wav"));
}

}  // namespace
