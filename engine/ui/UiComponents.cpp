/*
 * Describes the UI components to the global class registry, pairing each name used in template
 * data with a type and its members. The strings are the contract with the templates: renaming a
 * C++ member is harmless as long as its string stays, while changing a string breaks data that
 * uses it. Members that are left out, such as the slider's callback, have to be set from code. The
 * enum codecs are included here so that enum fields can be read by name.
 */
#include "engine/ui/UiComponents.h"

#include "engine/scene/ClassRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ImageFade.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/LayoutMirror.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiEnumCodec.h"

namespace engine {

namespace {

// Registers a joystick type under `name`. T must offer these five members and Release, so one list
// serves both joystick types and a field added here appears on both. The `template` keyword is
// needed because the type of the chained calls depends on T.
template <class T>
void AddJoystick(const char* name) {
    ClassRegistry::Global()
        .Add<T>(name)
        .template Field<Ref<RectTransform>>("background", &T::background)
        .template Field<Ref<RectTransform>>("handle", &T::handle)
        .template Field<float>("handleRange", &T::handleRange)
        .template Field<float>("deadZone", &T::deadZone)
        .template Field<float>("moveThreshold", &T::moveThreshold)
        .template Operation<void>("Release", &T::Release);
}

// Registers what decides where objects go: rectangles, canvases and layout groups. The results of
// a layout, such as screenRect and mirrored, are not fields, since the layout pass overwrites
// them.
void AddLayout() {
    auto& registry = ClassRegistry::Global();
    registry.Add<RectTransform>("RectTransform")
        .Field("anchorMin", &RectTransform::anchorMin)
        .Field("anchorMax", &RectTransform::anchorMax)
        .Field("pivot", &RectTransform::pivot)
        .Field("anchoredPosition", &RectTransform::anchoredPosition)
        .Field("sizeDelta", &RectTransform::sizeDelta);
    // Only the sorting order is data. The canvas's own scale factor is written by the layout pass,
    // which takes it from an enabled CanvasScaler or uses 1.
    registry.Add<Canvas>("Canvas").Field("sortingOrder", &Canvas::sortingOrder);
    registry.Add<CanvasScaler>("CanvasScaler")
        .Field("uiScaleMode", &CanvasScaler::uiScaleMode)
        .Field("scaleFactor", &CanvasScaler::scaleFactor)
        .Field("referenceResolution", &CanvasScaler::referenceResolution)
        .Field("matchWidthOrHeight", &CanvasScaler::matchWidthOrHeight);
    // These two have no fields because their presence is the setting: the layout pass looks for
    // them to decide whether a canvas takes presses and whether a branch stays unmirrored.
    registry.Add<GraphicRaycaster>("GraphicRaycaster");
    registry.Add<NoLayoutMirror>("NoLayoutMirror");
    registry.Add<GridLayoutGroup>("GridLayoutGroup")
        .Field<glm::vec4>("padding", &GridLayoutGroup::padding)
        .Field<TextAnchor>("childAlignment", &GridLayoutGroup::childAlignment)
        .Field("cellSize", &GridLayoutGroup::cellSize)
        .Field("spacing", &GridLayoutGroup::spacing)
        .Field("constraintCount", &GridLayoutGroup::constraintCount);
    registry.Add<VerticalLayoutGroup>("VerticalLayoutGroup")
        .Field<glm::vec4>("padding", &VerticalLayoutGroup::padding)
        .Field<TextAnchor>("childAlignment", &VerticalLayoutGroup::childAlignment)
        .Field("spacing", &VerticalLayoutGroup::spacing)
        .Field("childForceExpandWidth", &VerticalLayoutGroup::childForceExpandWidth);
}

// Registers what is drawn and what reacts to the pointer. Where Field names the value type, as for
// color, nothing depends on deducing it from the member pointer, whose class is the one that
// declares the member, possibly a base.
void AddGraphics() {
    auto& registry = ClassRegistry::Global();
    registry.Add<Image>("Image")
        .Field<glm::vec4>("color", &Image::color)
        .Field<bool>("raycastTarget", &Image::raycastTarget)
        .Field("sprite", &Image::sprite)
        .Field("flipWhenMirrored", &Image::flipWhenMirrored);
    registry.Add<Text>("Text")
        .Field<glm::vec4>("color", &Text::color)
        .Field<bool>("raycastTarget", &Text::raycastTarget)
        .Field("text", &Text::text)
        .Field("font", &Text::font)
        .Field("fontSize", &Text::fontSize)
        .Field("resizeTextForBestFit", &Text::resizeTextForBestFit)
        .Field("resizeTextMinSize", &Text::resizeTextMinSize)
        .Field("lineSpacing", &Text::lineSpacing)
        .Field("alignment", &Text::alignment)
        .Field("horizontalOverflow", &Text::horizontalOverflow)
        .Field("verticalOverflow", &Text::verticalOverflow)
        .Field("language", &Text::language);
    registry.Add<Button>("Button")
        .Field("interactable", &Button::interactable)
        .Field("_target", &Button::_target)
        .Field("_operation", &Button::_operation)
        .Field("_argument", &Button::_argument)
        .Operation("Click", &Button::Click);
    registry.Add<ImageFade>("ImageFade")
        .Field("image", &ImageFade::image)
        .Field("from", &ImageFade::from)
        .Field("to", &ImageFade::to)
        .Field("duration", &ImageFade::duration)
        .Field("destroyWhenDone", &ImageFade::destroyWhenDone);
    // Has no fields: the clip area is the rectangle the layout gives its object.
    registry.Add<RectMask2D>("RectMask2D");
    // The scroll offset is not a field, so a list starts at 0, showing its first row.
    registry.Add<ScrollRect>("ScrollRect")
        .Field("content", &ScrollRect::content)
        .Field("scrollSensitivity", &ScrollRect::scrollSensitivity);
    registry.Add<Slider>("Slider")
        .Field("fill", &Slider::fill)
        .Field("minValue", &Slider::minValue)
        .Field("maxValue", &Slider::maxValue)
        .Field("step", &Slider::step)
        .Field("direction", &Slider::direction)
        .Field("interactable", &Slider::interactable);
    AddJoystick<FixedJoystick>("FixedJoystick");
    AddJoystick<DynamicJoystick>("DynamicJoystick");
}

}  // namespace

// Has to run before templates that name these components are built.
void RegisterUiComponents() {
    AddLayout();
    AddGraphics();
}

}  // namespace engine
