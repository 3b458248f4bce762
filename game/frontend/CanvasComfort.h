#pragma once
// The settings screen's second page: brightness with its calibration picture, the three volumes,
// field of view, invert Y, mouse smoothing and captions, and a reset. Each step is applied and
// stored at once (game/frontend/ComfortSettings.h); the page pauses play while open like the first.
#include <string>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "game/frontend/ComfortSettings.h"

namespace engine {
class Image;
class Slider;
class Text;
}  // namespace engine

namespace game {

class CanvasComfort : public engine::Behaviour {
public:
    enum class Setting { Brightness, Master, Ambience, Effects, FieldOfView };

    static inline engine::Ref<CanvasComfort> instance;

    engine::Ref<engine::Text> _brightnessValue;
    engine::Ref<engine::Text> _masterValue;
    engine::Ref<engine::Text> _ambienceValue;
    engine::Ref<engine::Text> _effectsValue;
    engine::Ref<engine::Text> _fovValue;
    engine::Ref<engine::Text> _invertValue;
    engine::Ref<engine::Text> _smoothingValue;
    engine::Ref<engine::Text> _captionsValue;
    // Bars under the five numbers: dragged, they set the value as the buttons step it.
    engine::Ref<engine::Slider> _brightnessSlider;
    engine::Ref<engine::Slider> _masterSlider;
    engine::Ref<engine::Slider> _ambienceSlider;
    engine::Ref<engine::Slider> _effectsSlider;
    engine::Ref<engine::Slider> _fovSlider;
    // The calibration symbol: drawn in the shade the level's darkest detail gets at this brightness.
    engine::Ref<engine::Image> _symbol;

    void _BrightnessPlus() { Step(Setting::Brightness, 10); }
    void _BrightnessMinus() { Step(Setting::Brightness, -10); }
    void _MasterPlus() { Step(Setting::Master, 10); }
    void _MasterMinus() { Step(Setting::Master, -10); }
    void _AmbiencePlus() { Step(Setting::Ambience, 10); }
    void _AmbienceMinus() { Step(Setting::Ambience, -10); }
    void _EffectsPlus() { Step(Setting::Effects, 10); }
    void _EffectsMinus() { Step(Setting::Effects, -10); }
    void _FovPlus() { Step(Setting::FieldOfView, 5); }
    void _FovMinus() { Step(Setting::FieldOfView, -5); }
    void _ToggleInvertY();
    void _ToggleSmoothing();
    void _ToggleCaptions();
    void _Reset();
    void _Keys();
    void _Close();
    // Opens the page over the first one (the settings screen's "More" button).
    static void _Open();

    // Fills every value label from the settings in force.
    void _Refresh();

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    static int& Field(ComfortSettings& s, Setting which);
    engine::Slider* SliderOf(Setting which) const;
    void Step(Setting which, int delta);
    void Slide(Setting which, float value);
    void Toggle(bool ComfortSettings::*flag);
};

// Sits on the first page's screen so its "More" button has an operation to call.
class CanvasComfortOpener : public engine::Behaviour {
public:
    void _Open() { CanvasComfort::_Open(); }
};

// The shade of the calibration symbol at `brightnessPercent`: the level's near-black detail (a
// display value of 0.035) bent by the same gamma the final pass uses.
float CalibrationShade(int brightnessPercent);

void RegisterCanvasComfort();

}  // namespace game
