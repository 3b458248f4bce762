#pragma once
// The blood screen: splashes round the edges of the view. It starts with a few that stay;
// kill cutscenes add fading ones over their length.
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
class RectTransform;
}

namespace game {

class CanvasBlood : public engine::Behaviour {
public:
    engine::Ref<engine::RectTransform> _Canvas;
    int itemCount = 6;

    void _AddBlood(bool _timeAlpha);

protected:
    void Start() override;
};

// In a kill cutscene: `_Count` fading splashes spread evenly from `_startTime` towards `_endTime`.
class KillsAddBlood : public engine::Behaviour {
public:
    float _startTime = 0.0f;
    float _endTime = 0.0f;
    int _Count = 0;
    engine::Ref<CanvasBlood> canvasBlood;

    engine::Routine StartAddingBlood(float _time);

protected:
    void Start() override;
    void OnDestroy() override;
};

}  // namespace game
