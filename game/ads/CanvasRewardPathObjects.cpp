/*
 * Fills the list of items the player can be guided to, and turns a press on a row into a rewarded
 * ad request. Start makes the rows once, so items that appear later are not listed. The chosen
 * item travels in a static reference, because the reward is handled apart from this list.
 */
#include "game/ads/CanvasRewardPathObjects.h"

#include "engine/resources/Instantiate.h"
#include "engine/scene/ClassRegistry.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Graphic.h"
#include "game/ads/CanvasBackPackReward.h"
#include "game/items/InteractableItem.h"
#include "game/player/FPSController.h"

namespace game {

void CanvasRewardPathObjects::Start() {
    instance = engine::Ref<CanvasRewardPathObjects>(*this);
    engine::GameObject* content = _Content.get();
    if (!content) return;
    for (InteractableItem* item : scene().FindObjectsOfType<InteractableItem>()) {
        // The copy in the player's hand is not something to be led to.
        if (!item->_RewardSearch || item->gameObject().GetComponentInParent<FPSHand>()) continue;
        engine::GameObject* row = engine::Instantiate("E/UI/CanvasRewardPathObjectsItem");
        auto* entry = row ? row->GetComponent<CanvasRewardPathObjectsItem>() : nullptr;
        // A row that could not be created, or lacks its component, is skipped without stopping the
        // rest of the list.
        if (!entry) continue;
        if (engine::Image* icon = entry->_Image.get()) icon->sprite = item->Ico;
        // Each row keeps a Ref to its item, and _ViewAd passes exactly that one on.
        entry->_Object = engine::Ref<engine::GameObject>(item->gameObject());
        row->transform().SetParent(&content->transform(), false);
    }
}

void CanvasRewardPathObjects::OnDestroy() {
    if (instance.get() == this) instance = nullptr;
}

void CanvasRewardPathObjects::_Close() {
    gameObject().SetActive(false);
    scene().Destroy(gameObject());
}

void CanvasRewardPathObjectsItem::_ViewAd() {
    // The item is set before the ad is requested, so the choice is in place whenever the reward
    // arrives.
    CanvasRewardPathObjects::_ObjectsReward = _Object;
    // Reward 5 is the path to an item; CanvasInfoboxReward shows row 48 for it.
    RequestRewardedAd(5);
}

void RegisterCanvasRewardPathObjects() {
    auto& r = engine::ClassRegistry::Global();
    r.Add<CanvasRewardPathObjects>("CanvasRewardPathObjects")
        .Field("_Content", &CanvasRewardPathObjects::_Content)
        .Operation("_Close", &CanvasRewardPathObjects::_Close);
    r.Add<CanvasRewardPathObjectsItem>("CanvasRewardPathObjectsItem")
        .Field("_Image", &CanvasRewardPathObjectsItem::_Image)
        .Operation("_ViewAd", &CanvasRewardPathObjectsItem::_ViewAd);
}

}  // namespace game
