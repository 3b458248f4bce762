#pragma once
#include <gtest/gtest.h>

#include <string>

#include "engine/app/Engine.h"
#include "engine/input/Screen.h"

namespace engine {
class GameObject;
class RectTransform;
}  // namespace engine

namespace engine::test {

// A running engine on an empty scene with an 800 x 600 screen.
class UiTest : public ::testing::Test {
protected:
    UiTest();
    ~UiTest() override;

    // A child with a RectTransform anchored at the parent's bottom-left corner, its own
    // bottom-left at `position`, `size` units big.
    static GameObject& Box(GameObject& parent, std::string name, glm::vec2 position, glm::vec2 size);
    // A Box with a raycast-target image and a button that counts its clicks in `clicks`.
    GameObject& CountingButton(GameObject& parent, std::string name, glm::vec2 position, glm::vec2 size);
    // Runs the start phase so new components are awake and started.
    void Settle() { engine.Frame(1.0f / 60.0f); }

    Engine engine;
    Scene& scene = engine.NewEmptyScene("UiTest");
    std::string clicks;  // names of clicked buttons, in order, separated by spaces
};

}  // namespace engine::test
