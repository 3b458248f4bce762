#pragma once
// The test room "PlayTest" running headless with every game class registered, and a
// player driven the way a person would: keys held, mouse moved, buttons pressed.
#include <string>

#include <gtest/gtest.h>
#include <glm/vec3.hpp>

#include "engine/app/Engine.h"
#include "engine/input/Key.h"

namespace game {
class CanvasFPSController;
class FPSController;
class InteractableItem;
}  // namespace game

namespace test {

class PlayTestWorld : public ::testing::Test {
protected:
    PlayTestWorld();
    ~PlayTestWorld() override;

    // Loads the room for `device` ("mobile" or "desktop") and plays its first frames.
    void StartRoom(const std::string& device);
    // Presses the cutscene's skip button and waits for the player to land.
    void SkipCutscene();

    void Frames(int count);
    void Press(engine::Key key);
    // Turns body and camera towards `target` with one mouse movement.
    void LookAt(glm::vec3 target);
    // Walks (W held, steering with the mouse) until the player is within `distance` of
    // `target` on the ground plane; false if that takes more than `seconds`.
    bool WalkTo(glm::vec3 target, float distance, float seconds = 12.0f);
    // Walks up to the item of class `kind`, aims at it and presses E; false if the hand
    // button never showed it was in reach.
    bool PickUp(const std::string& kind);

    // The one live item of class `kind` in the world, or nullptr.
    game::InteractableItem* WorldItem(const std::string& kind);
    game::FPSController& player() const;
    game::CanvasFPSController& hud() const;
    glm::vec3 Eye() const;

    engine::Engine engine;
};

}  // namespace test
