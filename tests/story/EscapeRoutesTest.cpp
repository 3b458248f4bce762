// Every escape route: a missing requirement answers with its message and changes nothing;
// a met one plays the win once (cutscene, achievement saved, analytics, objects switched off).
#include <functional>

#include "RouteWorld.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/ClassRegistry.h"
#include "game/items/BackpackManager.h"
#include "game/story/EscapeRoutes.h"
#include "game/world/power/PowerPuzzle.h"

namespace {

using game::VariblesGlobal;
using game::VariblesGlobalText;
using game::VariblesGlobalTextConst;

// Holds the level every route is tried in. The three pointers refer to objects of the current
// scene, so a test that opens a new scene must fill them again.
class Routes : public test::RouteWorld {
protected:
    Routes() {
        Floor();
        hud = &Hud();
        player = &Player();
        Frames(5);
    }
    // An object the route switches off when it fires; the list also holds an empty entry.
    game::ObjectList Targets() {
        // Each call makes a new object and overwrites target, so target stands for the route set
        // up last.
        target = &scene().CreateObject("Replaced");
        return {engine::Ref<engine::GameObject>(target), nullptr};
    }
    // A trigger volume round the player.
    template <class T>
    T& Zone() {
        // Four units along X from the player, so the route does not fire until a test walks in.
        // The 0.8 lifts the centre off the player's feet.
        engine::GameObject& zone =
            Box("Zone", player->transform().position() + glm::vec3(4, 0.8f, 0), {2, 2, 2});
        zone.GetComponent<engine::BoxCollider>()->setIsTrigger(true);
        auto& route = zone.AddComponent<T>();
        route._DestroyObjects = Targets();
        return route;
    }
    void WalkInto(engine::GameObject& zone) {
        // Takes off the 0.8 that Zone added, which puts the player back at the height it had when
        // the zone was made.
        player->transform().setPosition(zone.transform().position() - glm::vec3(0, 0.8f, 0));
        // A moved player is noticed by the trigger only as frames run, so checks come after these.
        Frames(5);
    }
    void WalkOut() {
        player->transform().setPosition({0, 0, 0});
        Frames(5);
    }
    game::CanvasFPSController* hud = nullptr;
    game::FPSController* player = nullptr;
    engine::GameObject* target = nullptr;
};

// One row for each route used by hand. The message is a function so that its text is looked up
// when it is compared, not when the table is built.
struct ItemRoute {
    const char* route;
    std::function<game::ItemEscape&(engine::GameObject&)> add;
    std::function<void()> meet;
    std::function<std::string()> message;
    const char* cutscene;
    // -1 means that the route marks no achievement; in the same way an empty event means that none
    // is counted.
    int achievement;
    const char* event;
};

void PutInHand(const char* item) {
    // The held item is static and outlives a scene, so each pass has to set it for itself.
    VariblesGlobal::_ItemInHand = item;
}

TEST_F(Routes, ItemRoutesAnswerWithTheirMessageThenWinOnce) {
    // Still null while the table is built. The gate's lambdas capture it by reference and so see
    // the object made later in each pass.
    engine::GameObject* transformer = nullptr;
    const ItemRoute routes[] = {
        {"car", [](auto& o) -> game::ItemEscape& { return o.template AddComponent<game::EscapeCar1>(); },
         [] { PutInHand("KeyCar"); }, [] { return VariblesGlobalTextConst::Row(7); }, "PromoWinCar1", 0,
         "Escape Car"},
        {"rope", [](auto& o) -> game::ItemEscape& { return o.template AddComponent<game::EscapeRope2>(); },
         [] { PutInHand("Rope"); }, [] { return VariblesGlobalTextConst::Row(10); }, "PromoWinRope2", 1,
         "Escape Rope"},
        {"gunpowder",
         [](auto& o) -> game::ItemEscape& { return o.template AddComponent<game::EscapePorox6>(); },
         [] { PutInHand("Lighter"); }, [] { return VariblesGlobalText::Row(0); }, "PromoWinTnt6", 9, ""},
        {"gate",
         [&](auto& o) -> game::ItemEscape& {
             auto& gate = o.template AddComponent<game::EscapeVorotaRichag3>();
             // Reads the pointer at the moment the route is added, so the transformer has to exist
             // before r.add is called.
             gate._Transformator = engine::Ref<engine::GameObject>(transformer);
             return gate;
         },
         [&] { transformer->SetActive(true); }, [] { return VariblesGlobalTextConst::Row(14); },
         "PromoWinVorota3", -1, ""},
    };
    for (const ItemRoute& r : routes) {
        SCOPED_TRACE(r.route);
        // Each route gets its own scene, so a finished level or a message left by one cannot
        // affect the next. The HUD and player are made again for the same reason.
        engine.NewEmptyScene("Route");
        LevelServices();
        Floor();
        hud = &Hud();
        player = &Player();
        // Without the transformer's class in this build, the gate reads "no power" from any object.
        transformer = &scene().CreateObject("Transformer");
        // Achievement records are static as well; without the reset a mark from an earlier route
        // would still stand.
        game::SetupGame::Reset();
        game::SetupGame::EnsureInitialized();
        engine::GameObject& place = scene().CreateObject(r.route);
        game::ItemEscape& route = r.add(place);
        route._DestroyObjects = Targets();
        Frames(2);
        // Wood meets none of these routes, and it shows that a wrong item is refused and not just
        // an empty hand.
        PutInHand("Wood");
        // Events are counted as a running total, so the checks below look at the difference from
        // this number.
        const int reported = r.event[0] ? Reported(r.event) : 0;

        route._Action();
        route._Action();  // the message is still on screen: nothing new
        Frames(1);
        EXPECT_EQ(Messages(), 1);
        EXPECT_EQ(VariblesGlobal::_CanvasMessageText, r.message());
        EXPECT_EQ(Live(r.cutscene), 0);
        EXPECT_EQ(player->PlayerState, "norm");

        // The gate's row therefore serves only the refused half; its meet and its win are not
        // played in this test.
        if (std::string(r.route) == "gate") continue;  // powered only by the transformer: below
        r.meet();
        route._Action();
        Frames(1);
        EXPECT_EQ(Live(r.cutscene), 1);
        EXPECT_EQ(player->PlayerState, "win");
        // A win takes the item out of the player's hand.
        EXPECT_EQ(VariblesGlobal::_ItemInHand, "");
        EXPECT_FALSE(target->activeSelf());
        if (r.achievement >= 0) {
            EXPECT_TRUE(Completed(r.achievement));
        }
        if (r.event[0]) {
            EXPECT_EQ(Reported(r.event), reported + 1);
        }

        // Puts the item back in the hand, so that the second use can be refused only because the
        // route is already won, not for want of the item.
        r.meet();
        route._Action();
        Frames(1);
        EXPECT_EQ(Live(r.cutscene), 1) << "a second use starts no second ending";
        if (r.event[0]) {
            EXPECT_EQ(Reported(r.event), reported + 1);
        }
    }
}

// Plays both halves with a real Transformator component, which the table of item routes leaves
// out.
TEST_F(Routes, TheGateOpensOnlyOnceTheTransformerRuns) {
    engine::GameObject& machine = scene().CreateObject("Transformer");
    auto& power = machine.AddComponent<game::Transformator>();
    power._ColDestroyed = 1;  // one coil missing: not running yet
    auto& gate = scene().CreateObject("Lever").AddComponent<game::EscapeVorotaRichag3>();
    gate._Transformator = engine::Ref<engine::GameObject>(machine);
    Frames(1);
    gate._Action();
    Frames(1);
    EXPECT_EQ(VariblesGlobal::_CanvasMessageText, VariblesGlobalTextConst::Row(14));
    EXPECT_EQ(Live("PromoWinVorota3"), 0);
    // Set directly, with the coil count untouched and no frame run before the lever is used, so
    // the gate must read this state at the moment of use.
    power._State = true;
    gate._Action();
    Frames(1);
    EXPECT_EQ(Live("PromoWinVorota3"), 1);
    for (const auto& a : game::SetupGame::_Achievements) EXPECT_FALSE(a._Completed) << "the gate marks none";
}

struct PlaceCase {
    const char* route;
    // Builds the zone when its row runs, not with the table, since the zone is placed from where
    // the player stands then.
    std::function<game::TriggerEscape&()> place;
    const char* cutscene;
    int achievement;
    const char* event;
};

TEST_F(Routes, PlaceRoutesFireOnTheFirstEntryOnly) {
    const PlaceCase routes[] = {
        {"bolt cutters", [this]() -> game::TriggerEscape& { return Zone<game::EscapeBoltorez4>(); },
         "PromoWinBoltorez4", 7, "Escape Boltorez"},
        {"cave", [this]() -> game::TriggerEscape& { return Zone<game::EscapeCave5>(); }, "PromoWinCave5", 8,
         ""},
        {"two boards", [this]() -> game::TriggerEscape& { return Zone<game::TriggerWin7>(); },
         "PromoWin2woods7", 10, ""},
    };
    // These routes share one scene and one player, so each pass has to leave both ready for the
    // next.
    for (const PlaceCase& r : routes) {
        SCOPED_TRACE(r.route);
        game::TriggerEscape& route = r.place();
        Frames(2);
        const int reported = r.event[0] ? Reported(r.event) : 0;
        WalkInto(route.gameObject());
        // 1 means fired; the state stays 0 as long as the route is armed.
        EXPECT_EQ(route._State, 1);
        EXPECT_EQ(Live(r.cutscene), 1);
        EXPECT_TRUE(Completed(r.achievement));
        EXPECT_FALSE(target->activeSelf());
        if (r.event[0]) {
            EXPECT_EQ(Reported(r.event), reported + 1);
        }
        // Out and back in, even with the state put back to "norm": still one ending.
        WalkOut();
        // Takes away the player's "win" state, so only the route's own state can stop a second
        // ending. It also lets the next row start from "norm".
        player->PlayerState = "norm";
        WalkInto(route.gameObject());
        EXPECT_EQ(Live(r.cutscene), 1);
        if (r.event[0]) {
            EXPECT_EQ(Reported(r.event), reported + 1);
        }
        // Switched off before the player leaves. The next zone is made at the same offset from the
        // player, about where this one stands, and must not share the place with it.
        route.gameObject().SetActive(false);
        // Back to the origin first, or the next zone would be built four units further on.
        WalkOut();
    }
}

TEST_F(Routes, AnythingButThePlayerLeavesAPlaceRouteArmed) {
    auto& route = Zone<game::EscapeCave5>();
    Frames(2);
    engine::GameObject& crate = Box("Crate", route.transform().position(), {0.5f, 0.5f, 0.5f});
    // Gives the crate a body, so it is a moving object inside the trigger and not just fixed
    // scenery.
    crate.AddComponent<engine::Rigidbody>();
    Frames(10);
    EXPECT_EQ(route._State, 0);
    EXPECT_EQ(Live("PromoWinCave5"), 0);
}

// One use of the trap: what is held, whether a lighter lies in the backpack, and the state and
// message expected afterwards.
struct TrapUse {
    const char* hand;
    bool lighterInBackpack;
    int stateAfter;
    int messageRow;  // -1: no message expected
};

TEST_F(Routes, TheRopeTrapTakesRopeGasolineMeatThenFire) {
    engine::GameObject& hook = scene().CreateObject("Hook");
    engine::GameObject& can = scene().CreateObject("Can");
    engine::GameObject& meat = scene().CreateObject("MeatOnHook");
    auto& trap = hook.AddComponent<game::RopeTrapEscape>();
    trap.Jerrycan = engine::Ref<engine::GameObject>(can);
    trap.Meat = engine::Ref<engine::GameObject>(meat);
    trap._DestroyObjects = Targets();
    hud->_BackPack->_initialization();  // the backpack has been found
    Frames(2);
    EXPECT_FALSE(can.activeSelf());
    EXPECT_FALSE(meat.activeSelf());
    // The rows run on one trap, each from the state the last one left. Each step first meets a
    // wrong item and then the right one: Jerrycan is refused at 0 and Rope gives 1, Meat is
    // refused at 1 and Jerrycan gives 2, and so on up to 9999.
    const TrapUse uses[] = {
        {"Jerrycan", false, 0, 10}, {"Rope", false, 1, -1},    {"Meat", false, 1, 15},
        {"Jerrycan", false, 2, -1}, {"Lighter", false, 2, 26}, {"Meat", false, 3, -1},
        {"", false, 3, 27},         {"Wood", true, 9999, -1},
    };
    for (const TrapUse& use : uses) {
        SCOPED_TRACE(use.hand);
        // A message still on screen keeps a new one from appearing, so the old ones go first and a
        // frame lets them disappear.
        for (auto* m : scene().FindObjectsOfType<game::CanvasMessage>()) scene().Destroy(m->gameObject());
        Frames(1);
        PutInHand(use.hand);
        // Only the last row does this. The hand holds Wood there, so the fire has to come from the
        // backpack.
        if (use.lighterInBackpack) hud->_BackPack->items.push_back({"Lighter", 1});
        // Cleared so that an empty text afterwards means that this use gave no message, and not
        // that an old one was left standing.
        VariblesGlobal::_CanvasMessageText.clear();
        trap._Action();
        Frames(1);
        EXPECT_EQ(trap._State, use.stateAfter);
        EXPECT_EQ(VariblesGlobal::_CanvasMessageText,
                  use.messageRow < 0 ? "" : VariblesGlobalTextConst::Row(use.messageRow));
    }
    EXPECT_TRUE(can.activeSelf());
    EXPECT_TRUE(meat.activeSelf());
    EXPECT_EQ(Live("PromoWinHell8"), 1);
    EXPECT_TRUE(Completed(11));
    EXPECT_EQ(hud->_BackPack->GetItemCount("Lighter"), 1) << "a lighter from the backpack stays there";
    trap._State = 3;  // even pushed back a step, a finished level starts no second ending
    // The right item for step 3 is in hand, so nothing but the finished level can refuse it.
    PutInHand("Lighter");
    trap._Action();
    Frames(1);
    EXPECT_EQ(Live("PromoWinHell8"), 1);
}

}  // namespace
