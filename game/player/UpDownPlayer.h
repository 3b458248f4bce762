#pragma once
// The HUD's crouch button, and the two trigger volumes that force a crouch in low passages
// and release it.
#include <string>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
class Image;
}

namespace game {

class UpDownPlayer : public engine::Behaviour {
public:
    static inline engine::Ref<UpDownPlayer> instance;

    engine::Ref<engine::Image> _Image;
    std::string _up;    // sprite while crouched: tapping stands up
    std::string _down;  // sprite while standing: tapping crouches

    void _Click();
    void _ChangeIcoSit();
    void _ChangeIcoUp();

protected:
    void Start() override;
    void OnDestroy() override;
};

class TriggerDown : public engine::Behaviour {
protected:
    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;
};

class TriggerUp : public engine::Behaviour {
protected:
    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;
};

void RegisterUpDownPlayer();

}  // namespace game
