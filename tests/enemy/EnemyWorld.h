#pragma once
// A small room for enemy tests: a floor with a navigation surface, the level's markers, the real
// player template and the real enemy templates, with the game's classes and data loaded.
#include <string>

#include <gtest/gtest.h>
#include <glm/vec3.hpp>

#include "engine/app/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace game {
class BotController;
class FPSController;
}  // namespace game

namespace test {

class EnemyWorld : public ::testing::Test {
protected:
    EnemyWorld();
    ~EnemyWorld() override;

    engine::GameObject& Box(const std::string& name, glm::vec3 position, glm::vec3 size);
    // The player from its template, standing (feet) at `feet`.
    game::FPSController& Player(glm::vec3 feet);
    // An enemy from its template, spawned at `spawn` (its marker); started and standing.
    game::BotController& Crone(glm::vec3 spawn);
    // Puts the player's feet at `feet` at once (the capsule follows at the next step).
    void PlacePlayer(glm::vec3 feet);
    void Frames(int count, float dt = 1.0f / 60.0f);
    void Seconds(float seconds) { Frames(static_cast<int>(seconds * 60.0f + 0.5f)); }
    template <class T>
    int Count() {
        return static_cast<int>(engine.scene().template FindObjectsOfType<T>().size());
    }

    engine::Scene& scene() { return engine.scene(); }
    engine::Engine engine;
    game::FPSController* player = nullptr;
};

}  // namespace test
