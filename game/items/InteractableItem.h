#pragma once
// Base of everything the interaction ray can use. Pick-up kinds get the whole carrying
// model from it: one hand (the held item's name plus a visual copy under the hand anchor)
// and the backpack; dropping makes a fresh world object at the player's feet; placement
// puts an item on a random marker of its kind when a level starts.
#include <string>

#include <glm/vec3.hpp>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace game {

class InteractableItem : public engine::Behaviour {
public:
    std::string Ico;  // icon sprite, shown in the backpack and the item-path list
    bool _RewardSearch = false;
    engine::Ref<engine::GameObject> _message;
    engine::Ref<engine::GameObject> _Ring;
    bool _ChangePosition = false;
    std::string _NameItemInHand;

    virtual void _Action() {}
    virtual void _SetSpawn(const std::string& /*markerName*/) {}
    virtual void _CorrectPosition() {}
    // Puts the item on a random active marker of class <own class> + markerName ("" means
    // "PointSpawn"), raised by `offset`; with no such marker, at the offset from the origin.
    virtual void _SetToSpawnPoint(glm::vec3 offset, const std::string& markerName);
    virtual void _Destroy();
    // The pick-up rule: into the hand, or into the backpack while it has room.
    virtual void _Take(const std::string& itemName);
    virtual void _CreateUi() {}

    void _TakeInHand(const std::string& itemName);
    // Drops the held item at the player's feet; the new world object, or nullptr with an empty hand.
    static engine::GameObject* _DropObjectFromHand();
    // Uses up the held item: the hand empties and nothing is dropped.
    static void _DestroyObjectFromHand();
    static void _DestroyUi();

private:
    bool _TakeInBackPack(const std::string& itemName);
    static void _ChangeLayerRecursively(engine::Transform& transform, int layer);
    static void ClearHand();
};

void RegisterInteractableItem();

}  // namespace game
