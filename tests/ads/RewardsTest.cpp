// What each reward grants and says, the offers screen, the path list and its guide.
#include <functional>
#include <string>
#include <vector>

#include "AdsWorld.h"
#include "engine/resources/Instantiate.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiTesting.h"
#include "game/ads/CanvasBackPackReward.h"
#include "game/ads/CanvasInfoboxReward.h"
#include "game/ads/CanvasRewardPathObjects.h"
#include "game/enemy/BotHelper.h"
#include "game/core/EventCallback.h"
#include "game/items/BackpackManager.h"
#include "game/items/InteractableItem.h"

namespace {

using game::ADSRavenfold;

// Counts "ChangeLifes".
class LivesProbe : public engine::Behaviour {
public:
    int changes = 0;
    void Changed() { ++changes; }
};

// Fixture with a small level: three items, a probe for the lives event and the object that grants
// rewards. Tests set the static reward number, call the gift directly without playing an ad, run a
// frame or two and look at the effect. The members are public because the lambdas in the first
// test reach them through a Rewards reference, which protected access would refuse.
class Rewards : public test::AdsWorld {
public:
    Rewards() { Level(); }
    // Can be called again in mid-test. It replaces the scene, so probe and gift are assigned anew;
    // pointers taken from the earlier scene must not be used afterwards.
    void Level() {
        engine.NewEmptyScene("Ads");
        LevelServices();
        probe = &scene().CreateObject("Probe").AddComponent<LivesProbe>();
        game::EventManager::Subscribe("ChangeLifes", game::EventCallback::Bind(*probe, &LivesProbe::Changed));
        for (const char* name : {"Axe", "KeyCar", "Rope"}) Item(name);
        gift = &scene().CreateObject("Gift").AddComponent<game::ADSRewardGift>();
        // One frame for the new components to start before a test uses them.
        Frames(1);
    }
    // The name must be that of a prefab under E/Objects with an InteractableItem on it, as the
    // result is dereferenced without a check. Every item is placed at the same spot.
    game::InteractableItem& Item(const std::string& name) {
        engine::GameObject* object =
            engine::Instantiate("E/Objects/" + name, {2, 0.2f, 2}, glm::quat(1, 0, 0, 0));
        return *object->GetComponent<game::InteractableItem>();
    }
    int Rings(game::InteractableItem& item) {
        int rings = 0;
        for (engine::Transform* child : item.transform().children())
            rings += child->gameObject().name() == "Ring";
        return rings;
    }
    std::string InfoBoxText() {
        auto* box = scene().FindObjectOfType<game::CanvasInfoboxReward>();
        // An absent box gives "(no box)", so it can be told from a box with empty text, which is
        // what reward 0 expects.
        return box && box->text ? box->text->text : "(no box)";
    }
    std::vector<game::InteractableItem*> Items() {
        return scene().FindObjectsOfType<game::InteractableItem>();
    }

    LivesProbe* probe = nullptr;
    game::ADSRewardGift* gift = nullptr;
};

TEST_F(Rewards, EachRewardGrantsItsBonusAndNamesIt) {
    struct Case {
        int id;
        std::string text;
        std::function<void(Rewards&)> check;
    };
    // The expected values are absolute: four backpack slots, set below, become five. Reward 0
    // matches no bonus, yet the box still opens, with an empty text.
    const std::vector<Case> cases = {
        {1, "+1 Life",
         [](Rewards& t) {
             EXPECT_EQ(game::VariblesGlobal::_Lifes, 6);
             EXPECT_EQ(t.probe->changes, 1);
         }},
        {2, "+1 Backpack Slot",
         [](Rewards&) { EXPECT_EQ(game::BackpackManager::_MaxColsItemsInBackPack, 5); }},
        {3, "+1 Energy Drink", [](Rewards&) { EXPECT_EQ(game::VariblesGlobal::_ItemInHand, "Energy"); }},
        {4, "Enable item highlighting for 1 minute",
         [](Rewards& t) {
             for (auto* item : t.Items()) {
                 EXPECT_EQ(t.Rings(*item), 1) << item->className();
                 EXPECT_TRUE(item->_Ring);
             }
         }},
        {5, "Show path to the item",
         [](Rewards& t) {
             engine::GameObject* target = game::CanvasRewardPathObjects::_ObjectsReward.get();
             ASSERT_NE(target, nullptr);
             EXPECT_NE(target->transform().Find("Help"), nullptr);
             EXPECT_EQ(t.scene().FindObjectsOfClass("BotSearchObject").size(), 1u);
         }},
        {0, "", [](Rewards& t) { EXPECT_EQ(t.probe->changes, 0); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("reward " + std::to_string(c.id));
        // Has to come before the slot count and the level, so that both are set up on the fresh
        // state.
        ResetProcessState();
        game::BackpackManager::_MaxColsItemsInBackPack = 4;
        Level();
        // Set for every reward although just number 5 uses it. It must follow Level(), which
        // creates the items it points to.
        game::CanvasRewardPathObjects::_ObjectsReward =
            engine::Ref<engine::GameObject>(Items().front()->gameObject());
        ADSRavenfold::_RewardNumber = c.id;
        gift->_GetReward();
        Frames(2);
        c.check(*this);
        EXPECT_EQ(InfoBoxText(), c.text);
    }
}

// The rings run on separate clocks. The first is made at 0 and the second at 30 seconds; at about
// 61 one is left, and at about 91 none.
TEST_F(Rewards, HighlightingTwiceGivesTwoRingsThatEachLastAMinute) {
    ADSRavenfold::_RewardNumber = 4;
    gift->_GetReward();
    Seconds(30);
    gift->_GetReward();
    Frames(1);
    for (auto* item : Items()) EXPECT_EQ(Rings(*item), 2);
    Seconds(31);
    for (auto* item : Items()) EXPECT_EQ(Rings(*item), 1) << "the first ring is gone after its minute";
    Seconds(30);
    for (auto* item : Items()) EXPECT_EQ(Rings(*item), 0);
}

TEST_F(Rewards, HighlightingWithNoItemsStillConfirms) {
    // Items() returns its own list, so destroying objects does not disturb the loop. The frame
    // after it lets the destruction take effect.
    for (auto* item : Items()) scene().Destroy(item->gameObject());
    Frames(1);
    ADSRavenfold::_RewardNumber = 4;
    gift->_GetReward();
    Frames(2);
    EXPECT_EQ(InfoBoxText(), "Enable item highlighting for 1 minute");
}

TEST_F(Rewards, ANewPathRewardReplacesTheGuideStillWalking) {
    ADSRavenfold::_RewardNumber = 5;
    game::CanvasRewardPathObjects::_ObjectsReward = engine::Ref<engine::GameObject>(Items()[0]->gameObject());
    gift->_GetReward();
    // Well inside the guide's minute, so the first guide is still in the scene when the second
    // reward comes.
    Seconds(10);
    game::CanvasRewardPathObjects::_ObjectsReward = engine::Ref<engine::GameObject>(Items()[1]->gameObject());
    gift->_GetReward();
    Frames(2);
    const auto guides = scene().FindObjectsOfClass("BotSearchObject");
    // Fatal, because the next line reads the first element.
    ASSERT_EQ(guides.size(), 1u);
    EXPECT_EQ(static_cast<game::BotSearchObject*>(guides[0])->_Target.get(), &Items()[1]->gameObject());
    Seconds(61);
    EXPECT_TRUE(scene().FindObjectsOfClass("BotSearchObject").empty()) << "the guide goes after its minute";
}

TEST_F(Rewards, APathRewardWhoseItemIsGoneOnlyConfirms) {
    ADSRavenfold::_RewardNumber = 5;
    // The reference is taken while the item is alive and the item is destroyed afterwards, so the
    // reward meets a target that has gone.
    game::CanvasRewardPathObjects::_ObjectsReward = engine::Ref<engine::GameObject>(Items()[0]->gameObject());
    scene().Destroy(Items()[0]->gameObject());
    Frames(1);
    gift->_GetReward();
    Frames(2);
    EXPECT_TRUE(scene().FindObjectsOfClass("BotSearchObject").empty());
    EXPECT_EQ(InfoBoxText(), "Show path to the item");
}

TEST_F(Rewards, ThePathListOffersEverySearchableItem) {
    struct Case {
        const char* name;
        std::vector<std::string> items;
        int rows;
    };
    for (const Case& c :
         {Case{"searchable and not", {"KeyCar", "Axe", "Rope"}, 2}, Case{"none searchable", {"Axe"}, 0}}) {
        SCOPED_TRACE(c.name);
        engine.NewEmptyScene("Ads");
        // Level() is not used here, as it would add its own three items to those of the case.
        LevelServices();
        for (const std::string& name : c.items) Item(name);
        // The items get a frame of their own before the list that looks for them is created.
        Frames(1);
        engine::Instantiate("E/UI/CanvasRewardPathObjects");
        Frames(2);
        auto rows = scene().FindObjectsOfType<game::CanvasRewardPathObjectsItem>();
        ASSERT_EQ(static_cast<int>(rows.size()), c.rows);
        for (auto* row : rows) {
            ASSERT_TRUE(row->_Object);
            // Ties each row's picture to the object the row refers to, so a mix-up between rows
            // would show.
            EXPECT_EQ(row->_Image->sprite, row->_Object->GetComponent<game::InteractableItem>()->Ico);
        }
    }
}

TEST_F(Rewards, EachPressOfThePathOfferReplacesTheListItOpened) {
    engine::Instantiate("E/UI/CanvasBackPackReward");
    Frames(2);
    auto* offers = game::CanvasBackPackReward::instance.get();
    // Fatal, since the pointer is used right after. The two frames above let the screen register
    // itself as the instance.
    ASSERT_NE(offers, nullptr);
    offers->_ADSshowObjectsPath();
    Frames(2);
    offers->_ADSshowObjectsPath();
    Frames(2);
    EXPECT_EQ(Count("CanvasRewardPathObjects"), 1);
    // Replacing the list must not lift the pause, because the offers screen is still open.
    EXPECT_TRUE(game::VariblesGlobal::_GamePause);
}

TEST_F(Rewards, TheInfoBoxClosesTheWholeOffersStack) {
    engine::Instantiate("E/UI/CanvasBackPackReward");
    Frames(2);
    // Opens the list over the offers, so that with the info box there are three layers to close.
    game::CanvasBackPackReward::instance->_ADSshowObjectsPath();
    Frames(2);
    ADSRavenfold::_RewardNumber = 1;
    gift->_GetReward();
    Frames(2);
    ASSERT_TRUE(engine::ui::PressPath("CanvasInfoboxReward/Panel/Ok"));
    Frames(2);
    // Counts cannot be negative, so a sum of 0 means that each of the three is gone.
    EXPECT_EQ(Count("CanvasInfoboxReward") + Count("CanvasBackPackReward") + Count("CanvasRewardPathObjects"),
              0);
    EXPECT_FALSE(game::VariblesGlobal::_GamePause);
}

}  // namespace
