#pragma once
// The buried find: at the level's start it sinks half a unit under one of its random places;
// the old map raises it back and marks it with the help effect.
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace game {

class HiddenObject : public engine::Behaviour {
public:
    int _State = 0;                       // 1 once revealed
    engine::Ref<engine::GameObject> _FX;  // the help effect, while it lasts

    // Raised once; later calls only bring back the effect if it has gone.
    void _Activate();

    // Depth under its place while buried, in units.
    static constexpr float kBuriedDepth = 0.5f;

protected:
    void Start() override;
};

void RegisterHiddenObject();

}  // namespace game
