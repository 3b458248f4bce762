#pragma once
// The start cutscene's own behaviours: it ends on "PromoEnd", raised by its camera's
// animation at the end of the move or by the skip button, and then removes itself.
#include "engine/scene/Behaviour.h"

namespace game {

class PromoStart : public engine::Behaviour {
public:
    void PromoEnd();
    void _Skip();

protected:
    void Start() override;
    // The skip button must stay clickable with a mouse.
    void Update() override;
};

class PromoStartCamera : public engine::Behaviour {
public:
    void TriggerEventPromoEnd();
    void _ShowBlackWhite();
};

void RegisterPromoStart();

}  // namespace game
