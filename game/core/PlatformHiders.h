#pragma once
// Objects that exist for one control scheme only; each acts once, when it starts.
#include "engine/scene/Behaviour.h"

namespace game {

// Removes its object unless the device is "mobile" (touch-only objects).
class DesktopDestroy final : public engine::Behaviour {
protected:
    void Start() override;
};

// Removes its object when the device is "mobile" (keyboard-and-mouse-only objects).
class MobileDestroy final : public engine::Behaviour {
protected:
    void Start() override;
};

void RegisterPlatformHiders();

}  // namespace game
