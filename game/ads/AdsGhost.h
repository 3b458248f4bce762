#pragma once
// Ghost mode on touch devices: an interstitial countdown after every 300 s of play, `count`
// times, then the scheduler removes itself.
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
class Text;
}

namespace game {

class AdsGhost : public engine::Behaviour {
public:
    static constexpr float kInterval = 300.0f;

    float _time = 0.0f;
    int count = 3;

protected:
    void Update() override;
};

// "ADS 5" counting down; at 0 it asks the wrapper for an interstitial and closes. It neither
// pauses the game nor can be skipped.
class CanvasAdsGhost : public engine::Behaviour {
public:
    engine::Ref<engine::Text> _text;
    float _timer = 5.0f;

protected:
    void Start() override;
    void Update() override;
};

void RegisterAdsGhost();

}  // namespace game
