// The devices the player fights back with, on the real enemy and player templates: what a blast
// does to whom, how debuffs change an enemy's sight over time, the stretch bomb's wires and trip,
// the motion detector's skulls, and the quick-use key.
#include <glm/geometric.hpp>

#include "engine/input/Input.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/Rigidbody.h"
#include "engine/resources/Instantiate.h"
#include "game/core/EventManager.h"
#include "game/core/Markers.h"
#include "game/core/VariblesGlobal.h"
#include "game/danger/CameraDead.h"
#include "game/danger/PlacedDevices.h"
#include "game/danger/Throwables.h"
#include "game/enemy/BotController.h"
#include "game/enemy/BotDebuffs.h"
#include "game/items/InteractableItem.h"
#include "game/player/FPSController.h"
#include "game/world/props/DrawLine.h"
#include "game/world/props/TimedObjects.h"
#include "tests/enemy/EnemyWorld.h"

namespace test {
namespace {

// Counts "CallEnemy" raises.
struct NoiseCounter : engine::Behaviour {
    int heard = 0;
    void Heard() { ++heard; }
};

// The counter listens to "CallEnemy" for the whole test, so the tests compare its value before and
// after a blast instead of expecting a fixed total.
class Defence : public EnemyWorld {
protected:
    Defence() {
        auto& ears = scene().CreateObject("Ears").AddComponent<NoiseCounter>();
        noise = &ears;
        game::EventManager::Subscribe("CallEnemy", game::EventCallback::Bind(ears, &NoiseCounter::Heard));
    }
    // A device's blast going off at `at`: the thrown body is held there rather than thrown.
    void BlastAt(const char* drop, glm::vec3 at) {
        engine::GameObject* body = engine::Instantiate(drop, at, glm::quat(1, 0, 0, 0));
        // A failed assertion returns from this helper only; the calling test goes on with its own
        // checks.
        ASSERT_NE(body, nullptr);
        // One frame passes first, so that any push the drop gives its body at the start is over
        // before it is cancelled below.
        Frames(1);
        auto* rb = body->GetComponent<engine::Rigidbody>();
        rb->setVelocity(glm::vec3(0.0f));
        // A kinematic body is no longer moved by gravity or contacts, so the position set next
        // holds until the blast.
        rb->setIsKinematic(true);
        body->transform().setPosition(at);
        Seconds(1.4f);
    }
    // An enemy of its own at `at`: earlier enemies' spawn markers go, since an enemy starts at the
    // first marker of its kind it finds.
    game::BotController& FreshCrone(glm::vec3 at) {
        for (auto* marker : scene().FindObjectsOfType<game::SpawnCrone>(true)) scene().Destroy(marker->gameObject());
        // The frame lets the destroyed markers leave the scene before Crone places the new enemy.
        Frames(1);
        return Crone(at);
    }
    NoiseCounter* noise = nullptr;
};

// A row with knockedDown false and an empty debuff means that the blast must leave the enemy
// untouched and make no noise.
struct BlastCase {
    const char* what;
    const char* drop;
    glm::vec3 enemyAt;   // the blast goes off at the origin, 0.3 above the floor
    bool wallBetween;
    bool knockedDown;
    const char* debuff;  // "" for none
};

TEST_F(Defence, ABlastActsOnTheEnemiesItReachesAndNotThroughAWall) {
    const BlastCase cases[] = {
        {"grenade, enemy in range", "E/Objects/GrenadeDrop", {2.5f, 0, 0}, false, true, ""},
        {"grenade, enemy out of range", "E/Objects/GrenadeDrop", {9, 0, 0}, false, false, ""},
        {"grenade, enemy behind a wall", "E/Objects/GrenadeDrop", {2.5f, 0, 0}, true, false, ""},
        {"fire bottle, enemy in range", "E/Objects/MolotovСocktailDrop", {2, 0, 0}, false, false, "BuffDownBotFire"},
        {"smoke bomb, enemy in range", "E/Objects/SmokeBombDrop", {2, 0, 0}, false, false, "BuffDownBotSmoke"},
        {"smoke bomb, enemy out of range", "E/Objects/SmokeBombDrop", {9, 0, 0}, false, false, ""},
    };
    Player({-25, 0, -25});
    // Each case along its own line of the floor, ten metres from the last, so nothing of one
    // (a ragdoll, a debuffed enemy) stands in the next one's blast.
    glm::vec3 origin{-15, 0, -20};
    for (const BlastCase& c : cases) {
        SCOPED_TRACE(c.what);
        // The step comes before the first use, so the six cases stand at z = -10, 0, 10, 20, 30
        // and 40. The player in the corner is about 18 m from the nearest.
        origin.z += 10.0f;
        game::BotController& bot = FreshCrone(origin + c.enemyAt);
        bot._viewDistance = 0.0f;  // it must not notice the player meanwhile
        // The wall fills x = 1.05 to 1.35 from the case's origin, between the blast at 0 and the
        // enemy at 2.5. It is 3 m high and 6 m wide, so there is no direct line over or round it.
        if (c.wallBetween) Box("Wall", origin + glm::vec3(1.2f, 1.5f, 0), {0.3f, 3, 6});
        Frames(2);
        // The count is taken anew for each case, because earlier blasts have already raised it.
        const int heard = noise->heard;
        BlastAt(c.drop, origin + glm::vec3(0, 0.3f, 0));
        EXPECT_EQ(bot._botState == "dead", c.knockedDown);
        EXPECT_EQ(bot._Buffs.size(), *c.debuff ? 1u : 0u);
        if (*c.debuff) {
            EXPECT_EQ(bot._Buffs[0], c.debuff);
        }
        // The debuff's first character is zero for "", so this is true when the enemy was knocked
        // down or debuffed. The noise must match in both directions: the grenade behind the wall
        // has to stay silent as well.
        const bool reached = c.knockedDown || *c.debuff;
        EXPECT_EQ(noise->heard > heard, reached) << "a blast that reaches an enemy makes a noise";
    }
}

struct PlayerCase {
    const char* what;
    const char* drop;
    const char* state;
    bool killed;
};

TEST_F(Defence, OnlyTheGrenadeKillsAndOnlyAPlayerInTheOpen) {
    const PlayerCase cases[] = {
        {"grenade at the feet", "E/Objects/GrenadeDrop", "norm", true},
        {"grenade, player hidden", "E/Objects/GrenadeDrop", "hide", false},
        {"fire bottle at the feet", "E/Objects/MolotovСocktailDrop", "norm", false},
        {"smoke bomb at the feet", "E/Objects/SmokeBombDrop", "norm", false},
    };
    game::FPSController& me = Player({0, 0, 0});
    // With lives to spare, the one death in the list is not the death on the last life.
    game::VariblesGlobal::_Lifes = 3;
    for (const PlayerCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Position and state are set again for each case, since the first one leaves the player
        // dead.
        PlacePlayer({0, 0, 0});
        me.PlayerState = c.state;
        Frames(2);
        // Along the floor this is about 0.94 m from the player, the square root of 0.8² + 0.5².
        BlastAt(c.drop, {0.8f, 0.3f, 0.5f});
        EXPECT_EQ(me.PlayerState == "dead", c.killed);
        EXPECT_EQ(me._WhoKillMe == "GrenadeDropBoom", c.killed);
        EXPECT_EQ(scene().FindObjectOfType<game::CameraDead>() != nullptr, c.killed);
        // The death camera is removed before it runs its course, so that what follows a death does
        // not spill into the next case.
        for (auto* camera : scene().FindObjectsOfType<game::CameraDead>(true)) scene().Destroy(camera->gameObject());
        me._WhoKillMe.clear();
        Frames(2);
    }
}

// Sight range over time as debuffs come and go; each row adds one debuff at a second of play.
struct DebuffStep {
    // Seconds since the case began. Steps must be in rising order, because the wait before each
    // one is the difference from the last.
    float at;
    const char* add;  // "fire", "smoke" or "" (only sample)
    float range;      // expected sight range just after `at`
};

// Fire gives a range of 1 for 60 s and smoke 5 for 120 s; the one added last rules, and the
// enemy's own 50 returns when none is left. In "fire then smoke", fire ends at 60 s under the
// smoke and changes nothing, and smoke ends at 130 s. If each debuff put back the range it had
// found, the enemy would get 50 at 61 s and be stuck with 1 after 130 s.
TEST_F(Defence, DebuffsSetTheSightRangeAndGiveTheEnemysOwnBack) {
    const struct {
        const char* what;
        std::vector<DebuffStep> steps;
    } cases[] = {
        {"fire", {{0, "fire", 1}, {59, "", 1}, {61, "", 50}}},
        {"smoke", {{0, "smoke", 5}, {119, "", 5}, {121, "", 50}}},
        {"fire then smoke", {{0, "fire", 1}, {10, "smoke", 5}, {61, "", 5}, {131, "", 50}}},
        {"smoke then fire", {{0, "smoke", 5}, {100, "fire", 1}, {121, "", 1}, {161, "", 50}}},
        {"fire twice: the second is refused", {{0, "fire", 1}, {30, "fire", 1}, {61, "", 50}}},
    };
    Player({-25, 0, -25});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        game::BotController& bot = FreshCrone({20, 0, 20});
        // Set before the first debuff, as this is the value that must come back at the end.
        bot._viewDistance = 50.0f;
        float now = 0.0f;
        for (const DebuffStep& step : c.steps) {
            // Frames of 0.1 s: from 0.2 to 59 is about 588 of them. The cast cuts off fractions,
            // so a step may come a frame early, which is harmless because the samples keep well
            // clear of the moments when a debuff ends.
            Frames(static_cast<int>((step.at - now) * 10.0f), 0.1f);
            now = step.at;
            if (std::string(step.add) == "fire") bot.gameObject().AddComponent<game::BuffDownBotFire>();
            if (std::string(step.add) == "smoke") bot.gameObject().AddComponent<game::BuffDownBotSmoke>();
            // These two frames let a debuff just added set the range; their 0.2 s are added to the
            // clock so that the next wait is shorter by as much.
            Frames(2, 0.1f);
            now += 0.2f;
            EXPECT_FLOAT_EQ(bot._viewDistance, step.range) << "at " << step.at << " s";
        }
        // The components must be gone as well as their names in _Buffs, or an ended debuff could
        // go on acting.
        EXPECT_LE(bot.gameObject().GetComponents<game::BotDebuff>().size(), 0u);
        EXPECT_TRUE(bot._Buffs.empty());
        scene().Destroy(bot.gameObject());
        Frames(2);
    }
}

TEST_F(Defence, AStretchBombLaysAWireOnlyWhereSomethingLiesBelowAndFellsTheFirstEnemy) {
    game::FPSController& me = Player({0, 0, 0});
    // A drop beyond x = 1.3: the wire pointing that way finds nothing to end on.
    Box("Cliff", {6, -20, 0}, {9.4f, 1, 40});
    // Moving the floor aside opens the drop. The box put there spans x = 1.3 to 10.7 with its top
    // at y = -19.5, so there is ground under that wire, but far too deep to count.
    scene().Find("Floor")->transform().setPosition({-29.3f, -0.5f, 0});
    Frames(3);
    engine::GameObject* bomb = engine::Instantiate("E/Objects/GrenadeTrapPlace");
    ASSERT_NE(bomb, nullptr);
    Frames(2);
    // The player's position lies 0.75 above the feet, hence the subtraction.
    EXPECT_NEAR(glm::distance(bomb->transform().position(), me.transform().position() - glm::vec3(0, 0.75f, 0)), 0.0f,
                0.1f) << "set down at the player's feet";
    EXPECT_EQ(bomb->GetComponentsInChildren<game::DrawLine>().size(), 2u) << "the wire over the drop is not laid";
    // The player steps well away from the bomb before an enemy sets it off.
    PlacePlayer({-8, 0, 0});
    Frames(2);
    const int heard = noise->heard;
    game::BotController& bot = FreshCrone({0, 0, 6});
    bot._viewDistance = 0.0f;
    // The path runs from z = 6 to z = -6, straight across the bomb at the origin. With no sight
    // range the enemy has no reason to leave it for the player.
    bot._NavMeshAgent.get()->SetDestination({0, 0, -6});
    Seconds(4.0f);
    EXPECT_EQ(bot._botState, "dead") << "the enemy walking through the wires goes down";
    EXPECT_GT(noise->heard, heard);
    EXPECT_EQ(scene().FindObjectOfType<game::GrenadeTrapPlace>(), nullptr) << "the bomb goes off once";
}

TEST_F(Defence, TheMotionDetectorMarksEveryPassingEnemyForItsModesTimeAndLastsTwoMinutes) {
    Player({0, 0, 0});
    engine::GameObject* detector = engine::Instantiate("E/Objects/DetectorDvijeniyaDrop");
    ASSERT_NE(detector, nullptr);
    Frames(2);
    PlacePlayer({-20, 0, -20});
    game::BotController& bot = FreshCrone({3, 0, 0});
    bot._viewDistance = 0.0f;
    Frames(3);
    // A skull is counted by the timer component it carries, and only among the enemy's own
    // children, so it must be attached to the enemy it marks.
    auto skulls = [&] { return bot.gameObject().GetComponentsInChildren<game::DestroyObjectM>().size(); };
    EXPECT_EQ(skulls(), 1u) << "a skull over the enemy";
    Seconds(3.2f);
    EXPECT_EQ(skulls(), 0u) << "three seconds in norm";
    for (const char* mode : {"ghost", "easy", "norm", "hard", "nightmare"}) {
        EXPECT_GT(game::DetectorDvijeniyaDrop::SkullSeconds(mode), 0.0f) << mode << ": a skull must never stay";
    }
    EXPECT_FLOAT_EQ(game::DetectorDvijeniyaDrop::SkullSeconds("hard"), 1.5f);
    EXPECT_FLOAT_EQ(game::DetectorDvijeniyaDrop::SkullSeconds("ghost"), 5.0f);
    // 1170 frames of 0.1 s make 117 s; with the 3.2 s and the few frames before them the detector
    // is just past its 120 s.
    Frames(int(117 * 10), 0.1f);
    EXPECT_EQ(scene().FindObjectOfType<game::DetectorDvijeniyaDrop>(), nullptr) << "gone after 120 s";
}

TEST_F(Defence, TheQuickUseKeyThrowsOnlyWhileThePlayerPlays) {
    game::FPSController& me = Player({0, 0, 0});
    struct Case {
        const char* state;
        bool paused;
        bool thrown;
    };
    // The two refusals come first and the throw last; each row picks up a grenade of its own.
    for (const Case& c : {Case{"hide", false, false}, Case{"norm", true, false}, Case{"norm", false, true}}) {
        SCOPED_TRACE(std::string(c.state) + (c.paused ? ", paused" : ""));
        engine::GameObject* grenade = engine::Instantiate("E/Objects/Grenade", {1, 0.2f, 1}, glm::quat(1, 0, 0, 0));
        // Taken through the item's own action, as in play, so that the hand is filled the usual
        // way; the assertion below confirms it before the key is tried.
        grenade->GetComponent<game::InteractableItem>()->_Action();
        Frames(2);
        ASSERT_EQ(game::VariblesGlobal::_ItemInHand, "Grenade");
        me.PlayerState = c.state;
        game::VariblesGlobal::_GamePause = c.paused;
        engine::Input::SetKey(engine::Key::Q, true);
        Frames(1);
        engine::Input::SetKey(engine::Key::Q, false);
        // The pause is lifted before the check and one more frame runs, so a press made during the
        // pause must not be acted on late either.
        game::VariblesGlobal::_GamePause = false;
        Frames(1);
        EXPECT_EQ(scene().FindObjectOfType<game::GrenadeDrop>() != nullptr, c.thrown);
        // The hand must empty exactly when a grenade flies: a throw may not keep the item, and a
        // refusal may not lose it.
        EXPECT_EQ(game::VariblesGlobal::_ItemInHand.empty(), c.thrown);
        me.PlayerState = "norm";
        for (auto* drop : scene().FindObjectsOfType<game::GrenadeDrop>(true)) scene().Destroy(drop->gameObject());
        // After a refusal the grenade is still held, so the hand and its screen are cleared for
        // the next row's pickup.
        game::InteractableItem::_DestroyObjectFromHand();
        if (auto* screen = game::VariblesGlobal::_ObjectUi.get()) scene().Destroy(*screen);
        Frames(2);
    }
}

}  // namespace
}  // namespace test
