// Scatter and settle of spawned items, timed removal, scare zones and the follower.
#include <vector>

#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/navigation/NavigationSystem.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/scene/LineRenderer.h"
#include "engine/resources/Instantiate.h"
#include "engine/scene/Scene.h"
#include "engine/time/Random.h"
#include "game/items/InteractableItem.h"
#include "game/world/props/DrawLine.h"
#include "game/world/props/Movers.h"
#include "game/world/props/RandomPushScript.h"
#include "game/world/props/TimedObjects.h"
#include "game/world/props/TriggerSoundFear.h"
#include "tests/world/WorldFixture.h"

namespace {

using game::RandomPushScript;

// Runs the props frame by frame in a small test world and checks what each has done by given
// moments. Each test builds its objects in code or from a template, then advances either a fixed
// number of frames with Frames or up to a moment with RunUntil, and compares positions, components
// or active flags. RunUntil measures from the start time it is given, so successive calls with the
// same start continue one timeline and do not add up. The two scatter tests seed the random
// generator before they spawn anything.
class Props : public test::WorldFixture {};

struct PushCase {
    const char* name;
    glm::vec3 spawn;
    bool floorUnderSpawn;  // else the item falls out of the level and must come back
};

TEST_F(Props, PushedItemsSettleOnTheGroundOrComeBackAndTryAgain) {
    const std::vector<PushCase> cases = {
        {"lands on the floor and rests there", {0, 1, 0}, true},
        {"nothing below: back to its spawn, tried again every 4 s", {5, 0.3f, 0}, false},
    };
    for (const PushCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The first case's floor must be gone in the second: it reaches 20 units from the origin,
        // so it would catch the item spawned at x 5.
        engine.NewEmptyScene("Test");
        LevelServices();
        // Seeded inside the loop, so each case draws the same sequence whatever the one before it
        // used up.
        engine::Random::Seed(3);
        if (c.floorUnderSpawn) Floor();  // 40 x 40 round the origin, top at y 0
        engine::GameObject* item =
            engine::Instantiate("E/Objects/Ingredient", c.spawn, glm::quat(1, 0, 0, 0));
        ASSERT_NE(item, nullptr);
        // Held in a Ref because the script is expected to go away by itself; the checks below ask
        // whether it still exists, which a raw pointer could not answer.
        const engine::Ref<RandomPushScript> push(item->AddComponent<RandomPushScript>());
        const double t0 = engine::Time::time();
        // A few frames in, the item must be in flight, with a body and a solid collider. Once it
        // has settled, the checks expect the reverse of both.
        Frames(5);
        ASSERT_TRUE(item->GetComponent<engine::Rigidbody>());
        EXPECT_FALSE(item->GetComponent<engine::BoxCollider>()->isTrigger()) << "solid while it flies";
        RunUntil(t0, 4.1, 1.0f / 50.0f);
        if (c.floorUnderSpawn) {
            EXPECT_FALSE(push) << "the settle removes the scatter";
            EXPECT_EQ(item->GetComponent<engine::Rigidbody>(), nullptr);
            EXPECT_TRUE(item->GetComponent<engine::BoxCollider>()->isTrigger());
            EXPECT_NEAR(item->transform().position().y, 0.0f, 0.02f) << "on the floor's top";
            continue;
        }
        EXPECT_TRUE(push);
        // Exact equality, with no tolerance: the item must be put back on its spawn point, not
        // merely near it.
        EXPECT_EQ(item->transform().position(), c.spawn);
        EXPECT_EQ(item->GetComponent<engine::Rigidbody>(), nullptr) << "no second push";
        // Ground comes under the spawn point: the next try, 4 s after the first, finds it.
        Box("Ledge", c.spawn - glm::vec3(0, 1.0f, 0), {2, 1, 2});
        // The second try falls at about 2 x 4 = 8 s after t0, so the script must still be there at
        // 7.9 s and gone at 8.2 s.
        RunUntil(t0, 7.9, 1.0f / 50.0f);
        EXPECT_TRUE(push) << "not tried again before 4 s";
        RunUntil(t0, 8.2, 1.0f / 50.0f);
        EXPECT_FALSE(push);
        // The ledge is 1 high and centred 1 below the spawn, so its top lies at 0.3 - 1 + 0.5 =
        // -0.2.
        EXPECT_NEAR(item->transform().position().y, c.spawn.y - 0.5f, 0.02f);
    }
}

TEST_F(Props, PushesSpreadInEveryDirection) {
    // The push is a random unit direction: over many spawns the item moves off all four ways.
    engine::Random::Seed(9);
    int east = 0, west = 0, north = 0, south = 0;
    // The seed is set once, before the loop; seeding in every round would repeat one and the same
    // push 24 times.
    for (int i = 0; i < 24; ++i) {
        engine.NewEmptyScene("Test");
        LevelServices();
        Floor();
        engine::GameObject* item =
            engine::Instantiate("E/Objects/Ingredient", {0, 0.3f, 0}, glm::quat(1, 0, 0, 0));
        item->AddComponent<RandomPushScript>();
        Frames(10);
        const glm::vec3 p = item->transform().position();
        // Each comparison adds 0 or 1. An item can count on both axes, and one that moved 0.05 or
        // less along an axis counts for neither side of it.
        east += p.x > 0.05f;
        west += p.x < -0.05f;
        north += p.z > 0.05f;
        south += p.z < -0.05f;
    }
    EXPECT_GT(east, 0);
    EXPECT_GT(west, 0);
    EXPECT_GT(north, 0);
    EXPECT_GT(south, 0);
}

TEST_F(Props, TimedShowAndHideActAfterTheirDelay) {
    struct Case {
        bool show;  // ActivateObject, else DeactivateObject
        float delay;
    };
    // The cases share one scene, so several objects end up named Lamp and Timer; each timer is
    // handed its own lamp directly, not by name.
    for (const Case c : {Case{true, 1.5f}, Case{false, 1.5f}, Case{true, 0.0f}}) {
        SCOPED_TRACE(std::string(c.show ? "show" : "hide") + " after " + std::to_string(c.delay));
        engine::GameObject& lamp = scene().CreateObject("Lamp");
        // The lamp starts in the state opposite to the one the timer should bring about, so a
        // timer that does nothing fails the last check.
        lamp.SetActive(!c.show);
        engine::GameObject& timer = scene().CreateObject("Timer");
        if (c.show) {
            auto& t = timer.AddComponent<game::ActivateObject>();
            t._Obj = lamp;
            t._time = c.delay;
        } else {
            auto& t = timer.AddComponent<game::DeactivateObject>();
            t._Obj = lamp;
            t._time = c.delay;
        }
        const double t0 = engine::Time::time();
        Frames(1);
        EXPECT_EQ(lamp.activeSelf(), !c.show) << "not in the frame it starts";
        // With a delay of 0 there is no earlier moment to test. With 1.5 the lamp is checked at
        // 1.4 s and again at 1.6 s.
        if (c.delay > 0.0f) {
            RunUntil(t0, c.delay - 0.1);
            EXPECT_EQ(lamp.activeSelf(), !c.show);
        }
        RunUntil(t0, c.delay + 0.1);
        EXPECT_EQ(lamp.activeSelf(), c.show);
    }
}

TEST_F(Props, DestroyObjectMAddedWithoutATimeRemovesItsObjectAfterFiveSeconds) {
    engine::GameObject& board = scene().CreateObject("Board");
    board.AddComponent<game::DestroyObjectM>();
    const engine::Ref<engine::GameObject> ref(board);
    const double t0 = engine::Time::time();
    // RunUntil steps by 0.01 s here, fine enough for 4.95 and 5.05 to close in on the 5 s mark
    // from both sides.
    RunUntil(t0, 4.95);
    EXPECT_TRUE(ref);
    RunUntil(t0, 5.05);
    EXPECT_FALSE(ref);
}

TEST_F(Props, AScareZoneFiresOnlyAfterItsIntervalAndThenRestsForIt) {
    Floor();
    auto& scare = Zone("Scare", {10, 1, 0}).AddComponent<game::TriggerSoundFear>();
    scare.path = "E/Sounds/Scare/Sting0";
    engine::GameObject& visitor = Visitor({0, 1, 0});
    auto passThrough = [&] {
        // Compared with the count before the pass, not with zero, since a sound from an earlier
        // pass may still be live.
        const int before = CountNamed("Sting0");
        visitor.transform().setPosition({10, 1, 0});
        Frames(2);
        const bool fired = CountNamed("Sting0") > before;
        // Moves the visitor out again, so that the next call is a new entry into the zone. The
        // zone spans x 9 to 11, well away from the origin.
        visitor.transform().setPosition({0, 1, 0});
        Frames(2);
        return fired;
    };
    // Game clock at or under 50 s: nothing; then once; then nothing for the next 50 s.
    RunUntil(0.0, 49.9, 0.1f);
    EXPECT_FALSE(passThrough());
    // A start of 0.0 makes this the reading of the game clock itself, not time since the test
    // began.
    RunUntil(0.0, 50.5, 0.1f);
    EXPECT_TRUE(passThrough());
    // Read after the visitor has left, so it is a few frames later than the sound; the checks at
    // 49.5 s and 51 s leave room for that.
    const double fired = engine::Time::time();
    EXPECT_FALSE(passThrough());
    RunUntil(fired, 49.5, 0.1f);
    EXPECT_FALSE(passThrough());
    // The refused pass at 49.5 s must not restart the rest, or this one, 1.5 s later, would be
    // refused as well.
    RunUntil(fired, 51.0, 0.1f);
    EXPECT_TRUE(passThrough());
}

TEST_F(Props, TheFollowerSpeedsUpWhileFarAndEasesDownNearItsTarget) {
    engine::GameObject& goal = scene().CreateObject("Goal");
    goal.transform().setPosition({100, 0, 0});
    engine::GameObject& follower = scene().CreateObject("Follower");
    auto& move = follower.AddComponent<game::ObjectMovement>();
    move.target = goal;
    Frames(1);
    const float x0 = follower.transform().position().x;
    Frames(60, 1.0f / 60.0f);  // a second far away: about 4 units
    EXPECT_NEAR(follower.transform().position().x - x0, 4.0f, 0.03f);
    EXPECT_NEAR(move.maxSpeed, 4.03f, 0.001f);
    // The expected values fit a gain of 0.03 a second from 4: after eleven seconds 4 + 0.33 =
    // 4.33. The follower has covered only about 46 of the 100 units by then, so it is still far
    // away.
    Frames(600, 1.0f / 60.0f);  // ten more: the gain persists
    EXPECT_NEAR(move.maxSpeed, 4.33f, 0.002f);

    // Just inside the slow-down distance the speed lies between the top speed and 1.5.
    follower.transform().setPosition({99.5f, 0, 0});
    Frames(1, 0.01f);
    const float step = follower.transform().position().x - 99.5f;
    // Dividing the step by the frame time gives the speed. Half a unit from the goal it should be
    // halfway between the two speeds: 1.5 + 2.83 x 0.5 = 2.915.
    EXPECT_NEAR(step / 0.01f, 1.5f + (4.33f - 1.5f) * 0.5f, 0.02f);
    // Two seconds at 1.5 units a second or more would cover at least 3 units, far more than the
    // half unit left, so an overshoot would show in the exact comparison.
    Frames(200, 0.01f);
    EXPECT_EQ(follower.transform().position(), goal.transform().position()) << "arrives and never overshoots";
}

TEST_F(Props, TheTripwireTemplateDrawsBetweenThePointsItIsGiven) {
    // The placer sets the two points right after instantiating; the line takes them at its start.
    engine::GameObject* wire = engine::Instantiate("E/FX/DrawLine");
    ASSERT_NE(wire, nullptr);
    auto* draw = wire->GetComponent<game::DrawLine>();
    ASSERT_NE(draw, nullptr);
    draw->startPoint = {1, 0.2f, 0};
    draw->endPoint = {3, 0.2f, 2};
    Frames(1);
    const auto* line = wire->GetComponent<engine::LineRenderer>();
    // Comparing the whole list also fails on an extra point or on the two in reverse order.
    ASSERT_EQ(line->positions, (std::vector<glm::vec3>{{1, 0.2f, 0}, {3, 0.2f, 2}}));
    EXPECT_FLOAT_EQ(line->startWidth, 0.02f);
    EXPECT_FLOAT_EQ(line->endWidth, 0.02f);
}

TEST_F(Props, GoToWalksItsAgentToThePointAndFollowsItWhenItMoves) {
    engine::NavigationSystem::SetCacheDir({});
    Floor();
    scene().CreateObject("Surface").AddComponent<engine::NavMeshSurface>();
    engine::GameObject& point = scene().CreateObject("Point");
    point.transform().setPosition({6, 0, 0});
    engine::GameObject& walker = scene().CreateObject("Walker");
    walker.transform().setPosition({-6, 0, 0});
    walker.AddComponent<engine::NavMeshAgent>();
    walker.AddComponent<game::GoTo>()._PointGo = point;
    // Measured in the ground plane only, so the height at which the walker stands does not count.
    auto flat = [](glm::vec3 a, glm::vec3 b) {
        return glm::distance(glm::vec2(a.x, a.z), glm::vec2(b.x, b.z));
    };
    Frames(60 * 6);
    EXPECT_LT(flat(walker.transform().position(), point.transform().position()), 0.5f);
    // Only the point moves; GoTo is not told, so it has to notice the new position itself. This
    // second leg, from (6, 0) to (0, 8), is 10 units long.
    point.transform().setPosition({0, 0, 8});
    Frames(60 * 6);
    EXPECT_LT(flat(walker.transform().position(), point.transform().position()), 0.5f)
        << "a moved point is followed";
}

}  // namespace
