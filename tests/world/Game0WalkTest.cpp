// The level Game0 as it is played: the real player, made from its template at the end of the
// start cutscene, walks out of the front door into the yard. Its footsteps must turn from
// hard floor to grass, and the house's ambience must give way to the yard's.
#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/scene/ClassRegistry.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"
#include "game/player/DetectTextureForSounds.h"
#include "game/player/FPSController.h"
#include "game/player/ModelsSounds.h"
#include "game/world/props/AmbienceSound.h"
#include "game/world/props/SoundFades.h"
#include "game/world/ritual/CandleRitual.h"
#include "tests/level/LevelWorld.h"
#include "game/main/autoplay/Walker.h"

namespace test {
namespace {

// Listens to the running level every frame: each new step sound, and the ambience objects.
class Ear : public engine::Behaviour {
public:
    struct Step {
        std::string surface;  // "Concrete" or "Ground", from the clip's folder
        std::string floor;    // the floor name the footstep source knew at that moment
        glm::vec3 where;
    };
    std::vector<Step> steps;
    std::set<std::uint64_t> heard;

protected:
    void LateUpdate() override {
        for (engine::GameObject* root : scene().rootObjects()) {
            if (root->name().rfind("step", 0) != 0 || !heard.insert(root->id()).second) continue;
            const auto* source = root->GetComponent<engine::AudioSource>();
            const std::string clip = source ? source->clip : "";
            const game::FPSController* player = game::FPSController::instance.get();
            const game::ModelsSounds* feet = player ? player->_ModelsSounds.get() : nullptr;
            steps.push_back(
                {clip.find("/Grass/") != std::string::npos || clip.find("/Ground/") != std::string::npos
                     ? "Ground"
                     : "Concrete",
                 feet ? feet->nameTexture.value_or("<none>") : "<no source>", root->transform().position()});
        }
    }
};

// Live ambience objects by name, each with whether it is fading out.
std::vector<std::pair<std::string, bool>> Ambiences(engine::Scene& scene) {
    std::vector<std::pair<std::string, bool>> out;
    for (engine::GameObject* root : scene.rootObjects()) {
        if (root->destroyRequested() || (root->name() != "HouseDrone" && root->name() != "NightWind"))
            continue;
        out.emplace_back(root->name(), root->GetComponent<game::SoftMute>() != nullptr);
    }
    return out;
}

using Game0Walk = LevelWorld;
using game::autoplay::Walker;

TEST_F(Game0Walk, FromTheHouseIntoTheYardStepsTurnToGrassAndTheAmbienceCrossFades) {
    engine::ClassRegistry::Global().Add<Ear>("Ear");
    StartPlay();
    game::FPSController* player = game::FPSController::instance.get();
    ASSERT_NE(player, nullptr);
    ASSERT_TRUE(player->_ModelsSounds) << "the player's template carries its footstep source";
    ASSERT_TRUE(game::DetectTextureForSounds::instance) << "the level made its surface detector";
    Ear& ear = scene().CreateObject("Ear").AddComponent<Ear>();
    EXPECT_EQ(game::AmbienceSound::_currentPath, "E/Sounds/Ambience/HouseDrone")
        << "the player wakes indoors";
    EXPECT_EQ(Ambiences(scene()), (std::vector<std::pair<std::string, bool>>{{"HouseDrone", false}}));

    Clear({"Doors/FrontDoor", "remove"});
    engine.Frame(Walker::kFrame);
    Walker walker(engine, *player);
    walker.Rebake();
    // Wait for the house's drone to rise, as it does while the player looks around.
    for (int i = 0; i < 200; ++i) engine.Frame(Walker::kFrame);
    ASSERT_EQ(walker.WalkTo({0, 0.0f, -17.0f}), "");

    // Steps: hard floor first (hall, porch), then grass, and never back.
    ASSERT_GE(ear.steps.size(), 6u);
    std::string heard;
    for (const Ear::Step& s : ear.steps) {
        heard += s.surface == "Ground" ? 'G' : 'C';
        std::printf("[walk] step at z %.1f: %s (floor %s)\n", s.where.z, s.surface.c_str(), s.floor.c_str());
    }
    EXPECT_EQ(heard.front(), 'C') << heard;
    EXPECT_EQ(heard.back(), 'G') << heard;
    EXPECT_EQ(heard.find("GC"), std::string::npos) << "grass steps go back to concrete: " << heard;
    for (const Ear::Step& s : ear.steps) {
        if (s.surface == "Ground") {
            EXPECT_EQ(s.floor, "Grass");
        }
        if (s.where.z > -7.0f) {
            EXPECT_EQ(s.surface, "Concrete") << "inside the house at z " << s.where.z;
        }
    }
    // Every step sound is made where the player stands.
    for (const Ear::Step& s : ear.steps) EXPECT_LT(s.where.z, -4.0f);

    // Ambience: the yard's wind rising, the house's drone fading out.
    EXPECT_EQ(game::AmbienceSound::_currentPath, "E/Sounds/Ambience/NightWind");
    EXPECT_EQ(Ambiences(scene()),
              (std::vector<std::pair<std::string, bool>>{{"HouseDrone", true}, {"NightWind", false}}));
    engine::AudioSource* wind = game::AmbienceSound::_currentAmbienceSound.get();
    ASSERT_NE(wind, nullptr);
    const float windBefore = wind->volume;
    for (int i = 0; i < 40; ++i) engine.Frame(Walker::kFrame);
    EXPECT_GT(wind->volume, windBefore);
    for (int i = 0; i < 400; ++i) engine.Frame(Walker::kFrame);
    EXPECT_EQ(Ambiences(scene()), (std::vector<std::pair<std::string, bool>>{{"NightWind", false}}))
        << "the drone has faded out and gone";
    EXPECT_FLOAT_EQ(wind->volume, 0.4f);
}

// The candle room with the real player: walking in drops its door behind them, and only with all
// four candles out for long enough does the way back open. The candles are put out by the same
// call the use key makes.
TEST_F(Game0Walk, TheCandleRoomShutsThePlayerInUntilTheCandlesAreOutLongEnough) {
    StartPlay();
    game::FPSController* player = game::FPSController::instance.get();
    ASSERT_NE(player, nullptr);
    for (const std::string& door : plan.ordinaryDoors) Clear({door, "remove"});
    engine.Frame(Walker::kFrame);
    Walker walker(engine, *player);
    walker.Rebake();
    engine::GameObject& door = Object("CandleRoom/CandleDoor");
    const float openY = door.transform().position().y;
    std::vector<game::CronePrimeCandle*> candles;
    for (int i = 0; i < 4; ++i)
        candles.push_back(
            Object("CandleRoom/Candle" + std::to_string(i)).GetComponent<game::CronePrimeCandle>());
    const float floor = 3.5f;
    const glm::vec3 corridor{1.4f, floor, 5.0f}, altar{7.5f, floor, 5.0f};

    ASSERT_EQ(walker.WalkTo(corridor), "");
    for (auto* c : candles) EXPECT_FALSE(c->lit());
    ASSERT_EQ(walker.WalkTo(altar), "");
    EXPECT_NEAR(door.transform().position().y, openY - 1.9f, 1e-3f) << "the door dropped behind the player";
    for (auto* c : candles) EXPECT_TRUE(c->lit());
    const std::string shut = walker.WalkTo(corridor);
    std::printf("[candles] door shut: %s\n", shut.c_str());
    EXPECT_NE(shut, "") << "a closed door holds the player in";

    auto putOutAll = [&] {
        for (auto* c : candles) c->_Action();
        EXPECT_NEAR(door.transform().position().y, openY + 0.1f, 1e-3f) << "four out: 2.0 above closed";
    };
    auto waitRelit = [&] {
        for (int i = 0; i < 200 && !candles[0]->lit(); ++i) engine.Frame(Walker::kFrame);
        EXPECT_NEAR(door.transform().position().y, openY - 1.9f, 1e-3f);
    };
    // First time: dark for one second, too short to cross the room before the door falls.
    waitRelit();
    ASSERT_EQ(walker.WalkTo(altar), "");
    putOutAll();
    const std::string tooLate = walker.WalkTo(corridor);
    std::printf("[candles] first try: %s\n", tooLate.c_str());
    EXPECT_NE(tooLate, "") << "out in one second from the altar";
    // Second time they stay dark 2.2 seconds: enough.
    waitRelit();
    ASSERT_EQ(walker.WalkTo(altar), "");
    putOutAll();
    EXPECT_EQ(walker.WalkTo(corridor), "");
    std::printf("[candles] out of the room at %.1f s\n", engine::Time::time());
}

}  // namespace
}  // namespace test
