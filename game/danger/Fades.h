#pragma once
// The two fades: the black fade screen shown at every cut (2 s) and the fade of one blood
// splash (3 s). Each removes its object when it is fully clear.
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
class Image;
}

namespace game {

class PanelBlackWhite : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> _parent;
    float Alpha = 1.0f;
    engine::Ref<engine::Image> image;

protected:
    void Update() override;
};

class BloodBlackWhite : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> _parent;
    float Alpha = 1.0f;
    engine::Ref<engine::Image> image;

protected:
    void Start() override;
    void Update() override;
};

}  // namespace game
