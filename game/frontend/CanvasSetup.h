#pragma once
// The in-level settings screen: pauses play while open, steps the look sensitivity, and
// leaves either back to the level or to the main menu (saving first either way).
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
class Text;
}

namespace game {

class CanvasSetup : public engine::Behaviour {
public:
    static inline engine::Ref<CanvasSetup> instance;

    engine::Ref<engine::Text> _sensValue;

    void _SensPlus();
    void _SensMinus();
    void _Close();
    void _MainMenu();
    void _SetValueSens();

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;
};

// Sensitivity after one step of `delta`: to one decimal place (halves to even), within 0.1..100.
float SteppedSensitivity(float current, float delta);

void RegisterCanvasSetup();

}  // namespace game
