/*
 * Simulates presses by feeding touches to Input and running the active scene's UI step at once.
 * The button helpers reduce to a screen point and go through PressAt, so they follow the same
 * raycast path as a real touch.
 */
#include "engine/ui/UiTesting.h"

#include "engine/input/Input.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace engine::ui {

namespace {

UiSystem* ActiveUi() {
    Scene* scene = Scene::active();
    return scene ? scene->findSystem<UiSystem>() : nullptr;
}

}  // namespace

void PumpInput() {
    if (UiSystem* ui = ActiveUi()) ui->ProcessInput();
    Input::BeginFrame();
}

void PressAt(glm::vec2 screenPoint, int fingerId) {
    Input::TouchDown(fingerId, screenPoint);
    PumpInput();
    // The release gets an input frame of its own, after PumpInput has closed the one with the
    // press.
    Input::TouchUp(fingerId, screenPoint);
    PumpInput();
}

void Press(Button& button) {
    // Brings screenRect up to date before its centre is read.
    if (UiSystem* ui = ActiveUi()) ui->LayOut();
    const auto* rect = button.gameObject().GetComponent<RectTransform>();
    if (rect) PressAt(rect->screenRect().center());
}

bool PressPath(std::string_view path) {
    Scene* scene = Scene::active();
    GameObject* object = scene ? scene->Find(path) : nullptr;
    Button* button = object ? object->GetComponent<Button>() : nullptr;
    if (!button) return false;
    Press(*button);
    // Means that the button was found, not that it received the press.
    return true;
}

}  // namespace engine::ui
