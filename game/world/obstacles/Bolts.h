#pragma once
// A cover held by bolts: each bolt comes off with the wrench, and the last one throws the cover
// off towards the player; it is gone five seconds later.
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "game/world/obstacles/ToolObstacle.h"

namespace game {

class Bolts;

class Bolt final : public ToolObstacle {
public:
    Bolt() : ToolObstacle("Wrench", 12) {}
    engine::Ref<Bolts> _Bolts;  // set by the group when it starts

protected:
    void Clear() override;
};

class Bolts final : public engine::Behaviour {
public:
    std::vector<engine::Ref<Bolt>> _Bolts;
    engine::Ref<engine::GameObject> _Krishka;  // the cover
    float _PowerOpen = 200.0f;
    int _BoltCols = 0;  // bolts still in place

    // One bolt has come off.
    void _Action();

protected:
    void Start() override;
};

}  // namespace game
