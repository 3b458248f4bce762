/*
 * Runs the settings page whose buttons and sliders edit the comfort settings. An edit copies
 * Comfort::current(), alters one field and hands the copy to Comfort::Change, which clamps,
 * applies and stores it; _Refresh then redraws labels, symbol and sliders from what was kept, so
 * the widgets follow the settings in force. `instance` is set in Start and cleared in OnDestroy:
 * it stops a second page from opening and tells the first settings screen that Esc is not meant
 * for it.
 */
#include "game/frontend/CanvasComfort.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/input/Input.h"
#include "engine/resources/Instantiate.h"
#include "engine/scene/ClassRegistry.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Slider.h"
#include "game/core/ModalScreen.h"
#include "game/core/ResourcePaths.h"
#include "game/frontend/CanvasKeys.h"
#include "game/text/TextTables.h"

namespace game {
namespace {

constexpr const char* kComfortScreen = "E/UI/CanvasComfort";
constexpr int kRowOn = 160;
constexpr int kRowOff = 161;
// The settings that have a slider. Start wires the sliders and _Refresh positions them by walking
// this list, so a new slider setting needs an entry here as well as a case in Field and in
// SliderOf.
constexpr CanvasComfort::Setting kSliderSettings[] = {
    CanvasComfort::Setting::Brightness, CanvasComfort::Setting::Master, CanvasComfort::Setting::Ambience,
    CanvasComfort::Setting::Effects, CanvasComfort::Setting::FieldOfView};
// The level's darkest detail worth seeing, as a display value at brightness 100.
constexpr float kCalibrationDetail = 0.035f;

// A label the screen does not have is passed over, so _Refresh can name every label without
// testing each.
void Show(const engine::Ref<engine::Text>& label, const std::string& text) {
    if (engine::Text* t = label.get()) t->text = text;
}

std::string OnOff(bool on) {
    return VariblesGlobalTextConst::_T[on ? kRowOn : kRowOff];
}

}  // namespace

// Raises the detail's value to the power 100/brightness: at 100 it stays 0.035, at 200 the
// exponent is 0.5 and gives about 0.187, at 50 it is 2 and gives about 0.0012. The argument must
// not be zero; settings taken from Comfort lie in 50..200.
float CalibrationShade(int brightnessPercent) {
    return std::pow(kCalibrationDetail, 100.0f / static_cast<float>(brightnessPercent));
}

void CanvasComfort::_Open() {
    if (!instance) engine::Instantiate(kComfortScreen);
}

void CanvasComfort::Start() {
    instance = engine::Ref<CanvasComfort>(*this);
    // Has to come before _Refresh, whose OnOff reads rows 160 and 161 of the text table.
    VariblesGlobalTextConst::_Initialization();
    for (Setting which : kSliderSettings) {
        // The callback copies `which`, because the loop variable is gone by the time the player
        // drags, and holds `this`, so it must not be called once the page is destroyed.
        if (engine::Slider* slider = SliderOf(which))
            slider->onValueChanged = [this, which](float value) { Slide(which, value); };
    }
    _Refresh();
}

void CanvasComfort::Update() {
    // Esc closes the topmost screen as its close button does: this page unless the key list is open.
    if (engine::Input::GetKeyDown(engine::Key::Escape) && !CanvasKeys::instance) {
        // Returning here keeps the pause from being renewed in the frame that closes the page.
        _Close();
        return;
    }
    HoldModalPause();
}

void CanvasComfort::OnDestroy() {
    // Cleared only while it still points at this page, so the end of an older page cannot wipe the
    // entry of a newer one.
    if (instance.get() == this) instance = nullptr;
}

void CanvasComfort::_Refresh() {
    const ComfortSettings& s = Comfort::current();
    Show(_brightnessValue, fmt::format("{}%", s.brightness));
    Show(_masterValue, fmt::format("{}%", s.masterVolume));
    Show(_ambienceValue, fmt::format("{}%", s.ambienceVolume));
    Show(_effectsValue, fmt::format("{}%", s.effectsVolume));
    Show(_fovValue, fmt::format("{}°", s.fieldOfView));
    Show(_invertValue, OnOff(s.invertY));
    Show(_smoothingValue, OnOff(s.mouseSmoothing));
    Show(_captionsValue, OnOff(s.captions));
    if (engine::Image* symbol = _symbol.get()) {
        const float shade = CalibrationShade(s.brightness);
        symbol->color = {shade, shade, shade, 1.0f};
    }
    // Field hands out a writable reference and current() is const, so the sliders are read through
    // a copy; nothing is written to it.
    ComfortSettings shown = s;
    for (Setting which : kSliderSettings) {
        // Bars are set as well as labels, so a button step or a reset moves them, and a dragged
        // bar settles on the whole number that was kept.
        if (engine::Slider* slider = SliderOf(which))
            slider->SetValue(static_cast<float>(Field(shown, which)));
    }
}

// Returns a reference so that Step can add to the field and Slide can assign it. There is no
// default case: a Setting without a case of its own ends up at the field of view.
int& CanvasComfort::Field(ComfortSettings& s, Setting which) {
    switch (which) {
        case Setting::Brightness:
            return s.brightness;
        case Setting::Master:
            return s.masterVolume;
        case Setting::Ambience:
            return s.ambienceVolume;
        case Setting::Effects:
            return s.effectsVolume;
        case Setting::FieldOfView:
            break;
    }
    return s.fieldOfView;
}

// The counterpart of Field for widgets. The result is null when the screen has no such slider,
// which both callers test.
engine::Slider* CanvasComfort::SliderOf(Setting which) const {
    switch (which) {
        case Setting::Brightness:
            return _brightnessSlider.get();
        case Setting::Master:
            return _masterSlider.get();
        case Setting::Ambience:
            return _ambienceSlider.get();
        case Setting::Effects:
            return _effectsSlider.get();
        case Setting::FieldOfView:
            break;
    }
    return _fovSlider.get();
}

// The sum may leave the range for a moment: brightness 195, reached by dragging, plus 10 is 205,
// and Change keeps 200. _Refresh must follow Change so that the label shows 200 and not the raw
// sum.
void CanvasComfort::Step(Setting which, int delta) {
    ComfortSettings s = Comfort::current();
    Field(s, which) += delta;
    Comfort::Change(s);  // clamps to the setting's range
    _Refresh();
    engine::Instantiate(kClickSound);
}

// `value` is in the setting's own units, percent or degrees, and is rounded to the nearest whole
// number: 72.6 is stored as 73. No click is played here, so a drag that reports many values stays
// silent.
void CanvasComfort::Slide(Setting which, float value) {
    ComfortSettings s = Comfort::current();
    Field(s, which) = static_cast<int>(std::lround(value));
    Comfort::Change(s);
    _Refresh();
}

// The pointer to member lets one body serve the three switches; flags need no clamping, since
// Change clamps only the integer fields.
void CanvasComfort::Toggle(bool ComfortSettings::*flag) {
    ComfortSettings s = Comfort::current();
    s.*flag = !(s.*flag);
    Comfort::Change(s);
    _Refresh();
    engine::Instantiate(kClickSound);
}

void CanvasComfort::_ToggleInvertY() {
    Toggle(&ComfortSettings::invertY);
}
void CanvasComfort::_ToggleSmoothing() {
    Toggle(&ComfortSettings::mouseSmoothing);
}
void CanvasComfort::_ToggleCaptions() {
    Toggle(&ComfortSettings::captions);
}

// Reaches further than this page shows: the key bindings and the pad's look speed and dead zone go
// back to their defaults too.
void CanvasComfort::_Reset() {
    Comfort::ResetToDefaults();
    _Refresh();
    engine::Instantiate(kClickSound);
}

// This page stays open underneath; while the key list's instance is set, Update leaves Esc to the
// list.
void CanvasComfort::_Keys() {
    CanvasKeys::_Open();
    engine::Instantiate(kClickSound);
}

// Nothing is saved here because each change was stored when it was made. The page is switched off
// before it is handed to Destroy, so it is out of use whenever the removal itself takes place.
void CanvasComfort::_Close() {
    gameObject().SetActive(false);
    scene().Destroy(gameObject());
    engine::Instantiate(kClickSound);
}

// Members are registered under the strings given here, so renaming one in C++ does not change the
// name the registry knows. The Plus and Minus operations are defined in the header: steps of 10
// percent, or 5 degrees for the field of view.
void RegisterCanvasComfort() {
    auto& r = engine::ClassRegistry::Global();
    r.Add<CanvasComfort>("CanvasComfort")
        .Field("_brightnessValue", &CanvasComfort::_brightnessValue)
        .Field("_masterValue", &CanvasComfort::_masterValue)
        .Field("_ambienceValue", &CanvasComfort::_ambienceValue)
        .Field("_effectsValue", &CanvasComfort::_effectsValue)
        .Field("_fovValue", &CanvasComfort::_fovValue)
        .Field("_invertValue", &CanvasComfort::_invertValue)
        .Field("_smoothingValue", &CanvasComfort::_smoothingValue)
        .Field("_captionsValue", &CanvasComfort::_captionsValue)
        .Field("_symbol", &CanvasComfort::_symbol)
        .Field("_brightnessSlider", &CanvasComfort::_brightnessSlider)
        .Field("_masterSlider", &CanvasComfort::_masterSlider)
        .Field("_ambienceSlider", &CanvasComfort::_ambienceSlider)
        .Field("_effectsSlider", &CanvasComfort::_effectsSlider)
        .Field("_fovSlider", &CanvasComfort::_fovSlider)
        .Operation("_BrightnessPlus", &CanvasComfort::_BrightnessPlus)
        .Operation("_BrightnessMinus", &CanvasComfort::_BrightnessMinus)
        .Operation("_MasterPlus", &CanvasComfort::_MasterPlus)
        .Operation("_MasterMinus", &CanvasComfort::_MasterMinus)
        .Operation("_AmbiencePlus", &CanvasComfort::_AmbiencePlus)
        .Operation("_AmbienceMinus", &CanvasComfort::_AmbienceMinus)
        .Operation("_EffectsPlus", &CanvasComfort::_EffectsPlus)
        .Operation("_EffectsMinus", &CanvasComfort::_EffectsMinus)
        .Operation("_FovPlus", &CanvasComfort::_FovPlus)
        .Operation("_FovMinus", &CanvasComfort::_FovMinus)
        .Operation("_ToggleInvertY", &CanvasComfort::_ToggleInvertY)
        .Operation("_ToggleSmoothing", &CanvasComfort::_ToggleSmoothing)
        .Operation("_ToggleCaptions", &CanvasComfort::_ToggleCaptions)
        .Operation("_Reset", &CanvasComfort::_Reset)
        .Operation("_Keys", &CanvasComfort::_Keys)
        .Operation("_Close", &CanvasComfort::_Close);
    r.Add<CanvasComfortOpener>("CanvasComfortOpener").Operation("_Open", &CanvasComfortOpener::_Open);
}

}  // namespace game
