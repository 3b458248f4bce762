#pragma once
// What the player holds in hand. The inventory is the one writer of VariblesGlobal::_ItemInHand
// and of the held item's picture under the hand anchor; every change is announced as the event
// "HandChanged", which the HUD follows (the drop button), so items never call the HUD.
#include <functional>
#include <string>

#include <glm/vec3.hpp>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
class CharacterController;
}  // namespace engine

namespace game {

// The hand anchor under the player's camera; the picture of the held item is its child. The
// player fills in its side when it starts: where dropped items land and what a drink does.
class FPSHand final : public engine::Behaviour {
public:
    // The running player's hand; none while there is no player.
    static inline engine::Ref<FPSHand> instance;

    engine::Ref<engine::GameObject> body;                      // the player, for where drops land
    engine::Ref<engine::CharacterController> capsule;          // its capsule: drops land at its feet
    std::function<void(float boost, float until)> speedBoost;  // a drink's extra speed, until game time
    std::function<bool()> playing;  // the player is in play: not hiding, dead or escaping

    // Where an item dropped from the hand lands, or false without a player.
    bool DropPoint(glm::vec3& out) const;

protected:
    void OnDestroy() override;
};

namespace Hand {

// The name of the held item; empty when the hand is empty.
const std::string& Item();
// Holds `itemName` (the picture, if any, is hung by the caller under FPSHand::instance).
void Hold(const std::string& itemName);
// Empties the hand: the pictures under the anchor go, the name is cleared.
void Clear();

}  // namespace Hand

}  // namespace game
