// Fighting back on the real level with the real player and enemies: the player gathers what the
// stretch bomb needs, crafts it at the garage vice, lays it where an enemy patrols, the enemy
// trips it, falls as a ragdoll, gets up once the player is far and looking away, and patrols on.
// Then a grenade at the player's own feet on the last life ends the run.
#include <algorithm>
#include <cmath>
#include <cstdio>

#include <gtest/gtest.h>
#include <glm/geometric.hpp>

#include "engine/input/Input.h"
#include "engine/resources/Instantiate.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "game/core/VariblesGlobal.h"
#include "game/danger/PlacedDevices.h"
#include "game/enemy/BotController.h"
#include "game/items/BackpackManager.h"
#include "game/items/CanvasCraft.h"
#include "game/items/IngredientManager.h"
#include "game/items/InteractableItem.h"
#include "game/main/autoplay/StationBot.h"
#include "game/main/autoplay/Walker.h"
#include "game/player/FPSController.h"
#include "tests/level/LevelWorld.h"

namespace test {
namespace {

using game::autoplay::StationBot;
using game::autoplay::Walker;

class FightBack : public LevelWorld {
protected:
    void SetUp() override {
        StartPlay();
        player = game::FPSController::instance.get();
        ASSERT_NE(player, nullptr);
        Object("CandleRoom/Candles").SetActive(false);  // its trap is another scenario's
        walker = std::make_unique<Walker>(engine, *player);
        walker->Rebake();
        bot = std::make_unique<StationBot>(scene(), *walker, [this](const ClearStep& step) { return HandOut(step); });
    }
    // The nearest first-generation ingredient of `name` the player can walk to.
    game::InteractableItem* NearestIngredient(const std::string& name) {
        game::InteractableItem* best = nullptr;
        float bestDistance = 1e9f;
        for (auto* marker : scene().FindObjectsOfType<game::IngredientDestroy>()) {
            auto* item = marker->gameObject().GetComponent<game::InteractableItem>();
            if (marker->_Name != name || !item || item->gameObject().destroyRequested()) continue;
            const float d = glm::distance(item->transform().position(), walker->feet());
            if (d < bestDistance && walker->Reaches(item->transform().position())) {
                best = item;
                bestDistance = d;
            }
        }
        return best;
    }
    std::vector<game::BotController*> Enemies() { return scene().FindObjectsOfType<game::BotController>(true); }
    // Waits (up to `seconds`) until `done`; the game seconds it took, or -1.
    template <class F>
    float Until(float seconds, F&& done) {
        for (float t = 0.0f; t < seconds; t += Walker::kFrame) {
            if (done()) return t;
            walker->Wait(Walker::kFrame);
        }
        return -1.0f;
    }

    game::FPSController* player = nullptr;
    std::unique_ptr<Walker> walker;
    std::unique_ptr<StationBot> bot;
};

TEST_F(FightBack, AStretchBombCraftedAtTheViceFellsAPatrollingEnemyWhoGetsUpAndPatrolsOn) {
    ASSERT_EQ(bot->FetchBackpack(), "");
    walker->Wait(0.6f);  // the ingredients are out
    for (const char* name : {"Thread", "Grenade", "Grenade", "insulatingTape"}) {
        game::InteractableItem* item = NearestIngredient(name);
        ASSERT_NE(item, nullptr) << "no " << name << " within reach";
        EXPECT_EQ(walker->UseAt(item->gameObject()), "") << "taking " << name;
        walker->Wait(0.2f);
        // The pick-up rule fills an empty hand first; the recipe takes from the backpack only.
        if (!game::VariblesGlobal::_ItemInHand.empty()) {
            ASSERT_TRUE(game::BackpackManager::instance->AddItem(game::VariblesGlobal::_ItemInHand, 1));
            game::InteractableItem::_DestroyObjectFromHand();
        }
    }
    auto* store = game::BackpackManager::instance.get();
    EXPECT_EQ(store->GetItemCount("Thread"), 1);
    EXPECT_EQ(store->GetItemCount("Grenade"), 2);
    EXPECT_EQ(store->GetItemCount("insulatingTape"), 1);

    // Into the garage the way the car route goes, then the vice.
    const auto car = std::find_if(plan.routes.begin(), plan.routes.end(), [](auto& r) { return r.name == "Car"; });
    ASSERT_NE(car, plan.routes.end());
    for (const ClearStep& step : car->clear) {
        if (step.path.find("Crates") != std::string::npos) continue;  // the crates stand past the bench
        EXPECT_EQ(bot->Do(step), "") << step.path;
        walker->Rebake();
    }
    EXPECT_EQ(walker->UseAt(Object("Grounds/Garage/Vice")), "");
    walker->Wait(0.1f);
    game::CanvasCraft* screen = game::CanvasCraft::instance.get();
    ASSERT_NE(screen, nullptr) << "the vice opens the crafting screen";
    for (auto* button : screen->gameObject().GetComponentsInChildren<engine::Button>()) {
        if (button->_operation == "_CraftStretchBomb") button->Click();
    }
    walker->Wait(0.5f);
    EXPECT_EQ(game::CanvasCraft::instance.get(), nullptr) << "a successful craft closes the screen";
    EXPECT_EQ(store->GetItemCount("Grenade"), 0);
    const auto traps = scene().FindObjectsOfClass("GrenadeTrap");
    ASSERT_EQ(traps.size(), 1u) << "the stretch bomb lies at the vice";
    EXPECT_EQ(walker->UseAt(traps[0]->gameObject()), "");
    walker->Wait(0.2f);
    ASSERT_EQ(game::VariblesGlobal::_ItemInHand, "GrenadeTrap");

    // Laid on the waypoint the Crone is walking to, out in the open.
    game::BotController* crone = nullptr;
    for (auto* enemy : Enemies()) {
        if (enemy->_Name == "Crone") crone = enemy;
    }
    ASSERT_NE(crone, nullptr);
    EXPECT_EQ(walker->WalkTo(crone->_GoTo, 0.4f), "") << "walking to the Crone's next waypoint";
    engine::Input::SetKey(engine::Key::Q, true);
    walker->Wait(Walker::kFrame);
    engine::Input::SetKey(engine::Key::Q, false);
    walker->Wait(0.2f);
    game::GrenadeTrapPlace* bomb = scene().FindObjectOfType<game::GrenadeTrapPlace>();
    // The Crone may be at its waypoint already and walk into the wires the moment they are laid.
    const auto& enemies = Enemies();
    const bool sprung =
        std::any_of(enemies.begin(), enemies.end(), [](auto* e) { return e->_botState == "dead"; });
    ASSERT_TRUE(bomb || sprung) << "Q lays the bomb";
    EXPECT_EQ(game::VariblesGlobal::_ItemInHand, "") << "the bomb left the hand";
    const glm::vec3 trap = bomb ? bomb->transform().position() : walker->feet();
    // Well away, back to the bomb, so a felled enemy may get up.
    const glm::vec3 away = walker->feet() + glm::normalize(walker->feet() - crone->transform().position()) * 3.0f;
    walker->WalkTo(walker->PathTo(away).status == engine::NavPathStatus::Complete ? away : walker->feet());

    game::BotController* felled = nullptr;
    const float tripped = Until(30 * 60.0f, [&] {
        for (auto* enemy : Enemies()) {
            if (enemy->_botState == "dead") felled = enemy;
        }
        return felled != nullptr;
    });
    ASSERT_GE(tripped, 0.0f) << "no enemy walked into the wires";
    const double fellAt = engine::Time::time();
    std::printf("[fight] %s tripped the bomb after %.0f s of patrol\n", felled->_Name.c_str(), tripped);
    EXPECT_LT(glm::distance(felled->transform().position(), trap), 4.0f);
    EXPECT_EQ(scene().FindObjectOfType<game::GrenadeTrapPlace>(), nullptr);
    EXPECT_FALSE(scene().FindObjectsOfClass("BotEnemyRagDoll").empty()) << "it lies as a ragdoll";

    // It gets up no sooner than a minute, once the player is far and looks elsewhere: the player
    // walks to a waypoint 15 to 40 m off and turns its back.
    const glm::vec3 fallen = felled->transform().position();
    for (glm::vec3 p : MarkerPositions("PointBot")) {
        const float d = glm::distance(p, fallen);
        if (d > 15.0f && d < 40.0f && walker->Reaches(p)) {
            EXPECT_EQ(walker->WalkTo(p), "");
            break;
        }
    }
    const glm::vec3 back = walker->feet() - fallen;
    // The controller turns the body to its own yaw every frame: turning the transform alone lasts a frame.
    player->bodyRotationX = glm::degrees(std::atan2(back.x, back.z));
    player->transform().setEulerAngles({0.0f, player->bodyRotationX, 0.0f});
    const float revived = Until(200.0f, [&] { return felled->_botState == "norm"; });
    ASSERT_GE(revived, 0.0f) << "it never got up";
    EXPECT_GE(engine::Time::time() - fellAt, 60.0 - 0.5) << "up again before the bomb's wait was over";
    const glm::vec3 up = felled->transform().position();
    walker->Wait(8.0f);
    EXPECT_GT(glm::distance(felled->transform().position(), up), 1.0f) << "it patrols on";
}

TEST_F(FightBack, AGrenadeAtThePlayersOwnFeetOnTheLastLifeEndsTheRun) {
    game::VariblesGlobal::_Lifes = 1;
    engine::GameObject* grenade = engine::Instantiate("E/Objects/Grenade", walker->feet() + glm::vec3(0.5f, 0.3f, 0),
                                                      glm::quat(1, 0, 0, 0));
    ASSERT_NE(grenade, nullptr);
    EXPECT_EQ(walker->UseAt(*grenade), "");
    walker->Wait(0.2f);
    ASSERT_EQ(game::VariblesGlobal::_ItemInHand, "Grenade");
    // Thrown straight down: it lands by the player's feet.
    player->MainCamera->transform().setLocalEulerAngles({89.0f, 0, 0});
    engine::Input::SetKey(engine::Key::Q, true);
    walker->Wait(Walker::kFrame);
    engine::Input::SetKey(engine::Key::Q, false);
    walker->Wait(2.0f);
    EXPECT_EQ(player->PlayerState, "dead");
    EXPECT_EQ(player->_WhoKillMe, "GrenadeDropBoom");
    // The death camera hands over to the losing end, never to another life.
    const float ended = Until(15.0f, [&] {
        return !scene().FindObjectsOfClass("PromoBadCamera").empty() ||
               !scene().FindObjectsOfClass("CanvasWinWindows").empty();
    });
    EXPECT_GE(ended, 0.0f) << "the run did not end";
    EXPECT_TRUE(scene().FindObjectsOfClass("CanvasLifeMinus").empty()) << "no life-loss screen with no life left";
    EXPECT_NE(player->PlayerState, "norm");
}

}  // namespace
}  // namespace test
