#pragma once
// The work bench in the garage: using it opens the crafting screen, whose results appear at
// the vice's craft point.
#include "engine/scene/Ref.h"
#include "game/items/InteractableItem.h"

namespace game {

class CanvasCraft;

class Vice : public InteractableItem {
public:
    engine::Ref<engine::GameObject> _PositionCraft;
    engine::Ref<CanvasCraft> _CanvasCraft;

    void _Action() override;
};

void RegisterVice();

}  // namespace game
