/*
 * Turns the number in ADSRavenfold::_RewardNumber into one of five bonuses. Lives, backpack slots
 * and energy take effect at once through the game's own counters and items. The item rings, the
 * help effect and the guide are spawned objects, each handed to RemoveAfter so that it goes after
 * kRewardSeconds. Missing prefabs or targets are tested for, and the bonus that needs them is then
 * left out.
 */
#include "game/ads/ADSRewardGift.h"

#include "engine/resources/Instantiate.h"
#include "engine/resources/ResourceStore.h"
#include "engine/scene/ClassRegistry.h"
#include "engine/scene/Scene.h"
#include "game/ads/ADSRavenfold.h"
#include "game/ads/AdsLog.h"
#include "game/ads/CanvasRewardPathObjects.h"
#include "game/ads/RewardLifetime.h"
#include "game/core/EventManager.h"
#include "game/core/PrefabManager.h"
#include "game/core/VariblesGlobal.h"
#include "game/enemy/BotHelper.h"
#include "game/items/BackpackManager.h"
#include "game/items/InteractableItem.h"
#include "game/items/ItemKinds.h"
#include "game/player/FPSController.h"

namespace game {
namespace {

constexpr const char* kGuideTemplate = "E/Bot/BotSearchObject";

// Removes the guide of an earlier path reward.
void RemoveOldGuides(engine::Scene& scene) {
    for (BotSearchObject* guide : scene.FindObjectsOfType<BotSearchObject>(true)) {
        guide->gameObject().SetActive(false);
        scene.Destroy(guide->gameObject());
    }
}

engine::GameObject* SpawnGuide(engine::GameObject& target, glm::vec3 from) {
    engine::GameObject* guide = engine::Instantiate(kGuideTemplate, from, glm::quat(1, 0, 0, 0));
    // Covers both a template that could not be created and one without a BotSearchObject; in the
    // second case the guide is still returned, but without a target.
    if (BotSearchObject* lead = guide ? guide->GetComponent<BotSearchObject>() : nullptr) {
        lead->_Target = engine::Ref<engine::GameObject>(target);
    }
    return guide;
}

}  // namespace

void ADSRewardGift::OnDestroy() {
    // Only the registered gift clears the static, so destroying an older one leaves its successor
    // reachable.
    if (instance.get() == this) instance = nullptr;
}

void ADSRewardGift::_GetReward() {
    AdsLog("#### ADSRewardGift _GetReward");
    // The wrapper sets the number just before this call. A value outside 1 to 5 grants nothing.
    switch (ADSRavenfold::_RewardNumber) {
        case 1:
            GiveLife();
            break;
        case 2:
            GiveBackpackSlot();
            break;
        case 3:
            GiveEnergy();
            break;
        case 4:
            HighlightItems();
            break;
        case 5:
            ShowPathToItem();
            break;
        default:
            break;
    }
    engine::Instantiate("E/UI/CanvasInfoboxReward");
}

void ADSRewardGift::GiveLife() {
    ++VariblesGlobal::_Lifes;
    // Sent after the count has gone up, so a listener that reads _Lifes sees the new value.
    EventManager::TriggerEvent("ChangeLifes");
}

void ADSRewardGift::GiveBackpackSlot() {
    ++BackpackManager::_MaxColsItemsInBackPack;
}

void ADSRewardGift::GiveEnergy() {
    engine::GameObject* drink = InstantiateCached("E/Objects/Energy");
    // The bonus is a drink created and used on the spot, so its effect is whatever Energy::_Action
    // does.
    if (Energy* energy = drink ? drink->GetComponent<Energy>() : nullptr) energy->_Action();
}

void ADSRewardGift::HighlightItems() {
    for (InteractableItem* item : scene().FindObjectsOfType<InteractableItem>()) {
        engine::GameObject* ring = InstantiateCached("E/FX/Ring");
        // Without the ring prefab no item can be marked, so the loop ends instead of trying it for
        // each one.
        if (!ring) return;
        ring->transform().SetParent(&item->transform(), true);
        // A zero offset under the item puts the ring at the item's own position and lets it move
        // along.
        ring->transform().setLocalPosition(glm::vec3(0.0f));
        item->_Ring = engine::Ref<engine::GameObject>(*ring);
        RemoveAfter(*ring, kRewardSeconds);
    }
}

void ADSRewardGift::ShowPathToItem() {
    engine::GameObject* target = CanvasRewardPathObjects::_ObjectsReward.get();
    if (!target) return;  // the chosen item is gone (taken or destroyed) since it was chosen
    if (engine::GameObject* help = engine::Instantiate("E/FX/Help")) {
        help->transform().SetParent(&target->transform(), false);
        help->transform().setLocalPosition(glm::vec3(0.0f));
        RemoveAfter(*help, kRewardSeconds);
    }
    // Has to come before SpawnGuide, because the search finds guides by type and would remove the
    // new one as well.
    RemoveOldGuides(scene());
    FPSController* player = FPSController::instance.get();
    // Without a player the guide starts at the target itself.
    const glm::vec3 from = player ? player->transform().position() : target->transform().position();
    if (engine::GameObject* guide = SpawnGuide(*target, from)) RemoveAfter(*guide, kRewardSeconds);
}

void RegisterADSRewardGift() {
    engine::ClassRegistry::Global()
        .Add<ADSRewardGift>("ADSRewardGift")
        .Operation("_GetReward", &ADSRewardGift::_GetReward);
}

}  // namespace game
