/*
 * Moves items between the world, the hand and the backpack. The carried item is only a name in
 * VariblesGlobal::_ItemInHand: taking removes the world object and stores its name, and dropping
 * builds a new object from the template of that name. _Take picks the destination, _TakeInHand and
 * _TakeInBackPack carry it out, and the static helpers empty the hand together with its screen.
 * Since the name is the whole state, code that needs the old one must read it before the hand is
 * cleared.
 */
#include "game/core/Removal.h"
#include "game/items/InteractableItem.h"

#include <vector>

#include "engine/log/Log.h"
#include "engine/physics/Collider.h"
#include "engine/scene/ClassRegistry.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Scene.h"
#include "engine/time/Random.h"
#include "game/core/PrefabManager.h"
#include "game/core/ResourcePaths.h"
#include "game/core/VariblesGlobal.h"
#include "game/items/BackpackManager.h"
#include "game/items/Hand.h"

namespace game {
namespace {

const glm::quat kNoRotation(1.0f, 0.0f, 0.0f, 0.0f);

void PlaySoundAt(const char* path, glm::vec3 position) { InstantiateCached(path, position, kNoRotation); }

}  // namespace

void InteractableItem::_Destroy() { RemoveFromPlay(gameObject()); }

void InteractableItem::_Take(const std::string& itemName) {
    BackpackManager* backpack = BackpackManager::instance.get();
    if (!backpack) {
        // Without a backpack the two items swap places. The drop has to come first, as Hold
        // overwrites the name it needs.
        if (!VariblesGlobal::_ItemInHand.empty()) _DropObjectFromHand();
        _TakeInHand(itemName);
        return;
    }
    if (VariblesGlobal::_ItemInHand.empty()) {
        _TakeInHand(itemName);
        return;
    }
    if (_TakeInBackPack(itemName)) return;
    // No room: the new item goes to the hand, the held one into the backpack if it stacks
    // there, else onto the floor.
    _NameItemInHand = VariblesGlobal::_ItemInHand;
    // The name was copied above because this call clears it. Holding a Rope and taking an Axe with
    // no room: the Rope lands at the feet and is then offered to the backpack. If accepted, the
    // floor copy is removed; if refused, it stays there. Either way the Axe ends up in the hand.
    engine::GameObject* dropped = _DropObjectFromHand();
    if (backpack->AddItem(_NameItemInHand, 1) && dropped) RemoveFromPlay(*dropped);
    _TakeInHand(itemName);
}

void InteractableItem::_TakeInHand(const std::string& itemName) {
    // Read before the item leaves play, for the sound at the end.
    const glm::vec3 where = transform().position();
    Hand::Hold(itemName);
    // The method goes on to call _CreateUi on this same item, so _Destroy must not free it on the
    // spot.
    _Destroy();
    engine::Transform* hand = FPSHand::instance ? &FPSHand::instance->transform() : nullptr;
    if (hand) {
        if (engine::GameObject* copy = InstantiateCached(ItemTemplatePath(itemName), hand->position(), hand->rotation(), hand)) {
            // Zeroing the local pose puts the picture exactly on the anchor, whatever pose
            // instantiation left it with.
            copy->transform().setLocalPosition(glm::vec3(0.0f));
            copy->transform().setLocalRotation(kNoRotation);
            // The copy is only a picture: it can be neither used nor bumped into.
            if (auto* item = copy->GetComponent<InteractableItem>()) {
                // Disabled before being destroyed, so the copy is inert even if the removal takes
                // effect later.
                item->setEnabled(false);
                copy->scene().Destroy(*item);
            }
            if (auto* box = copy->GetComponent<engine::BoxCollider>()) {
                box->setEnabled(false);
                copy->scene().Destroy(*box);
            }
            _ChangeLayerRecursively(copy->transform(), engine::Layers::NameToLayer("FPS"));
        }
    }
    _CreateUi();
    PlaySoundAt("E/Sounds/Item", where);
}

bool InteractableItem::_TakeInBackPack(const std::string& itemName) {
    PlaySoundAt("E/Sounds/itemtobackpack", transform().position());
    BackpackManager* backpack = BackpackManager::instance.get();
    // The world object goes only after the backpack has accepted it; on false it is untouched and
    // _Take can still put it in the hand.
    if (!backpack || !backpack->AddItem(itemName, 1)) return false;
    _Destroy();
    return true;
}

engine::GameObject* InteractableItem::_DropObjectFromHand() {
    // Null also comes back when there is no player or the template cannot be made, so callers must
    // test the result.
    if (VariblesGlobal::_ItemInHand.empty()) return nullptr;
    engine::GameObject* dropped = nullptr;
    glm::vec3 feet;
    if (FPSHand::instance && FPSHand::instance->DropPoint(feet)) {
        // Has to run before ClearHand, which wipes the name that selects the template.
        dropped = InstantiateCached(ItemTemplatePath(VariblesGlobal::_ItemInHand));
        if (dropped) dropped->transform().setPosition(feet);
    }
    ClearHand();
    return dropped;
}

void InteractableItem::_DestroyObjectFromHand() { ClearHand(); }

void InteractableItem::ClearHand() {
    Hand::Clear();
    _DestroyUi();
}

void InteractableItem::_DestroyUi() {
    if (engine::GameObject* screen = VariblesGlobal::_ObjectUi.get()) RemoveFromPlay(*screen);
}

void InteractableItem::_ChangeLayerRecursively(engine::Transform& transform, int layer) {
    // A negative layer leaves the whole tree on the layers it has.
    if (layer < 0) return;
    transform.gameObject().setLayer(layer);
    for (engine::Transform* child : transform.children()) _ChangeLayerRecursively(*child, layer);
}

void InteractableItem::_SetToSpawnPoint(glm::vec3 offset, const std::string& markerName) {
    const std::string marker = markerName.empty() ? "PointSpawn" : markerName;
    const std::string itemClass(className());
    _ChangePosition = false;
    // An item of class Axe with an empty markerName looks for markers of class "AxePointSpawn".
    const std::vector<engine::Component*> markers = scene().FindObjectsOfClass(itemClass + marker);
    if (markers.empty()) {
        engine::LogWarning("Game", "Объекты с именем {}PointSpawn не найдены.", itemClass);
        transform().setPosition(offset);
        return;
    }
    const engine::Component* chosen = markers[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(markers.size())))];
    // A marker at (2, 0, 3) with offset (0, 0.5, 0) puts the item at (2, 0.5, 3).
    transform().setPosition(chosen->transform().position() + offset);
}

void RegisterInteractableItem() {
    // The operations point to virtual methods, so calling one on a derived item runs that item's
    // override.
    engine::ClassRegistry::Global()
        .Add<InteractableItem>("InteractableItem")
        .Field("Ico", &InteractableItem::Ico)
        .Field("_RewardSearch", &InteractableItem::_RewardSearch)
        .Operation("_Action", &InteractableItem::_Action)
        .Operation("_CorrectPosition", &InteractableItem::_CorrectPosition)
        .Operation("_Destroy", &InteractableItem::_Destroy)
        .Operation("_CreateUi", &InteractableItem::_CreateUi);
}

}  // namespace game
