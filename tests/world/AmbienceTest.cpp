// Ambience zones: which sound plays and which fade out as the player crosses them.
#include <map>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/scene/Scene.h"
#include "game/world/props/AmbienceSound.h"
#include "game/world/props/SoundFades.h"
#include "tests/world/WorldFixture.h"

namespace {

using game::AmbienceSound;

class Ambience : public test::WorldFixture {
protected:
    Ambience() { Build(); }
    // The zones, and `settle` seconds for the start zone's sound to rise (to 0.5 in 10 s).
    void Build(double settle = 10.0) {
        engine.NewEmptyScene("Test");
        LevelServices();
        Floor();
        // Three zones in a row along x, and a silent one.
        AddZone("House", {0, 1, 0}, "E/Sounds/Ambience/HouseDrone", 0.5f, true);
        AddZone("Yard", {10, 1, 0}, "E/Sounds/Ambience/NightWind", 0.4f, false);
        AddZone("Cellar", {20, 1, 0}, "", 0.0f, false);
        AddZone("Porch", {30, 1, 0}, "E/Sounds/Ambience/HouseDrone", 0.5f, false);
        visitor = &Visitor({0, 1, 5});
        Frames(2);
        RunUntil(engine::Time::time(), settle);
    }
    void AddZone(const std::string& name, glm::vec3 at, const std::string& path, float volume, bool start) {
        auto& zone = Zone(name, at).AddComponent<AmbienceSound>();
        zone._path = path;
        zone._MaxVolume = volume;
        zone._StartSound = start;
        zones[name] = &zone;
    }
    void Enter(const std::string& name) {
        const glm::vec3 at = zones[name]->transform().position();
        visitor->transform().setPosition(at);
        Frames(3);
        visitor->transform().setPosition(at + glm::vec3(0, 0, 5));  // and out again, to no zone
        RunUntil(engine::Time::time(), 0.5);
    }
    // Ambience objects alive, by name, each with whether it is fading out.
    std::vector<std::pair<std::string, bool>> Sounds() {
        std::vector<std::pair<std::string, bool>> out;
        for (engine::GameObject* root : scene().rootObjects()) {
            if (root->destroyRequested() || !root->GetComponent<engine::AudioSource>()) continue;
            out.emplace_back(root->name(), root->GetComponent<game::SoftMute>() != nullptr);
        }
        return out;
    }
    std::string Playing() {
        engine::AudioSource* s = AmbienceSound::_currentAmbienceSound.get();
        return s ? s->gameObject().name() : "";
    }
    std::map<std::string, AmbienceSound*> zones;
    engine::GameObject* visitor = nullptr;
};

struct Crossing {
    const char* name;
    std::vector<std::string> zones;  // entered in this order
    std::string playing;             // template name of the sound now current, "" for silence
    std::vector<std::pair<std::string, bool>> sounds;  // every ambience object: name, fading out
};

TEST_F(Ambience, ZoneCrossingsCrossFade) {
    // The start zone's sound has risen to full before the walk. A sound that only began to
    // rise when it is faded again is gone within a few frames: it had next to no volume.
    const std::vector<Crossing> cases = {
        {"the start zone plays from the start", {}, "HouseDrone", {{"HouseDrone", false}}},
        {"in and out of the playing zone does not restart it",
         {"House", "House"},
         "HouseDrone",
         {{"HouseDrone", false}}},
        {"into another zone: the old fades, the new rises",
         {"Yard"},
         "NightWind",
         {{"HouseDrone", true}, {"NightWind", false}}},
        {"a silent zone fades everything", {"Yard", "Cellar"}, "", {{"HouseDrone", true}}},
        {"back and forth: the first still fading, only the last rising",
         {"Yard", "House", "Yard"},
         "NightWind",
         {{"HouseDrone", true}, {"NightWind", false}}},
        {"another zone with the same sound as the playing one does not restart it",
         {"Porch"},
         "HouseDrone",
         {{"HouseDrone", false}}},
    };
    for (const Crossing& c : cases) {
        SCOPED_TRACE(c.name);
        Build();
        for (const std::string& zone : c.zones) Enter(zone);
        EXPECT_EQ(Playing(), c.playing);
        EXPECT_EQ(Sounds(), c.sounds);
    }
}

TEST_F(Ambience, FadesRunAtTheirRatesAndTheFadedSoundGoes) {
    Build(0.0);
    engine::AudioSource* house = AmbienceSound::_currentAmbienceSound.get();
    ASSERT_NE(house, nullptr);
    const engine::Ref<engine::GameObject> houseObject(house->gameObject());
    RunUntil(engine::Time::time(), 4.0);
    EXPECT_NEAR(house->volume, 0.2f, 0.01f);  // 0.05 a second up
    RunUntil(engine::Time::time(), 8.0);
    EXPECT_FLOAT_EQ(house->volume, 0.5f);  // stopped at its zone's volume
    EXPECT_EQ(house->gameObject().GetComponent<game::SoftTurnOnSound>(), nullptr);

    const double left = engine::Time::time();
    Enter("Yard");
    RunUntil(left, 3.0);
    EXPECT_NEAR(house->volume, 0.2f, 0.02f);  // 0.1 a second down
    RunUntil(left, 5.2);
    EXPECT_FALSE(houseObject) << "a sound faded to nothing removes itself";
}

TEST_F(Ambience, ASoundStillRisingFadesOutAtTheFullRate) {
    Build(6.0);  // risen to 0.3 of its 0.5
    ASSERT_TRUE(AmbienceSound::_currentAmbienceSound);
    const engine::Ref<engine::GameObject> house(AmbienceSound::_currentAmbienceSound->gameObject());
    Enter("Yard");
    ASSERT_TRUE(house);
    const float from = house->GetComponent<engine::AudioSource>()->volume;
    const double t0 = engine::Time::time();
    RunUntil(t0, 1.0);
    ASSERT_TRUE(house);
    EXPECT_NEAR(house->GetComponent<engine::AudioSource>()->volume, from - 0.1f, 0.01f);
}

TEST_F(Ambience, ADestroyedZoneFadesItsSoundOutInsteadOfLeavingItPlaying) {
    engine::Ref<engine::AudioSource> house = AmbienceSound::_currentAmbienceSound;
    ASSERT_TRUE(house);
    scene().Destroy(zones["House"]->gameObject());
    Frames(1);
    EXPECT_EQ(AmbienceSound::_currentPath, "");
    EXPECT_FALSE(AmbienceSound::_currentAmbienceSound);
    ASSERT_TRUE(house);
    EXPECT_NE(house->gameObject().GetComponent<game::SoftMute>(), nullptr);
    RunUntil(engine::Time::time(), 6.0);
    EXPECT_FALSE(house);

    Enter("Yard");  // the ambience starts again from silence, alone
    EXPECT_EQ(Sounds(), (std::vector<std::pair<std::string, bool>>{{"NightWind", false}}));
}

TEST_F(Ambience, OfTwoStartZonesTheLaterFadesOutTheEarlier) {
    engine.NewEmptyScene("Test");
    LevelServices();
    AddZone("A", {0, 1, 0}, "E/Sounds/Ambience/HouseDrone", 0.5f, true);
    AddZone("B", {10, 1, 0}, "E/Sounds/Ambience/NightWind", 0.4f, true);
    Frames(2);
    // The earlier one was muted before it had risen at all, so it is already gone.
    EXPECT_EQ(Playing(), "NightWind");
    EXPECT_EQ(Sounds(), (std::vector<std::pair<std::string, bool>>{{"NightWind", false}}));
}

}  // namespace
