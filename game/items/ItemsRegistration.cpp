/*
 * Gathers the item library's class registrations into one call. InteractableItem is registered
 * before the kinds and locks that name it as their base. RegisterIngredientManager is not called
 * here and needs its own call.
 */
#include "game/items/ItemsRegistration.h"

#include "engine/scene/ClassRegistry.h"
#include "game/items/BackpackManager.h"
#include "game/items/CanvasBackPack.h"
#include "game/items/CanvasCraft.h"
#include "game/items/Door.h"
#include "game/items/InteractableItem.h"
#include "game/items/ItemKinds.h"
#include "game/items/Locks.h"
#include "game/items/Vice.h"

namespace game {

void RegisterItems() {
    engine::ClassRegistry::Global().Add<BackpackManager>("BackpackManager");
    RegisterInteractableItem();
    RegisterItemKinds();
    RegisterCanvasBackPack();
    RegisterDoor();
    RegisterLocks();
    RegisterVice();
    RegisterCanvasCraft();
}

}  // namespace game
