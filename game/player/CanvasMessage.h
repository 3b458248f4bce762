#pragma once
// The short-lived message box, and the frame-rate readout.
#include <string>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
class Text;
}

namespace game {

class CanvasMessage : public engine::Behaviour {
public:
    engine::Ref<engine::Text> _Text;
    float _DestroyTime = 5.0f;  // seconds left

    // Opens "E/UI/CanvasMessage" showing `text`; callers keep the screen and open another
    // only once it is gone, so one source never stacks messages.
    static engine::GameObject* _CreateMessage(const std::string& text);

protected:
    void Start() override;
    void Update() override;
};

class showFPS : public engine::Behaviour {
public:
    engine::Ref<engine::Text> fpsText;
    float deltaTime = 0.0f;  // smoothed frame time
    float _TimeLeft = 0.0f;  // game time of the last refresh
    float fps = 0.0f;

protected:
    void Update() override;
};

void RegisterCanvasMessage();

}  // namespace game
