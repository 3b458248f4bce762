#pragma once
// The small game world of the game tests, reading the real templates and sounds, with a
// stand-in for the player's body that walks by being moved (enough for trigger zones).
#include <string>

#include "engine/resources/AssetsRoot.h"
#include "engine/resources/ResourceStore.h"
#include "engine/time/Time.h"
#include "tests/game_play/GameWorld.h"

namespace test {

class WorldFixture : public GameWorld {
protected:
    WorldFixture() {
        engine::SetAssetsRoot(HM_TEST_ASSETS_DIR);
        engine::ResourceStore::Global().Clear();
    }

    // A body tagged "Player" that trigger zones see when it is moved into them.
    engine::GameObject& Visitor(glm::vec3 at) {
        engine::GameObject& body = scene().CreateObject("Visitor");
        body.setTag("Player");
        body.transform().setPosition(at);
        body.AddComponent<engine::BoxCollider>().setSize({0.5f, 1.6f, 0.5f});
        return body;
    }
    engine::GameObject& Zone(const std::string& name, glm::vec3 at, glm::vec3 size = {2, 2, 2}) {
        engine::GameObject& zone = Box(name, at, size);
        zone.GetComponent<engine::BoxCollider>()->setIsTrigger(true);
        return zone;
    }
    // Frames of `dt` until `seconds` of game time have passed since `since`.
    void RunUntil(double since, double seconds, float dt = 0.01f) {
        while (engine::Time::time() - since < seconds - 1e-6) engine.Frame(dt);
    }
    // Live objects with this name (sounds are instantiated under their template's name).
    int CountNamed(const std::string& name) {
        int count = 0;
        for (engine::GameObject* root : engine.scene().rootObjects()) {
            if (root->name() == name && !root->destroyRequested()) ++count;
        }
        return count;
    }
};

}  // namespace test
