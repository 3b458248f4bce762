#pragma once
// Rings, help effects and guides of the rewards last a fixed time. They carry the level's
// DestroyObjectM when the game has that class; until then a timer of this library stands in.
#include "engine/scene/Behaviour.h"

namespace game {

// Removes `object` after `seconds`: sets the _Time of its DestroyObjectM (adding one when it
// has none), or attaches RewardExpiry where the class does not exist.
void RemoveAfter(engine::GameObject& object, float seconds);

class RewardExpiry : public engine::Behaviour {
public:
    float _Time = 60.0f;

protected:
    void Update() override;
};

}  // namespace game
