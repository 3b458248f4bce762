/*
 * Turns a click or the quick-use key into one use of the device: the screen is removed, the item
 * in hand destroyed and the device's template instantiated. The `throws_` flag picks where the
 * template starts and whether it comes through the cache.
 */
#include "game/danger/DeviceScreens.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/input/InputMap.h"
#include "engine/resources/Instantiate.h"
#include "engine/scene/ClassRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/core/PlayerActions.h"
#include "game/core/PrefabManager.h"
#include "game/items/InteractableItem.h"
#include "game/items/ItemKinds.h"
#include "game/player/FPSController.h"

namespace game {

void DeviceScreen::Update() {
    if (engine::InputMap::Down(actions::kQuickUse) && QuickUseKeyAllowed()) _Click();
}

void DeviceScreen::_Click() {
    if (throws_) {
        const FPSController* player = FPSController::instance.get();
        const engine::GameObject* hand = player && player->FPSHand ? &player->FPSHand->gameObject() : nullptr;
        // Taken before the item in hand is destroyed, and copied by value; with no player or hand
        // the screen's own position serves.
        const glm::vec3 from = hand ? hand->transform().position() : transform().position();
        gameObject().SetActive(false);
        scene().Destroy(gameObject());
        InteractableItem::_DestroyObjectFromHand();
        InstantiateCached(device_, from, glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
        return;
    }
    engine::Instantiate(device_);
    gameObject().SetActive(false);
    scene().Destroy(gameObject());
    InteractableItem::_DestroyObjectFromHand();
}

void RegisterDeviceScreens() {
    auto& r = engine::ClassRegistry::Global();
    r.Add<CanvasGrenade>("CanvasGrenade").Operation("_Click", &CanvasGrenade::_Click);
    // The С in the Molotov names is the Cyrillic letter, in the class, this string and the
    // template path alike: typed in Latin it is a different name.
    r.Add<CanvasMolotovСocktail>("CanvasMolotovСocktail").Operation("_Click", &CanvasMolotovСocktail::_Click);
    r.Add<CanvasSmokeBomb>("CanvasSmokeBomb").Operation("_Click", &CanvasSmokeBomb::_Click);
    r.Add<CanvasGrenadeTrap>("CanvasGrenadeTrap").Operation("_Click", &CanvasGrenadeTrap::_Click);
    r.Add<CanvasDetectorDvijeniya>("CanvasDetectorDvijeniya").Operation("_Click", &CanvasDetectorDvijeniya::_Click);
}

}  // namespace game
