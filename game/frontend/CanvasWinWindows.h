#pragma once
// The result screen behind both endings: game time, achievement count, the outcome for
// analytics, an interstitial one second in, the continue button after three.
#include <string>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
class Text;
}

namespace game {

// "HH:MM:SS", at least two digits each, hours with all their digits; a negative time
// (a clock that went backwards) reads as 00:00:00.
std::string FormatTime(float timeInSeconds);

// What analytics hears of a finished level: a bad ending is a loss even though a catch on
// the last life leaves one life on the count.
std::string_view OutcomeEvent(bool badEnding, int lives);

class CanvasWinWindows : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> _Button;
    engine::Ref<engine::Text> textTime;
    engine::Ref<engine::Text> textAchivements;
    // Set on the defeat screen's template.
    bool _BadEnding = false;

    void _Close();

protected:
    void Start() override;
    void Update() override;

private:
    bool leaving_ = false;
};

// The loading screen's marker; the screen goes with the scene it covers.
class CanvasLoading : public engine::Behaviour {};

void RegisterCanvasWinWindows();

}  // namespace game
