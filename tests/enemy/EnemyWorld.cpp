/*
 * Builds the room that enemy tests run in and gives them calls to fill it and run it. The
 * constructor resets process-wide state, then makes a scene with a floor and a navigation surface.
 * Player and Crone each put a marker in the scene, instantiate a template and run two frames
 * before returning. PlacePlayer uses the pointer that Player stores, so Player has to come first.
 */
#include "tests/enemy/EnemyWorld.h"

#include "engine/navigation/NavMeshSurface.h"
#include "engine/navigation/NavigationSystem.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/resources/AssetsRoot.h"
#include "engine/resources/Instantiate.h"
#include "engine/resources/ResourceStore.h"
#include "engine/scene/Scene.h"
#include "game/core/EventManager.h"
#include "game/core/Markers.h"
#include "game/core/PrefabManager.h"
#include "game/core/VariblesGlobal.h"
#include "game/enemy/BotController.h"
#include "game/main/GameSetup.h"
#include "game/player/FPSController.h"
#include "game/text/TextTables.h"

namespace test {

EnemyWorld::EnemyWorld() {
    game::RegisterAllClasses();
    engine::SetAssetsRoot(HM_TEST_ASSETS_DIR);
    // The store and the globals below outlive a single test, so each fixture starts by resetting
    // them; the mode and device are set after the reset, which would otherwise come last.
    engine::ResourceStore::Global().Clear();
    EXPECT_TRUE(game::LoadProjectTables(HM_TEST_ASSETS_DIR));
    engine::NavigationSystem::SetCacheDir({});
    game::VariblesGlobal::ResetForTests();
    game::VariblesGlobal::_Device = "desktop";
    game::VariblesGlobal::_GameMode = "norm";
    game::VariblesGlobalTextConst::_Initialization();
    engine.NewEmptyScene("EnemyRoom");
    engine::GameObject& bootstrap = scene().CreateObject("Bootstrap");
    game::PrefabManager::instance =
        engine::Ref<game::PrefabManager>(bootstrap.AddComponent<game::PrefabManager>());
    bootstrap.AddComponent<game::EventManager>()._Initialization();
    // The box is centred on its position, so a height of 1 at y = -0.5 puts the walking surface at
    // y = 0, reaching 30 m each way from the origin.
    Box("Floor", {0, -0.5f, 0}, {60, 1, 60});
    scene().CreateObject("Navigation").AddComponent<engine::NavMeshSurface>();
}

EnemyWorld::~EnemyWorld() {
    engine::ResourceStore::Global().Clear();
}

engine::GameObject& EnemyWorld::Box(const std::string& name, glm::vec3 position, glm::vec3 size) {
    engine::GameObject& box = scene().CreateObject(name);
    box.transform().setPosition(position);
    box.AddComponent<engine::BoxCollider>().setSize(size);
    return box;
}

game::FPSController& EnemyWorld::Player(glm::vec3 feet) {
    // The marker goes in before the template, so it is already in the scene when the player's
    // first frames run.
    scene().CreateObject("SpawnPlayer").AddComponent<game::SpawnPlayer>().transform().setPosition(feet);
    engine::GameObject* made = engine::Instantiate("E/FPSController/FPSController");
    EXPECT_NE(made, nullptr);
    Frames(2);
    player = made->GetComponent<game::FPSController>();
    return *player;
}

void EnemyWorld::PlacePlayer(glm::vec3 feet) {
    auto* controller = player->gameObject().GetComponent<engine::CharacterController>();
    controller->setEnabled(false);
    // The transform sits 0.75 m above the feet: feet at y = 3 put it at 3.75. The controller is
    // off while the position changes.
    player->transform().setPosition(feet + glm::vec3(0, 0.75f, 0));
    controller->setEnabled(true);
}

game::BotController& EnemyWorld::Crone(glm::vec3 spawn) {
    scene().CreateObject("SpawnCrone").AddComponent<game::SpawnCrone>().transform().setPosition(spawn);
    engine::GameObject* made =
        engine::Instantiate("_CronePrime/BotEnemyZombieCrone", spawn, glm::quat(1, 0, 0, 0));
    EXPECT_NE(made, nullptr);
    Frames(2);
    return *made->GetComponent<game::BotController>();
}

void EnemyWorld::Frames(int count, float dt) {
    for (int i = 0; i < count; ++i) engine.Frame(dt);
}

}  // namespace test
