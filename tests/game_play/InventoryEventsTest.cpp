// Items tell the HUD nothing directly: the inventory announces the hand and the found backpack
// through the event hub, and the HUD follows.
#include "GameWorld.h"
#include "engine/resources/Instantiate.h"
#include "game/items/Hand.h"
#include "game/items/InteractableItem.h"
#include "game/items/ItemKinds.h"

namespace {

// The backpack's _initialization is not called here, unlike in the crafting tests, so the HUD
// starts without a found backpack.
class InventoryEvents : public test::GameWorld {
protected:
    InventoryEvents() {
        Floor();
        hud = &Hud();
        player = &Player();
        Frames(10);
    }
    bool DropButtonShown() const { return hud->_DropObject->activeSelf(); }

    game::CanvasFPSController* hud = nullptr;
    game::FPSController* player = nullptr;
};

TEST_F(InventoryEvents, TheDropButtonFollowsTheHand) {
    EXPECT_FALSE(DropButtonShown());
    engine::GameObject* key = engine::Instantiate("E/Objects/KeyYellow", {3, 0.2f, 3}, glm::quat(1, 0, 0, 0));
    ASSERT_NE(key, nullptr);
    key->GetComponent<game::InteractableItem>()->_Action();
    EXPECT_EQ(game::Hand::Item(), "KeyYellow");
    // No frame runs between the action and this check, so the event has to reach the HUD within
    // the call itself.
    EXPECT_TRUE(DropButtonShown());
    // The fixture builds the hand without children, so the one child counted here is the picture.
    EXPECT_EQ(player->FPSHand->transform().children().size(), 1u) << "the picture hangs under the hand";
    game::InteractableItem::_DropObjectFromHand();
    EXPECT_EQ(game::Hand::Item(), "");
    EXPECT_FALSE(DropButtonShown());
}

TEST_F(InventoryEvents, FindingTheBackpackPutsUpItsButtonAndStore) {
    ASSERT_FALSE(hud->_BakcPackActivate);
    engine::GameObject& bag = scene().CreateObject("Backpack");
    bag.transform().setPosition({3, 0.2f, 3});
    auto& backpack = bag.AddComponent<game::Backpack>();
    // The bag is a bare object with the component, not a template; this frame lets it start before
    // it is used.
    Frames(1);
    backpack._Action();
    EXPECT_TRUE(hud->_BakcPackActivate);
    EXPECT_TRUE(game::BackpackManager::instance) << "the store lives once the backpack is found";
}

}  // namespace
