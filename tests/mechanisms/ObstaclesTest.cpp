// Breakable and repairable obstacles: the tool each needs, what using it does, the message without
// it, the enemy's call, and what is used up.
#include <map>
#include <vector>

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/scene/MeshRenderer.h"
#include "game/items/BackpackManager.h"
#include "game/text/TextTables.h"
#include "game/world/obstacles/Bolts.h"
#include "game/world/obstacles/Breakables.h"
#include "game/world/obstacles/Debris.h"
#include "game/world/obstacles/Repairs.h"
#include "game/world/props/TimedObjects.h"
#include "tests/mechanisms/MechanismsFixture.h"

namespace {

using game::VariblesGlobal;

// Builders shared by the tests below. Whatever they return carries a BoxCollider on the same
// object, which Build and the checks fetch with GetComponent.
class Obstacles : public test::MechanismsFixture {
protected:
    // The "planks" texture is a marker: the WoodRepear check looks for it after the repair, so it
    // has to be set before the behaviour is added.
    engine::GameObject& Solid(const std::string& name, glm::vec3 at = {2, 1, 2}) {
        engine::GameObject& o = Box(name, at, {1, 2, 1});
        o.AddComponent<engine::MeshRenderer>().texture = "planks";
        return o;
    }
    // A ladder whose use box is the obstacle, with two hidden rungs and a blocker at the top.
    game::ladderLong& Ladder() {
        engine::GameObject& use = Box("LadderUse", {2, 1, 2}, {1, 2, 1});
        use.GetComponent<engine::BoxCollider>()->setIsTrigger(true);
        auto& ladder = use.AddComponent<game::ladderLong>();
        // The rungs lie at y = 0 and y = 0.2. The ladder counts as repaired once both are active.
        for (int i = 0; i < 2; ++i)
            ladder._Brokens.emplace_back(Box("Rung", {2, 0.2f * i, 2}, {1, 0.1f, 0.3f}));
        ladder._BoxCollider = engine::Ref<engine::BoxCollider>(*use.GetComponent<engine::BoxCollider>());
        // The blocker is a separate object, so its Ref turning false shows that the ladder removed
        // it and not merely its own box.
        ladder._BoxHidden = engine::Ref<engine::BoxCollider>(
            *Box("Blocker", {2, 2.5f, 2}, {1, 1, 0.1f}).GetComponent<engine::BoxCollider>());
        return ladder;
    }
};

// One row of the table: what the player carries, then everything that may change when the obstacle
// is used once. `messageRow` is the row of VariblesGlobalTextConst expected on screen, and
// `handAfter` is empty where the held item is spent, as the plank is for WoodRepear.
struct Use {
    const char* kind;
    std::string hand;
    std::vector<std::string> backpack;  // empty: the backpack has not been found
    bool cleared;
    int messageRow;  // -1: none
    int enemyCalls;
    std::string handAfter;
    std::map<std::string, int> backpackAfter;
};

// Declared here because the test uses it before its definition, which needs the complete fixture
// class only by reference.
game::InteractableItem& Build(Obstacles& w, engine::GameObject& o, const std::string& kind);

// Builds a fresh scene for each row, fills hand and backpack, uses the obstacle once and compares
// the result with the row. A failing use is checked as closely as a successful one: the obstacle
// must stay, and nothing may leave the hand or the backpack.
TEST_F(Obstacles, EachObstacleNeedsItsToolAndSaysWhichOtherwise) {
    // The ladder rows show what a repair costs. With the small hammer in hand and Nagels, Wood and
    // Rope stored, one Nagels and one Wood go and Rope stays at 1. If the hammer or either
    // material is lacking, message row 4 appears and the stored counts stay as they were.
    const std::vector<Use> cases = {
        {"Box", "", {}, false, 1, 0, "", {}},
        {"Box", "Axe", {}, true, -1, 1, "Axe", {}},
        {"Box (quiet)", "Axe", {}, true, -1, 0, "Axe", {}},
        {"BoxSmallClose", "", {}, true, -1, 0, "", {}},
        {"Briks", "Axe", {}, false, 11, 0, "Axe", {}},
        {"Briks", "HammerSmall", {}, true, -1, 1, "HammerSmall", {}},
        {"WoodClose", "Shovel", {}, false, 1, 0, "Shovel", {}},
        {"WoodClose", "Axe", {}, true, -1, 0, "Axe", {}},
        {"EarthDestruction", "Axe", {}, false, 0, 0, "Axe", {}},
        {"EarthDestruction", "Shovel", {}, true, -1, 0, "Shovel", {}},
        {"Vent", "Wrench", {}, false, 3, 0, "Wrench", {}},
        {"Vent", "Crowbar", {}, true, -1, 0, "Crowbar", {}},
        {"Bolt", "", {}, false, 12, 0, "", {}},
        {"Bolt", "Wrench", {}, true, -1, 0, "Wrench", {}},
        {"WoodRepear", "Axe", {}, false, 5, 0, "Axe", {}},
        {"WoodRepear", "Wood", {}, true, -1, 0, "", {}},
        {"ladderLong", "HammerSmall", {"Nagels", "Wood", "Rope"}, true, -1, 0, "HammerSmall", {{"Rope", 1}}},
        {"ladderLong", "HammerSmall", {"Nagels"}, false, 4, 0, "HammerSmall", {{"Nagels", 1}}},
        {"ladderLong", "Axe", {"Nagels", "Wood"}, false, 4, 0, "Axe", {{"Nagels", 1}, {"Wood", 1}}},
        {"ladderLong", "HammerSmall", {}, false, 4, 0, "HammerSmall", {}},
    };
    for (const Use& c : cases) {
        SCOPED_TRACE(std::string(c.kind) + " with \"" + c.hand + "\"");
        // The fixture's pointers refer to the scene its constructor built, so hud, player and
        // counter are set again for the new one. A new counter starts at zero, which lets the
        // row's `enemyCalls` be compared directly.
        engine.NewEmptyScene("Test");
        LevelServices();
        Floor();
        hud = &Hud();
        player = &Player({0, 0, -8});
        counter = &scene().CreateObject("Ears").AddComponent<test::EnemyCallCounter>();
        game::EventManager::Subscribe("CallEnemy",
                                      game::EventCallback::Bind(*counter, &test::EnemyCallCounter::Heard));
        // This text is static and outlives the scene. Left alone, the previous row's message would
        // fail the rows that expect none.
        VariblesGlobal::_CanvasMessageText.clear();
        game::BackpackManager::_MaxColsItemsInBackPack = 4;
        Frames(3);
        // The backpack is brought up before anything is added, since the loop goes straight
        // through BackpackManager::instance. Rows with an empty list skip this and play as if it
        // had not been found.
        if (!c.backpack.empty()) {
            hud->_ShowBackPackIco();
            for (const std::string& s : c.backpack) game::BackpackManager::instance->AddItem(s, 1);
        }
        Hold(c.hand);
        const std::string kind = c.kind;
        game::InteractableItem* obstacle = nullptr;
        // Each kind shows success differently, so the check is stored as a closure and run after
        // the use. The closures hold Refs, which can still be asked once their object has been
        // destroyed.
        std::function<bool()> cleared;
        if (kind == "ladderLong") {
            game::ladderLong& ladder = Ladder();
            obstacle = &ladder;
            // The rungs and the blocker are copied as Refs, while the ladder itself is captured by
            // reference because it stays in the scene after the repair.
            cleared = [&ladder, rungs = ladder._Brokens, blocker = ladder._BoxHidden] {
                return !blocker && rungs[0]->activeSelf() && rungs[1]->activeSelf() &&
                       !ladder._BoxCollider->enabled();
            };
        } else {
            engine::GameObject& o = Solid(kind);
            obstacle = &Build(*this, o, kind);
            // The Refs are taken before the use, as afterwards the object or its behaviour may be
            // gone and `o` could no longer be touched.
            engine::Ref<engine::GameObject> object(o);
            engine::Ref<game::InteractableItem> behaviour(*obstacle);
            engine::Ref<engine::BoxCollider> box(*o.GetComponent<engine::BoxCollider>());
            // The boards are knocked loose rather than removed at once: the behaviour goes, while
            // the object gains a Rigidbody, a trigger box and a DestroyObjectM.
            if (kind == "WoodClose") {
                cleared = [object, behaviour, box] {
                    return !behaviour && object->GetComponent<engine::Rigidbody>() && box->isTrigger() &&
                           object->GetComponent<game::DestroyObjectM>();
                };
            } else if (kind == "WoodRepear") {
                // A repaired gap stays in the level, so the signs are a solid box, no behaviour
                // left to use again, and the planks texture showing instead of the rust one given
                // in Build.
                cleared = [behaviour, box, object] {
                    return !behaviour && !box->isTrigger() &&
                           object->GetComponent<engine::MeshRenderer>()->texture == "planks";
                };
            } else {
                cleared = [object] { return !object; };
            }
        }
        Frames(2);
        obstacle->_Action();
        // An opened vent falls for about a second before it goes, so it gets 70 frames. A vent
        // that stays shut needs no such wait.
        Frames(c.cleared && kind == "Vent" ? 70 : 2);
        EXPECT_EQ(cleared(), c.cleared);
        if (c.messageRow < 0) {
            EXPECT_EQ(LastMessage(), "");
        } else {
            EXPECT_EQ(LastMessage(), game::VariblesGlobalTextConst::Row(c.messageRow));
        }
        EXPECT_EQ(counter->calls, c.enemyCalls);
        EXPECT_EQ(VariblesGlobal::_ItemInHand, c.handAfter);
        // Without a backpack there is no instance and nothing to compare. The copy into a std::map
        // puts the items in the same order as the expected ones.
        if (auto* store = game::BackpackManager::instance.get()) {
            std::map<std::string, int> stored(store->items.begin(), store->items.end());
            EXPECT_EQ(stored, c.backpackAfter);
        }
    }
}

// Adds the behaviour that `kind` names and sets the fields it needs. Any name not listed ends up
// as a Vent, so a new kind needs its own branch above that. The ladder has its own builder and
// does not come through here.
game::InteractableItem& Build(Obstacles& w, engine::GameObject& o, const std::string& kind) {
    (void)w;
    if (kind == "Box") return o.AddComponent<game::Box>();
    if (kind == "Box (quiet)") {
        auto& box = o.AddComponent<game::Box>();
        // The same Box with its call switched off; the table expects no enemy call from it where
        // the plain one makes one.
        box._CallEnemy = false;
        return box;
    }
    if (kind == "BoxSmallClose") return o.AddComponent<game::BoxSmallClose>();
    if (kind == "Briks") return o.AddComponent<game::Briks>();
    if (kind == "WoodClose") return o.AddComponent<game::WoodClose>();
    if (kind == "EarthDestruction") return o.AddComponent<game::EarthDestruction>();
    if (kind == "Bolt") return o.AddComponent<game::Bolt>();
    if (kind == "WoodRepear") {
        auto& gap = o.AddComponent<game::WoodRepear>();
        gap._RepearMaterial = {"rust", glm::vec4(0.3f, 0.2f, 0.2f, 1.0f)};
        return gap;
    }
    auto& vent = o.AddComponent<game::Vent>();
    vent._BoxCollider = engine::Ref<engine::BoxCollider>(*o.GetComponent<engine::BoxCollider>());
    return vent;
}

// Checks where the debris appears relative to the obstacle and how long it stays.
TEST_F(Obstacles, BrokenThingsLeaveTheirDebrisForThreeSecondsWhereTheyStood) {
    struct Case {
        const char* kind;
        const char* hand;
        const char* debris;
        glm::vec3 offset;
    };
    const Case cases[] = {{"Box", "Axe", "BoxBroken", {0.26f, -0.58f, -0.16f}},
                          {"BoxSmallClose", "", "BoxSmallBroken", {0, 0.1f, 0}},
                          {"Briks", "HammerSmall", "BriksBreaks", {0, 0, 0}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        Hold(c.hand);
        engine::GameObject& o = Solid(c.kind, {3, 1, 1});
        game::InteractableItem& obstacle = Build(*this, o, c.kind);
        Frames(1);
        obstacle._Action();
        Frames(1);
        engine::GameObject* debris = Named(c.debris);
        ASSERT_NE(debris, nullptr);
        // The obstacle stood at (3, 1, 1), so the Box debris is expected at (3.26, 0.42, 0.84).
        const glm::vec3 at = debris->transform().position() - glm::vec3(3, 1, 1);
        EXPECT_NEAR(glm::distance(at, c.offset), 0.0f, 1e-4f);
        Frames(150, 1.0f / 60.0f);  // 2.5 s
        EXPECT_EQ(Count(c.debris), 1);
        // With the frame after the use, 191 frames have now run, about 3.2 s at 60 per second; the
        // check before came at about 2.5 s.
        Frames(40, 1.0f / 60.0f);  // past 3 s
        EXPECT_EQ(Count(c.debris), 0);
    }
}

// Two uses in a row must leave one message object, and a use after that message has gone must put
// up a new one.
TEST_F(Obstacles, AMessageIsNotStackedWhileTheLastIsOnScreen) {
    engine::GameObject& o = Solid("Box");
    auto& box = o.AddComponent<game::Box>();
    Frames(1);
    box._Action();
    box._Action();
    Frames(1);
    EXPECT_EQ(Count("CanvasMessage"), 1);
    // 330 frames are 5.5 s, half a second more than the message lasts.
    Frames(330);  // the box's message is gone after five seconds
    EXPECT_EQ(Count("CanvasMessage"), 0);
    box._Action();
    Frames(1);
    EXPECT_EQ(Count("CanvasMessage"), 1);
}

TEST_F(Obstacles, TheCoverIsThrownOnlyWhenItsLastBoltComesOffAndGoesFiveSecondsLater) {
    engine::GameObject& hatch = scene().CreateObject("Hatch");
    auto& group = hatch.AddComponent<game::Bolts>();
    engine::GameObject& cover = Box("Cover", {2, 3, 2}, {1.5f, 0.2f, 2});
    group._Krishka = engine::Ref<engine::GameObject>(cover);
    std::vector<game::Bolt*> bolts;
    // Three bolts in a row at x = 1.5, 2.0 and 2.5 under the cover, each registered with the group
    // so that it can tell when the last is off.
    for (int i = 0; i < 3; ++i) {
        auto& bolt = Box("Bolt", {1.5f + 0.5f * i, 2.85f, 2}, glm::vec3(0.1f)).AddComponent<game::Bolt>();
        group._Bolts.emplace_back(bolt);
        bolts.push_back(&bolt);
    }
    Hold("Wrench");
    Frames(2);
    for (int i = 0; i < 3; ++i) {
        // Checked before each bolt is turned, so with 0, 1 and 2 bolts off the cover must still
        // have no Rigidbody. Having one is the sign that it was thrown.
        EXPECT_EQ(cover.GetComponent<engine::Rigidbody>(), nullptr) << "thrown after " << i << " bolts";
        bolts[static_cast<std::size_t>(i)]->_Action();
        Frames(1);
    }
    ASSERT_NE(cover.GetComponent<engine::Rigidbody>(), nullptr);
    EXPECT_EQ(VariblesGlobal::_ItemInHand, "Wrench");
    // The Ref outlives the cover, which is destroyed before the last check.
    engine::Ref<engine::GameObject> thrown(cover);
    const float startY = cover.transform().position().y;
    Frames(60);
    ASSERT_TRUE(thrown);
    EXPECT_LT(thrown->transform().position().y, startY - 0.5f) << "the cover falls";
    // Together with the frames already run this makes 311 since the last bolt, just over five
    // seconds.
    Frames(250);
    EXPECT_FALSE(thrown);
}

TEST_F(Obstacles, TheVentComesOffOnceHoweverOftenItIsUsedWhileFalling) {
    engine::GameObject& o = Solid("Vent");
    auto& vent = o.AddComponent<game::Vent>();
    auto* box = o.GetComponent<engine::BoxCollider>();
    vent._BoxCollider = engine::Ref<engine::BoxCollider>(*box);
    Hold("Crowbar");
    Frames(1);
    vent._Action();
    const glm::vec3 shrunk = box->size();
    EXPECT_NEAR(shrunk.x, 1.0f / 1.2f, 1e-5f);
    // A box 1 m wide shrinks to about 0.833 on the first use. Were each further use to shrink it
    // again, four uses would leave about 0.48 and play the sound four times.
    for (int i = 0; i < 3; ++i) vent._Action();
    EXPECT_EQ(box->size(), shrunk) << "shrunk once";
    EXPECT_EQ(Count("MetalOpen"), 1);
    EXPECT_EQ(Count("CanvasMessage"), 0);
    engine::Ref<engine::GameObject> grate(o);
    Frames(30);
    EXPECT_TRUE(grate) << "still falling after half a second";
    // 65 frames in all, a little over a second after the first use.
    Frames(35);
    EXPECT_FALSE(grate);
}

}  // namespace
