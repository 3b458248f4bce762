#pragma once
// On the touch scheme, a player who reaches for the keyboard is told once per run, in one line,
// that the game plays with keyboard and mouse when started with --device desktop.
#include "engine/scene/Behaviour.h"

namespace game {

class TouchSchemeHint : public engine::Behaviour {
public:
    // Whether the line was shown in this process (tests reset it).
    static inline bool shown = false;

protected:
    void Update() override;
};

void RegisterTouchSchemeHint();

}  // namespace game
