// Captions on the real player: a sound with a caption near and out of sight gives one line in the
// chosen language with its direction; in sight, too far, or with captions off it gives none. The
// track keeps three lines at most and lets each go after its seconds.
#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/resources/AssetsRoot.h"
#include "engine/resources/Instantiate.h"
#include "game/player/Captions.h"
#include "game/text/TextTables.h"
#include "tests/comfort/ComfortFixture.h"
#include "tests/game_play/GameWorld.h"

namespace {

using game::CaptionTrack;
using game::Comfort;

class CaptionsTest : public test::GameWorld, protected test::ComfortFixture {
protected:
    CaptionsTest() {
        engine::SetAssetsRoot(HM_TEST_ASSETS_DIR);
        Floor();
        Player();  // at the origin, looking along +Z
        Frames(30);
    }
    ~CaptionsTest() override {
        game::VariblesGlobal::SelectLanguage.clear();
        Tables();
    }
    static void Tables() {
        game::VariblesGlobalTextConst::_InitializationVariblesGlobal = false;
        game::VariblesGlobalTextConst::_Initialization();
    }
    // An enemy's footstep as its template would carry it.
    void Footstep(glm::vec3 at) {
        engine::GameObject& sound = scene().CreateObject("Step");
        sound.transform().setPosition(at);
        sound.AddComponent<engine::AudioSource>().spatialBlend = 1.0f;
        auto& caption = sound.AddComponent<game::Caption>();
        caption._Directional = true;
        caption._OutOfSightOnly = true;
        Frames(1);
    }
    std::vector<std::string> Shown() {
        CaptionTrack* track = CaptionTrack::instance.get();
        return track ? track->lines() : std::vector<std::string>{};
    }
    void ClearTrack() {
        if (CaptionTrack* track = CaptionTrack::instance.get()) scene().Destroy(track->gameObject());
        Frames(1);
    }
};

TEST_F(CaptionsTest, FootstepsNearAndOutOfSightGiveOneLineWithTheirDirection) {
    struct Case {
        const char* name;
        const char* language;
        glm::vec3 at;
        bool wallBetween;
        bool captionsOn;
        std::vector<std::string> shown;
    };
    const Case cases[] = {
        {"behind", "Russian", {0, 1, -5}, false, true, {"[Шаги сзади]"}},
        {"left", "Russian", {-5, 1, 0.5f}, false, true, {"[Шаги слева]"}},
        {"right, in French", "French", {5, 1, 0.5f}, false, true, {"[Pas, à droite]"}},
        {"ahead but behind a wall", "Arabic", {0, 1, 6}, true, true, {"[خطوات، أمامك]"}},
        {"ahead in plain sight", "Russian", {0, 1, 6}, false, true, {}},
        {"behind, too far", "Russian", {0, 1, -30}, false, true, {}},
        {"behind, captions off", "Russian", {0, 1, -5}, false, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        game::VariblesGlobal::SelectLanguage = c.language;
        Tables();
        game::ComfortSettings s;
        s.captions = c.captionsOn;
        Comfort::Change(s);
        engine::GameObject* wall = c.wallBetween ? &Box("Wall", {0, 1, 3}, {4, 3, 0.3f}) : nullptr;
        Frames(2);
        Footstep(c.at);
        EXPECT_EQ(Shown(), c.shown);
        if (wall) scene().Destroy(*wall);
        ClearTrack();
    }
}

// What the sounds and things that carry a caption say when they come into play near the player.
TEST_F(CaptionsTest, TheTransformersPowerAndAFallingEnemySayWhatTheyAre) {
    game::VariblesGlobal::SelectLanguage = "German";
    Tables();
    struct Case {
        const char* path;
        glm::vec3 at;
        std::string shown;
    };
    const Case cases[] = {
        {"E/Sounds/electro-full", {3, 1, 3}, "[Der Strom springt an]"},
        {"_CronePrime/BotEnemyZombieCroneRagDoll", {0, 0, -6}, game::VariblesGlobalTextConst::Row(171)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        ASSERT_NE(engine::Instantiate(c.path, c.at, glm::quat(1, 0, 0, 0)), nullptr);
        Frames(2);
        EXPECT_EQ(Shown(), std::vector<std::string>{c.shown});
        ClearTrack();
    }
    EXPECT_NE(game::VariblesGlobalTextConst::Row(171), "-");
}

TEST_F(CaptionsTest, TheTrackHoldsThreeLinesRenewsARepeatAndLetsEachGo) {
    CaptionTrack::Show("one");
    Frames(1);
    CaptionTrack::Show("two");
    CaptionTrack::Show("three");
    CaptionTrack::Show("four");
    EXPECT_EQ(Shown(), (std::vector<std::string>{"two", "three", "four"}));
    Frames(60);  // a second on, "two" is heard again: it moves to the bottom with a fresh time
    CaptionTrack::Show("two");
    EXPECT_EQ(Shown(), (std::vector<std::string>{"three", "four", "two"}));
    Frames(static_cast<int>((CaptionTrack::kSeconds - 0.5) * 60));
    EXPECT_EQ(Shown(), (std::vector<std::string>{"two"}));
    Frames(60);
    EXPECT_TRUE(Shown().empty());
}

}  // namespace
