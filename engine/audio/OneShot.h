#pragma once
// Marks a sound object that plays once and then removes itself: once no AudioSource on
// the object is playing any more, the object is destroyed (at the end of that frame).
#include "engine/scene/Component.h"

namespace engine {

class OneShot : public Component {
protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
