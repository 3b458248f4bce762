/*
 * Keeps the held item as a bare name in one global string, with its picture as a child of the hand
 * anchor. Hold and Clear both write the name before raising "HandChanged", so a listener that
 * reads Item sees the new state.
 */
#include "game/items/Hand.h"

#include <vector>

#include "engine/physics/CharacterController.h"
#include "engine/scene/Scene.h"
#include "game/core/EventManager.h"
#include "game/core/VariblesGlobal.h"

namespace game {

bool FPSHand::DropPoint(glm::vec3& out) const {
    const engine::GameObject* player = body.get();
    if (!player) return false;
    out = player->transform().position();
    if (const engine::CharacterController* feet = capsule.get()) {
        out = feet->transform().position();
        out.y = feet->bounds().min.y;
    }
    return true;
}

void FPSHand::OnDestroy() {
    // An older hand destroyed late must not unregister a newer one.
    if (instance.get() == this) instance = nullptr;
}

namespace Hand {

const std::string& Item() {
    return VariblesGlobal::_ItemInHand;
}

void Hold(const std::string& itemName) {
    VariblesGlobal::_ItemInHand = itemName;
    EventManager::TriggerEvent("HandChanged");
}

void Clear() {
    if (FPSHand* hand = FPSHand::instance.get()) {
        // Copied, so the loop does not walk the live child list while destroying its members.
        const std::vector<engine::Transform*> pictures = hand->transform().children();
        for (engine::Transform* picture : pictures) hand->scene().Destroy(picture->gameObject());
    }
    VariblesGlobal::_ItemInHand.clear();
    EventManager::TriggerEvent("HandChanged");
}

}  // namespace Hand

}  // namespace game
