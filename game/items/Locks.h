#pragma once
// Locks are usable objects that remove themselves when the player uses them holding a name from
// their key list; the key stays in the hand. What a lock guards is arranged by the level. A wall
// button removes its linked lock after a short press.
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/scene/Ref.h"
#include "game/items/InteractableItem.h"

namespace game {

class Lock : public InteractableItem {
public:
    std::vector<std::string> _keys;

    void _Action() override;
    bool ContainsItemInKeys(const std::string& itemName) const;

protected:
    struct Sounds {
        const char* opened;
        int messageRow;  // shown when the hand holds no key of the list
    };
    explicit Lock(Sounds sounds) : sounds_(sounds) {}
    // After the message, with no fitting key in hand.
    virtual void Refused() {}

private:
    Sounds sounds_;
};

class LockDoor final : public Lock {
public:
    LockDoor() : Lock({"E/Sounds/picklock", 2}) {}
    engine::Ref<engine::GameObject> _soundDoorClosed;  // the rattle now playing

protected:
    void Refused() override;
};

// Its sound plays at the chain, like the other locks', not where the sound template stands.
class LockChain final : public Lock {
public:
    LockChain() : Lock({"E/Sounds/Action", 17}) {}
};

class LockSafe final : public Lock {
public:
    LockSafe() : Lock({"E/Sounds/picklock", 9}) {}
};

class ButtonOpenDoor final : public InteractableItem {
public:
    engine::Ref<engine::GameObject> _Button;  // the part that moves in
    engine::Ref<LockDoor> _LockDoor;
    glm::vec3 _DefaultPosition{0.0f};
    bool _isPress = false;

    void _Action() override;

private:
    engine::Routine _OpenDoor();
};

void RegisterLocks();

}  // namespace game
