#pragma once
// A small world for game tests: a floor, a player built like its template, an optional
// HUD, and the game's classes registered; templates come from tests/data.
#include <string>

#include <gtest/gtest.h>

#include "engine/app/Engine.h"
#include "engine/input/Input.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/resources/AssetsRoot.h"
#include "engine/resources/ResourceStore.h"
#include "engine/scene/Layers.h"
#include "game/core/EventManager.h"
#include "game/core/PrefabManager.h"
#include "game/core/Markers.h"
#include "game/core/VariblesGlobal.h"
#include "game/items/BackpackManager.h"
#include "game/main/GameSetup.h"
#include "game/player/CanvasFPSController.h"
#include "game/player/FPSController.h"

namespace test {

class GameWorld : public ::testing::Test {
protected:
    GameWorld() {
        game::RegisterAllClasses();
        game::LoadProjectTables(HM_TEST_ASSETS_DIR);
        engine::SetAssetsRoot(HM_TEST_DATA_DIR);
        engine::ResourceStore::Global().Clear();
        game::VariblesGlobal::ResetForTests();
        game::VariblesGlobal::_Device = "desktop";
        game::BackpackManager::_MaxColsItemsInBackPack = 4;
        engine.NewEmptyScene("Test");
        LevelServices();
    }
    ~GameWorld() override { engine::ResourceStore::Global().Clear(); }

    engine::GameObject& Box(const std::string& name, glm::vec3 position, glm::vec3 size) {
        engine::GameObject& box = scene().CreateObject(name);
        box.transform().setPosition(position);
        box.transform().setLocalScale(size);
        box.AddComponent<engine::BoxCollider>();
        return box;
    }
    engine::GameObject& Floor() { return Box("Floor", {0, -0.5f, 0}, {40, 1, 40}); }

    // The hub and the template cache, as the level bootstrap adds them.
    void LevelServices() {
        engine::GameObject& bootstrap = scene().CreateObject("Bootstrap");
        game::PrefabManager::instance = engine::Ref<game::PrefabManager>(bootstrap.AddComponent<game::PrefabManager>());
        bootstrap.AddComponent<game::EventManager>()._Initialization();
    }

    // The player as its template builds it: capsule, camera at 0.6, hand under the camera.
    game::FPSController& Player(glm::vec3 spawn = {0, 0, 0}) {
        scene().CreateObject("Spawn").AddComponent<game::SpawnPlayer>().transform().setPosition(spawn);
        engine::GameObject& player = scene().CreateObject("Player");
        player.setTag("Player");
        player.setLayer(engine::Layers::NameToLayer("Player"));
        player.AddComponent<engine::CharacterController>().setHeight(1.5f);
        engine::GameObject& camera = scene().CreateObject("Camera", &player.transform());
        camera.transform().setLocalPosition({0, 0.6f, 0});
        engine::GameObject& hand = scene().CreateObject("Hand", &camera.transform());
        hand.transform().setLocalPosition({0.2f, -0.2f, 0.4f});
        auto& fps = player.AddComponent<game::FPSController>();
        fps.MainCamera = engine::Ref<engine::GameObject>(camera);
        fps.FPSHand = engine::Ref<game::FPSHand>(hand.AddComponent<game::FPSHand>());
        return fps;
    }

    // A HUD with the parts the game code touches: hand and drop buttons, a backpack store.
    game::CanvasFPSController& Hud() {
        engine::GameObject& root = scene().CreateObject("HUD");
        auto& hud = root.AddComponent<game::CanvasFPSController>();
        hud._Hand = engine::Ref<engine::GameObject>(scene().CreateObject("Hand", &root.transform()));
        hud._DropObject = engine::Ref<engine::GameObject>(scene().CreateObject("Drop", &root.transform()));
        engine::GameObject& backpackButton = scene().CreateObject("BackPack", &root.transform());
        hud._BackPack = engine::Ref<game::BackpackManager>(backpackButton.AddComponent<game::BackpackManager>());
        return hud;
    }

    void Frames(int count, float dt = 1.0f / 60.0f) {
        for (int i = 0; i < count; ++i) engine.Frame(dt);
    }
    // Holds `key` for `seconds` of frames, then lets go.
    void Hold(engine::Key key, float seconds) {
        engine::Input::SetKey(key, true);
        Frames(static_cast<int>(seconds * 60.0f));
        engine::Input::SetKey(key, false);
        Frames(1);
    }
    void Press(engine::Key key) {
        engine::Input::SetKey(key, true);
        Frames(1);
        engine::Input::SetKey(key, false);
        Frames(1);
    }

    engine::Engine engine;
    // The running scene (tests may replace it with engine.NewEmptyScene).
    engine::Scene& scene() { return engine.scene(); }
};

}  // namespace test
