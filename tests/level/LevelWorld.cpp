/*
 * Prepares a fresh copy of the level for each test and offers the shortcuts tests use to look into
 * it and change it. The constructor resets process-wide state (resource store, settings, global
 * variables) before loading the scene, and the destructor empties the store again. StartPlay has
 * to run before PlayerStart, which needs the player to exist. Problems are reported as test
 * failures while the helpers still return usable values, so one missing object does not crash the
 * rest of a test.
 */
#include "tests/level/LevelWorld.h"

#include "engine/app/Settings.h"
#include "engine/navigation/NavigationSystem.h"
#include "engine/resources/AssetsRoot.h"
#include "engine/resources/Instantiate.h"
#include "engine/resources/ResourceStore.h"
#include "engine/scene/Scene.h"
#include "game/core/EventManager.h"
#include "game/core/ResourcePaths.h"
#include "game/core/VariblesGlobal.h"
#include "game/items/BackpackManager.h"
#include "game/items/InteractableItem.h"
#include "game/main/GameSetup.h"
#include "game/player/FPSController.h"

namespace test {

LevelPlan LoadLevelPlan() {
    // An unreadable plan gives a non-fatal failure and an empty plan; a fatal ASSERT cannot be
    // used in a function that returns a value.
    std::optional<LevelPlan> plan = game::autoplay::LoadLevelPlan();
    EXPECT_TRUE(plan.has_value()) << "the level plan cannot be read";
    return plan.value_or(LevelPlan{});
}

LevelWorld::LevelWorld() : plan(LoadLevelPlan()) {
    game::RegisterAllClasses();
    engine::SetAssetsRoot(HM_TEST_ASSETS_DIR);
    engine::ResourceStore::Global().Clear();
    EXPECT_TRUE(game::LoadProjectTables(HM_TEST_ASSETS_DIR));
    engine::Settings::LoadFile(std::string(HM_TEST_ASSETS_DIR) + "/settings.json");
    engine::NavigationSystem::SetCacheDir({});
    // The reset comes before the two assignments below, so that both values are in place when the
    // scene loads.
    game::VariblesGlobal::ResetForTests();
    game::VariblesGlobal::_Device = "desktop";
    game::VariblesGlobal::_GameMode = "ghost";
    EXPECT_TRUE(engine.LoadSceneNow("Game0"));
}

LevelWorld::~LevelWorld() {
    // Members are destroyed after this body, so the engine and its scene still exist while the
    // store is emptied.
    engine::ResourceStore::Global().Clear();
}

void LevelWorld::StartPlay() {
    engine.Frame(1.0f / 30.0f);
    game::EventManager::TriggerEvent("PromoEnd");
    engine.Frame(1.0f / 30.0f);
    // A fatal assertion leaves only this function; a test that calls it carries on unless it
    // checks for the failure itself.
    ASSERT_NE(game::FPSController::instance.get(), nullptr) << "no player after the cutscene";
}

std::vector<glm::vec3> LevelWorld::MarkerPositions(const std::string& className) {
    std::vector<glm::vec3> out;
    for (engine::Component* c : scene().FindObjectsOfClass(className))
        out.push_back(c->transform().position());
    return out;
}

std::vector<std::string> LevelWorld::ItemMarkerFamilies() {
    std::vector<std::string> families;
    engine::GameObject& root = Object("Markers/Items");
    for (engine::Transform* family : root.transform().children()) {
        const std::string name = family->gameObject().name();
        // "HiddenObjectPointSpawn" also contains "PointSpawn", so it has to be ruled out by its
        // full name.
        if (name.find("PointSpawn") != std::string::npos && name != "HiddenObjectPointSpawn")
            families.push_back(name);
    }
    return families;
}

engine::GameObject& LevelWorld::Object(const std::string& path) {
    engine::GameObject* found = scene().Find(path);
    if (!found) ADD_FAILURE() << "the level has no object " << path;
    // A failed lookup returns a newly created placeholder, because callers need a valid reference.
    return found ? *found : scene().CreateObject("missing " + path);
}

glm::vec3 LevelWorld::PlayerStart() {
    game::FPSController* player = game::FPSController::instance.get();
    EXPECT_NE(player, nullptr) << "no player: start play first";
    return player ? player->transform().position() : glm::vec3(0.0f);
}

void LevelWorld::Clear(const ClearStep& step) {
    if (step.action != "remove") {
        ADD_FAILURE() << "unknown clear action " << step.action << " for " << step.path;
        return;
    }
    Object(step.path).SetActive(false);
}

void LevelWorld::Hand(const std::string& item) {
    if (game::VariblesGlobal::_ItemInHand == item) return;
    game::InteractableItem::_DestroyObjectFromHand();
    if (item.empty()) return;
    engine::GameObject* handed = engine::Instantiate(game::ItemTemplatePath(item));
    // A template that is missing and one without an InteractableItem both end in the assertion
    // below.
    auto* kind = handed ? handed->GetComponent<game::InteractableItem>() : nullptr;
    ASSERT_NE(kind, nullptr) << "no item template for " << item;
    kind->_TakeInHand(item);
}

void LevelWorld::Store(const std::vector<std::string>& items) {
    game::BackpackManager* backpack = game::BackpackManager::instance.get();
    ASSERT_NE(backpack, nullptr) << "the player has not found the backpack";
    for (const std::string& item : items) EXPECT_TRUE(backpack->AddItem(item, 1)) << item;
}

std::string LevelWorld::HandOut(const ClearStep& step) {
    Hand(step.item);
    Store(step.backpack);
    // Hand and Store report trouble as test failures, so the returned text is empty even then.
    return {};
}

}  // namespace test
