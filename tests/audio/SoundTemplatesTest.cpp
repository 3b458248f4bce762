/*
 * Instantiates the listed sound templates by path in a scene with a listener and follows each one
 * through its clip. A template must bring an AudioSource whose clip loads and can be heard. After
 * the clip's length has passed, a looping sound must still be playing, while a one-shot must have
 * removed its own object.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/MixLevel.h"
#include "engine/resources/Instantiate.h"
#include "engine/resources/ResourceStore.h"
#include "tests/audio/AudioSceneFixture.h"

namespace {

// Every sound template the game instantiates by path, with the built clip it plays.
struct SoundTemplate {
    std::string path;
    bool loops;  // stays until its owner removes it, instead of going after one play
};

// Paths are put together from short names, so the first step sound becomes
// "E/Sounds/Steps/Concrete/step0". A new template has to be added here to be tested, with the flag
// that says which ending is expected.
std::vector<SoundTemplate> SoundTemplates() {
    std::vector<SoundTemplate> all;
    for (const char* name :
         {"Action",    "Item",         "itemtobackpack", "drink",        "craft",       "picklock",
          "Door",      "DoorClosed",   "BoxCrash",       "BoxOpen",      "wallBreak",   "Earth",
          "MetalOpen", "electro-full", "electro-short",  "Door2",        "BoutleCrash", "Explosion",
          "Success10", "UI/click",     "Scare/Sting0",   "Scare/Sting1", "Scare/Sting2"})
        all.push_back({std::string("E/Sounds/") + name, false});
    for (const char* surface : {"Concrete", "Ground"})
        for (int i = 0; i < 6; ++i)
            all.push_back({"E/Sounds/Steps/" + std::string(surface) + "/step" + std::to_string(i), false});
    for (const char* name : {"FireplaceLoop", "Ambience/HouseDrone", "Ambience/NightWind"})
        all.push_back({std::string("E/Sounds/") + name, true});
    return all;
}

void PrintTo(const SoundTemplate& t, std::ostream* os) {
    *os << t.path;
}

class SoundTemplateTest : public testing_audio::AudioSceneTest,
                          public ::testing::WithParamInterface<SoundTemplate> {};

TEST_P(SoundTemplateTest, PlaysItsClipAndOneShotsRemoveThemselves) {
    scene.CreateObject("Ears").AddComponent<engine::AudioListener>();
    engine::GameObject* sound = engine::Instantiate(GetParam().path);
    ASSERT_TRUE(sound) << "no template " << GetParam().path;
    // Tells later whether the object still exists; the raw pointers don't change when it is
    // destroyed.
    engine::Ref<engine::GameObject> object(sound);
    auto* source = sound->GetComponent<engine::AudioSource>();
    ASSERT_TRUE(source);
    Frame();
    ASSERT_GT(source->clipSeconds(), 0.0) << "clip not built: " << source->clip;
    EXPECT_TRUE(source->isPlaying());
    EXPECT_GT(engine::Rms(Mix()), 0.0f);
    // Copied while the source is sure to exist. After RunFor() a one-shot's source is gone with
    // its object, so only the looping branch may use the pointer again. The extra 0.1 s leaves
    // frames for the removal.
    const double clip = source->clipSeconds();
    RunFor(clip + 0.1);
    if (GetParam().loops) {
        ASSERT_TRUE(object);
        EXPECT_TRUE(source->isPlaying());
    } else {
        EXPECT_FALSE(object);
    }
}

INSTANTIATE_TEST_SUITE_P(Shipped, SoundTemplateTest, ::testing::ValuesIn(SoundTemplates()),
                         [](const auto& info) {
                             // GoogleTest accepts only letters, digits and underscores in a case
                             // name, so "E/Sounds/UI/click" becomes "UI_click". Two paths that
                             // differ only in punctuation would collide.
                             std::string id = info.param.path.substr(std::string("E/Sounds/").size());
                             for (char& c : id)
                                 if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                             return id;
                         });

}  // namespace
