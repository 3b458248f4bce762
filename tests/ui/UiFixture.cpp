/*
 * Sets up the screen and component registration shared by the UI tests, and builds boxes and
 * click-recording buttons at known positions.
 */
#include "tests/ui/UiFixture.h"

#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBuild.h"
#include "engine/ui/UiComponents.h"

namespace engine::test {

// Member initialisers run first, so the engine and its empty scene already exist here.
UiTest::UiTest() {
    RegisterUiComponents();
    Screen::SetSize(800, 600);
}

UiTest::~UiTest() {
    // The screen size is global, so it must not leak into other tests.
    Screen::SetSize(1280, 720);
}

GameObject& UiTest::Box(GameObject& parent, std::string name, glm::vec2 position, glm::vec2 size) {
    GameObject& box = CreateUiObject(parent, std::move(name));
    auto& rect = *box.GetComponent<RectTransform>();
    rect.anchorMin = rect.anchorMax = rect.pivot = glm::vec2(0.0f);
    rect.anchoredPosition = position;
    rect.sizeDelta = size;
    return box;
}

GameObject& UiTest::CountingButton(GameObject& parent, std::string name, glm::vec2 position, glm::vec2 size) {
    GameObject& box = Box(parent, name, position, size);
    box.AddComponent<Image>();
    // The callback writes through the fixture, so the button must not outlive it.
    box.AddComponent<Button>().onClick = [this, name] { clicks += name + " "; };
    return box;
}

}  // namespace engine::test
