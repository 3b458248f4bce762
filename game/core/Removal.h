#pragma once
// Screens, effects and spent things leave play the same way: switched off at once (so nothing
// sees or draws them for the rest of the frame), destroyed at the frame's end.
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace game {

inline void RemoveFromPlay(engine::GameObject& object) {
    object.SetActive(false);
    object.scene().Destroy(object);
}

// Nothing for none.
inline void RemoveFromPlay(engine::GameObject* object) {
    if (object) RemoveFromPlay(*object);
}

}  // namespace game
