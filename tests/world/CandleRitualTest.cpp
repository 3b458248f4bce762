// The candle room: when its door drops, and how high it stands as candles go out and relight.
#include <vector>

#include "engine/scene/Scene.h"
#include "game/world/ritual/CandleRitual.h"
#include "tests/world/WorldFixture.h"

namespace {

using game::CronePrimeCandle;

// Wires the candle room by hand and moves a visitor in and out of its trigger, so tests can
// compare the door with the height its drop left it at. The first entry drops the door and lights
// the candles; from then on, putting out a lit candle lifts the door by 0.5 until that candle
// relights.
class CandleRoom : public test::WorldFixture {
protected:
    CandleRoom() { BuildRoom(); }
    // A fresh scene with the room: trigger, raised door, four unlit candles, a visitor outside.
    void BuildRoom() {
        engine.NewEmptyScene("Test");
        LevelServices();
        // The old pointers lead into the scene just replaced. Clearing them also keeps indexes 0
        // to 3 matched to the new room's candles.
        candles.clear();
        Floor();
        room = &Zone("Candles", {10, 1, 0}).AddComponent<game::Candles>();
        door = &Box("CandleDoor", {8.9f, kOpenHeight, 0}, {0.2f, 2.2f, 1.4f});
        room->_Door = door;
        for (int i = 0; i < 4; ++i) {
            engine::GameObject& holder = Box("Candle", {12, 0.9f, -1.5f + i}, {0.24f, 0.4f, 0.24f});
            engine::GameObject& flame = scene().CreateObject("Flame", &holder.transform());
            auto& candle = holder.AddComponent<CronePrimeCandle>();
            candle._Flame = flame;
            // The link runs both ways: the candle gets its room here, and the room lists the
            // candle below.
            candle.candles = room;
            room->cronePrimeCandles.emplace_back(candle);
            candles.push_back(&candle);
        }
        visitor = &Visitor({0, 1, 0});
        Frames(2);
    }
    void StepIn() {
        visitor->transform().setPosition({10, 1, 0});
        Frames(3);
    }
    void StepOut() {
        visitor->transform().setPosition({0, 1, 0});
        Frames(3);
    }
    // Door height above the place the drop left it.
    float AboveClosed() const {
        // The drop is 1.9, so the closed height is 3.0 - 1.9 = 1.1, and a door at 3.1 reads 2.0.
        return door->transform().position().y - (kOpenHeight - game::Candles::kDoorDrop);
    }

    static constexpr float kOpenHeight = 3.0f;
    game::Candles* room = nullptr;
    engine::GameObject* door = nullptr;
    std::vector<CronePrimeCandle*> candles;
    engine::GameObject* visitor = nullptr;
};

TEST_F(CandleRoom, TheDoorDropsOnceAndTheCandlesLightOnlyThen) {
    for (CronePrimeCandle* c : candles) EXPECT_FALSE(c->lit());
    candles[0]->_Action();  // an unlit candle before the room closed: nothing moves
    EXPECT_FLOAT_EQ(door->transform().position().y, kOpenHeight);
    // Counted beforehand, so the later check measures only what this entry adds.
    const int doorSounds = CountNamed("Door2");
    StepIn();
    EXPECT_EQ(room->_State, 1);
    EXPECT_NEAR(AboveClosed(), 0.0f, 1e-4f);
    for (CronePrimeCandle* c : candles) EXPECT_TRUE(c->lit());
    EXPECT_EQ(CountNamed("Door2"), doorSounds + 1);
    StepOut();
    StepIn();
    EXPECT_NEAR(AboveClosed(), 0.0f, 1e-4f) << "a second entry must not drop the door again";
}

struct PutOut {
    double at;  // seconds after the room closed
    int candle;
};
struct HeightAt {
    double at;
    float aboveClosed;
};
struct CandleCase {
    const char* name;
    // Must be in time order too: the loop walks it once and never goes back.
    std::vector<PutOut> putOuts;
    std::vector<HeightAt> checks;  // in time order
};

TEST_F(CandleRoom, DoorHeightFollowsTheCandlesThatAreOut) {
    const std::vector<CandleCase> cases = {
        {"one candle lifts the door 0.5 for one second", {{0.0, 0}}, {{0.5, 0.5f}, {1.2, 0.0f}}},
        {"four within a second stand 2.0 above closed, 0.1 above the open height, then settle back",
         {{0.0, 0}, {0.1, 1}, {0.2, 2}, {0.3, 3}},
         {{0.15, 1.0f}, {0.5, 2.0f}, {1.05, 1.5f}, {1.5, 0.0f}}},
        {"putting out a candle that is already out does nothing",
         {{0.0, 0}, {0.3, 0}},
         {{0.5, 0.5f}, {1.2, 0.0f}}},
        {"the same candle stays dark 1, 2.2 and 3.4 seconds",
         {{0.0, 0}, {1.5, 0}, {4.0, 0}},
         {{0.9, 0.5f}, {1.1, 0.0f}, {3.6, 0.5f}, {3.8, 0.0f}, {7.3, 0.5f}, {7.5, 0.0f}}},
        {"lifts of candles out at overlapping times add up",
         {{0.0, 0}, {0.8, 1}},
         {{0.5, 0.5f}, {0.9, 1.0f}, {1.1, 0.5f}, {1.9, 0.0f}}},
    };
    for (const CandleCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Dark times grow with use, so every case needs unused candles and a raised door.
        BuildRoom();
        StepIn();
        const double closed = engine::Time::time();
        std::size_t next = 0;
        // The index next lives outside this loop, so no candle is put out twice for one entry.
        for (const HeightAt& check : c.checks) {
            // Put out every candle due before this check, at its time.
            for (; next < c.putOuts.size() && c.putOuts[next].at < check.at; ++next) {
                RunUntil(closed, c.putOuts[next].at);
                candles[static_cast<std::size_t>(c.putOuts[next].candle)]->_Action();
            }
            RunUntil(closed, check.at);
            EXPECT_NEAR(AboveClosed(), check.aboveClosed, 1e-4f) << "at " << check.at << " s";
        }
    }
}

}  // namespace
