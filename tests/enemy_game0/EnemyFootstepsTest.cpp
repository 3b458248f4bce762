// An enemy's footsteps on Game0, with the real Crone walking its real agent through the hall and the
// real player listening: steps sound at its feet as it walks, not while it stands or treads on the
// spot; a walk within range that the player cannot see gives one caption, in the chosen language,
// naming where it is; seen, too far, with captions off or while the player is caught it gives none.
// The steps leave the enemies' play as it was.
#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/CharacterController.h"
#include "engine/scene/Scene.h"
#include "engine/time/Random.h"
#include "game/core/VariblesGlobal.h"
#include "game/enemy/BotController.h"
#include "game/enemy/BotFootsteps.h"
#include "game/player/Captions.h"
#include "game/player/FPSController.h"
#include "game/text/TextTables.h"
#include "tests/comfort/ComfortFixture.h"
#include "tests/level/LevelWorld.h"

namespace test {
namespace {

constexpr float kFrame = 1.0f / 30.0f;

// Where the Crone walks: down the middle of the hall towards the front door.
const glm::vec3 kWalkFrom{0.0f, 0.3f, 2.0f};
const glm::vec3 kWalkTo{0.0f, 0.3f, -3.0f};

// The enemies' step sounds in a scene, each told once however many frames it plays for.
class StepSounds {
public:
    explicit StepSounds(engine::Scene& scene) : scene_(scene) { New(); }
    std::vector<engine::GameObject*> New() {
        std::vector<engine::GameObject*> fresh;
        for (engine::AudioSource* sound : scene_.FindObjectsOfType<engine::AudioSource>()) {
            engine::GameObject& object = sound->gameObject();
            const std::string& name = object.name();
            if (name.rfind("CroneStep", 0) != 0 && name.rfind("ElderStep", 0) != 0) continue;
            // A destroyed sound's reference reads as none, so a new object at its address is new.
            if (std::any_of(seen_.begin(), seen_.end(), [&](const auto& r) { return r.get() == &object; }))
                continue;
            seen_.emplace_back(object);
            fresh.push_back(&object);
        }
        return fresh;
    }

private:
    engine::Scene& scene_;
    std::vector<engine::Ref<engine::GameObject>> seen_;
};

class EnemyFootsteps : public LevelWorld, protected ComfortFixture {
protected:
    EnemyFootsteps() {
        StartPlay();
        // The Elder patrols elsewhere; its steps are not this test's.
        Enemy("Elder").gameObject().SetActive(false);
    }
    ~EnemyFootsteps() override {
        game::VariblesGlobal::SelectLanguage.clear();
        Language("");
    }

    game::BotController& Enemy(const std::string& name) {
        for (game::BotController* bot : scene().FindObjectsOfType<game::BotController>(true))
            if (bot->_Name == name) return *bot;
        ADD_FAILURE() << "no enemy " << name;
        return *scene().FindObjectsOfType<game::BotController>(true).front();
    }
    static void Language(const std::string& language) {
        game::VariblesGlobal::SelectLanguage = language;
        game::VariblesGlobalTextConst::_InitializationVariblesGlobal = false;
        game::VariblesGlobalTextConst::_Initialization();
    }
    static void Captions(bool on) {
        game::ComfortSettings s = game::Comfort::current();
        s.captions = on;
        game::Comfort::Change(s);
    }
    // The player's feet at `feet`, looking level towards `yawDegrees` (0 is +Z, 90 is +X).
    void PlacePlayer(glm::vec3 feet, float yawDegrees) {
        game::FPSController& player = *game::FPSController::instance.get();
        auto* controller = player.gameObject().GetComponent<engine::CharacterController>();
        controller->setEnabled(false);
        player.transform().setPosition(feet + glm::vec3(0, 0.8f, 0));
        player.transform().setRotation(glm::angleAxis(glm::radians(yawDegrees), glm::vec3(0, 1, 0)));
        player.bodyRotationX = yawDegrees;
        controller->setEnabled(true);
    }
    // Sends the Crone from `from` to `to` as a waypoint of its patrol would.
    void Walk(game::BotController& bot, glm::vec3 from, glm::vec3 to) {
        bot.TeleportTo(from);
        bot._GoTo = to;
        bot._State = 1;
        bot._timerState1 = 2.0f;
        bot.gameObject().GetComponent<engine::NavMeshAgent>()->SetDestination(to);
    }
    void ClearCaptions() {
        if (game::CaptionTrack* track = game::CaptionTrack::instance.get())
            scene().Destroy(track->gameObject());
        engine.Frame(kFrame);
    }

    // What `seconds` of play sounded and showed: each step sound once, and every caption line.
    struct Heard {
        std::vector<glm::vec3> steps;
        std::set<std::string> captions;
    };
    Heard Listen(float seconds, const game::BotController& walker) {
        Heard heard;
        StepSounds steps(scene());  // steps still sounding from before are not this listen's
        for (int frame = 0; frame < static_cast<int>(seconds / kFrame); ++frame) {
            engine.Frame(kFrame);
            for (engine::GameObject* step : steps.New())
                heard.steps.push_back(step->transform().position() - walker.transform().position());
            if (game::CaptionTrack* track = game::CaptionTrack::instance.get())
                for (const std::string& line : track->lines()) heard.captions.insert(line);
        }
        return heard;
    }
};

TEST_F(EnemyFootsteps, StepsSoundAtTheFeetWhileTheEnemyWalksAndNotWhileItStandsOrWalksOnTheSpot) {
    game::BotController& crone = Enemy("Crone");
    PlacePlayer({0, 0.3f, -6.2f}, 180);
    Walk(crone, kWalkFrom, kWalkTo);
    const Heard walking = Listen(2.0f, crone);
    // Some 5 m in two seconds: a step every stride, not one sound for the whole walk.
    EXPECT_GE(walking.steps.size(), 4u);
    for (const glm::vec3& offset : walking.steps) {
        EXPECT_LT(glm::length(glm::vec2(offset.x, offset.z)), 0.6f) << "a step away from the enemy";
        EXPECT_LT(offset.y, 0.15f) << "a step above its feet";
    }
    // Standing: the patrol's half-second wait, held by pausing it at its point.
    crone.TeleportTo(kWalkTo);
    crone._State = 4;
    crone._timerState4 = 10.0f;
    Listen(0.5f, crone);
    EXPECT_TRUE(Listen(2.0f, crone).steps.empty()) << "steps while standing";
    // Held where it is while it means to walk (as against a closed door): the walk plays on the spot.
    auto* agent = crone.gameObject().GetComponent<engine::NavMeshAgent>();
    agent->setSpeed(0.0f);
    Walk(crone, kWalkFrom, kWalkTo);
    Listen(0.5f, crone);
    ASSERT_EQ(crone.animator->currentState(), "walk");
    EXPECT_LE(Listen(2.0f, crone).steps.size(), 1u) << "steps while walking on the spot";
}

TEST_F(EnemyFootsteps, AWalkOutOfSightGivesOneCaptionWithItsDirection) {
    struct Case {
        const char* name;
        const char* language;
        glm::vec3 feet;
        float yaw;
        bool captionsOn;
        bool caught;  // the kill cutscene plays
        std::set<std::string> shown;
        bool stepsSound;
    };
    const Case cases[] = {
        {"behind", "English", {0, 0.3f, -6.2f}, 180, true, false, {"[Footsteps, behind]"}, true},
        {"to the left", "Russian", {0, 0.3f, -6.2f}, 90, true, false, {"[Шаги слева]"}, true},
        {"to the right", "English", {0, 0.3f, -6.2f}, -90, true, false, {"[Footsteps, right]"}, true},
        {"ahead through the study wall",
         "Russian",
         {5.5f, 0.3f, -2.0f},
         -90,
         true,
         false,
         {"[Шаги впереди]"},
         true},
        {"ahead in plain sight", "English", {0, 0.3f, -6.2f}, 0, true, false, {}, true},
        {"behind, captions off", "English", {0, 0.3f, -6.2f}, 180, false, false, {}, true},
        {"behind, while caught", "English", {0, 0.3f, -6.2f}, 180, true, true, {}, true},
        {"out on the drive, too far", "Russian", {0, 0.0f, -20.0f}, 180, true, false, {}, false},
    };
    game::BotController& crone = Enemy("Crone");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Language(c.language);
        Captions(c.captionsOn);
        PlacePlayer(c.feet, c.yaw);
        game::FPSController::instance->PlayerState = c.caught ? "dead" : "norm";
        crone.TeleportTo(kWalkFrom);
        engine.Frame(kFrame);
        ClearCaptions();
        Walk(crone, kWalkFrom, kWalkTo);
        const Heard heard = Listen(2.0f, crone);
        EXPECT_EQ(heard.captions, c.shown);
        EXPECT_EQ(!heard.steps.empty(), c.stepsSound);
    }
}

// Two one-minute plays of one seed, one of them with the enemies' steps silenced as they arrive:
// the enemies end where they ended, and the game's chance is drawn the same.
TEST(EnemyFootstepsOnPlay, TheEnemiesPlayTheSameWithOrWithoutTheirSteps) {
    struct Outcome {
        std::vector<glm::vec3> enemies;
        std::uint64_t chance = 0;
        int steps = 0;
    };
    auto play = [](bool withSteps) {
        struct World : LevelWorld {
            void TestBody() override {}
        } world;
        engine::Random::Seed(11);
        world.StartPlay();
        // Without a sound to play, a step plays nothing.
        if (!withSteps) {
            for (game::BotFootsteps* steps : world.scene().FindObjectsOfType<game::BotFootsteps>(true))
                steps->_Sound.clear();
        }
        Outcome outcome;
        StepSounds steps(world.scene());
        for (int frame = 0; frame < 60 * 30; ++frame) {
            world.engine.Frame(kFrame);
            outcome.steps += static_cast<int>(steps.New().size());
        }
        for (game::BotController* bot : world.scene().FindObjectsOfType<game::BotController>(true))
            outcome.enemies.push_back(bot->transform().position());
        outcome.chance = engine::Random::State();
        return outcome;
    };
    const Outcome with = play(true);
    const Outcome without = play(false);
    EXPECT_GT(with.steps, 0) << "no step sounded in a minute of patrol";
    EXPECT_EQ(without.steps, 0);
    ASSERT_EQ(with.enemies.size(), without.enemies.size());
    for (std::size_t i = 0; i < with.enemies.size(); ++i)
        EXPECT_LT(glm::distance(with.enemies[i], without.enemies[i]), 1e-4f) << "enemy " << i;
    EXPECT_EQ(with.chance, without.chance);
}

}  // namespace
}  // namespace test
