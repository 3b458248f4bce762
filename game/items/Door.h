#pragma once
// A door leaf hinged at its object's origin: the player swings it open and shut, the enemy's
// arrival opens it, and the player walking into it a while after opening shuts it again. The
// object carries the leaf's solid box collider and a larger trigger box round the leaf.
#include <string>

#include "engine/physics/Collider.h"
#include "engine/scene/Ref.h"
#include "game/items/InteractableItem.h"

namespace game {

class Door : public InteractableItem {
public:
    bool _Open = false;
    bool _Y = true;       // swings about the vertical axis
    bool _X = false;      // swings about its horizontal axis (hatches, lids)
    float Angle = 90.0f;  // degrees added to the closed angle when open
    std::string _SoundPath = "E/Sounds/Door";
    bool _CloseBotDoor = false;  // shuts again right after the enemy has opened it
    // The lock that keeps this door shut while it stands: the enemy cannot open it and the
    // player's use goes to the lock.
    engine::Ref<InteractableItem> _Lock;
    float AngleY = 0.0f;
    float AngleX = 0.0f;
    float _OpenTime = 0.0f;

    void _Action() override;
    // True while a solid body other than the walls stands where the leaf would sweep closing.
    bool _PathBlocked() const;

protected:
    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;

private:
    void Swing();
    // Shuts the door once nothing stands in the leaf's way.
    void CloseWhenClear();
    engine::Routine CloseAfterWait();
    engine::Routine _CloseDoor();
    const engine::BoxCollider* Leaf() const;
    glm::vec3 Pose(bool open) const;  // Euler angles of the leaf open or shut

    bool closePending_ = false;  // a close waits for the leaf's path to clear
    float closedRoll_ = 0.0f;    // the third angle of the shut leaf
};

void RegisterDoor();

}  // namespace game
