#pragma once
// On the touch scheme, a player who reaches for the keyboard or moves the mouse to look is told
// once per run, in one line, that the game plays with keyboard and mouse when started with
// --device desktop.
#include <glm/vec2.hpp>

#include "engine/scene/Behaviour.h"

namespace game {

class TouchSchemeHint : public engine::Behaviour {
public:
    // Whether the line was shown in this process (tests reset it).
    static inline bool shown = false;

protected:
    void Update() override;

private:
    bool MouseLooked();

    glm::vec2 lastCursor_{0.0f};
    bool cursorKnown_ = false;   // a first report only says where the cursor is
    glm::vec2 travel_{0.0f};     // the cursor's net motion since it last came to rest
    double lastMotionAt_ = 0.0;  // application time of that motion
};

void RegisterTouchSchemeHint();

}  // namespace game
