/*
 * Fills the backpack screen from BackpackManager and handles taps on its tiles. Start copies
 * names, counts and icons into tiles once, so later changes in the store do not show; that
 * suffices because a tap on a tile ends by closing the screen. Each tile keeps a reference to its
 * screen for that purpose. Update holds the pause while the screen lives and OnDestroy lifts it.
 */
#include "game/core/ModalScreen.h"
#include "game/core/Removal.h"
#include "game/items/CanvasBackPack.h"

#include "engine/input/Input.h"
#include "engine/resources/Instantiate.h"
#include "engine/scene/ClassRegistry.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Graphic.h"
#include "game/core/PrefabManager.h"
#include "game/core/ResourcePaths.h"
#include "game/core/VariblesGlobal.h"
#include "game/items/BackpackManager.h"
#include "game/items/InteractableItem.h"

namespace game {
namespace {

// The icon on the item's template, read without instantiating it.
std::string IconOf(const std::string& itemName) {
    // Without a PrefabManager or a template the result is an empty sprite name. Only components on
    // the template's root are searched, and the first "Ico" that holds a string wins.
    PrefabManager* cache = PrefabManager::instance.get();
    const engine::TemplateData* data = cache ? cache->GetPrefab(ItemTemplatePath(itemName)) : nullptr;
    if (!data) return {};
    for (const engine::ComponentData& component : data->root.components) {
        auto it = component.fields.find("Ico");
        if (it != component.fields.end() && it->is_string()) return it->get<std::string>();
    }
    return {};
}

// Takes one of `name` out of the backpack and into the hand.
void TakeOutIntoHand(const std::string& name) {
    // Without a store the removal is skipped, but the item is still created and acted on.
    if (BackpackManager* store = BackpackManager::instance.get()) store->RemoveItem(name, 1);
    engine::GameObject* fresh = InstantiateCached(ItemTemplatePath(name));
    if (InteractableItem* item = fresh ? fresh->GetComponent<InteractableItem>() : nullptr) item->_Action();
}

}  // namespace

void CanvasBackPack::Start() {
    instance = engine::Ref<CanvasBackPack>(*this);
    BackpackManager* store = BackpackManager::instance.get();
    engine::GameObject* container = _Container.get();
    if (!store || !container) return;
    int tiles = 0;
    for (const auto& [name, count] : store->items) {
        if (count <= 0) continue;
        engine::GameObject* tile = engine::Instantiate("E/UI/CanvasBackPackItem");
        auto* item = tile ? tile->GetComponent<CanvasBackPackItem>() : nullptr;
        if (!item) continue;
        tile->transform().SetParent(&container->transform(), false);
        item->_NameItem = name;
        item->_CanvasBackPack = engine::Ref<CanvasBackPack>(*this);
        if (engine::Text* label = item->_TextCount.get()) label->text = std::to_string(count);
        if (engine::Image* icon = item->_Ico.get()) icon->sprite = IconOf(name);
        ++tiles;
    }
    // Pads by the tiles really made: 3 items with a limit of 4 give one empty tile. When more
    // names are stored than the limit allows, as "Energy" can cause, the loop does not run.
    for (int i = tiles; i < BackpackManager::_MaxColsItemsInBackPack; ++i) {
        if (engine::GameObject* empty = engine::Instantiate("E/UI/CanvasBackPackItemNull")) {
            empty->transform().SetParent(&container->transform(), false);
        }
    }
}

void CanvasBackPack::Update() {
    HoldModalPause();
}

void CanvasBackPack::OnDestroy() {
    // Checked so that a screen destroyed late does not clear the reference to a newer one.
    if (instance.get() == this) instance = nullptr;
    VariblesGlobal::_GamePause = false;
}

void CanvasBackPack::_Close() {
    RemoveFromPlay(gameObject());
    LockCursorForLooking();
    engine::Instantiate(kClickSound);
}

void CanvasBackPack::_ShowCanvasBackPackReward() {
    // Keeps a second tap from stacking another reward canvas while the first is still referenced.
    if (CanvasBackPackReward) return;
    CanvasBackPackReward = engine::Instantiate("E/UI/CanvasBackPackReward");
    engine::Instantiate(kClickSound);
}

void CanvasBackPackItem::_Click() {
    if (VariblesGlobal::_ItemInHand.empty()) {
        TakeOutIntoHand(_NameItem);
    } else {
        // The held name is copied before the drop, so the later AddItem does not depend on what
        // dropping leaves in _ItemInHand.
        _NameItemInHand = VariblesGlobal::_ItemInHand;
        engine::GameObject* dropped = InteractableItem::_DropObjectFromHand();
        TakeOutIntoHand(_NameItem);
        // The tile's item is out first, so a swap with a count of 1 always has room.
        BackpackManager* store = BackpackManager::instance.get();
        // The dropped object leaves the world only once the store has taken its name. If AddItem
        // refuses, it stays where it was dropped, so the player does not lose it.
        if (store && store->AddItem(_NameItemInHand, 1) && dropped) RemoveFromPlay(*dropped);
    }
    // Comes last because the tile sits in the container of the screen being closed.
    if (CanvasBackPack* screen = _CanvasBackPack.get()) screen->_Close();
}

void RegisterCanvasBackPack() {
    auto& r = engine::ClassRegistry::Global();
    r.Add<CanvasBackPack>("CanvasBackPack")
        .Field("_Container", &CanvasBackPack::_Container)
        .Operation("_Close", &CanvasBackPack::_Close)
        .Operation("_ShowCanvasBackPackReward", &CanvasBackPack::_ShowCanvasBackPackReward);
    r.Add<CanvasBackPackItem>("CanvasBackPackItem")
        .Field("_Ico", &CanvasBackPackItem::_Ico)
        .Field("_TextCount", &CanvasBackPackItem::_TextCount)
        .Operation("_Click", &CanvasBackPackItem::_Click);
}

}  // namespace game
