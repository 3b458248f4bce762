#include "game/core/level/LoadGameCronePrime.h"

#include <string_view>

#include "engine/log/Log.h"
#include "engine/resources/Instantiate.h"
#include "engine/scene/Scene.h"
#include "game/core/EventManager.h"
#include "game/core/Markers.h"
#include "game/core/ResourcePaths.h"
#include "game/items/IngredientManager.h"
#include "game/items/InteractableItem.h"
#include "game/player/DetectTextureForSounds.h"

namespace game {
namespace {

struct Placement {
    std::string_view item;
    bool fromScene;  // the one object of that class in the level, else a new instance
    std::string_view marker;
};

constexpr Placement kPlacements[] = {
    {"SafeCode", true, ""},         {"KeyYellow", true, ""},        {"KeyBlue", true, ""},
    {"Wood", false, ""},            {"Wood", false, "PointSpawn2"}, {"Shovel", true, ""},
    {"Rope", true, ""},             {"HammerSmall", true, ""},      {"Crowbar", true, ""},
    {"Axe", true, ""},              {"Nagels", true, ""},           {"Electrokatushka", false, ""},
    {"Electrokatushka", false, "PointSpawn2"}, {"Electrokatushka", false, "PointSpawn3"},
    {"Jerrycan", false, ""},        {"mapOldKey", true, ""},        {"MediKit", false, ""},
    {"MediKit", false, "PointSpawn2"}, {"MediKit", false, "PointSpawn3"}, {"Wrench", true, ""},
    {"Lighter", true, ""},          {"SafeCode2", true, ""},
};

InteractableItem* ItemFor(const Placement& p, engine::Scene& scene) {
    if (p.fromScene) {
        const auto found = scene.FindObjectsOfClass(p.item);
        return found.empty() ? nullptr : dynamic_cast<InteractableItem*>(found.front());
    }
    engine::GameObject* fresh = engine::Instantiate(ItemTemplatePath(p.item));
    return fresh ? fresh->GetComponent<InteractableItem>() : nullptr;
}

}  // namespace

void LoadGameCronePrime::OnLevelSetup() {
    for (const Placement& p : kPlacements) {
        // A listed item missing from the level is skipped.
        if (InteractableItem* item = ItemFor(p, scene())) item->_SetSpawn(std::string(p.marker));
    }
    EventManager::Subscribe("PromoEnd", EventCallback::Bind(*this, &LoadGameCronePrime::PromoEnd));
}

namespace {

// A level without the enemy's marker (a test room) has no such enemy.
template <class Marker>
void SpawnAt(engine::Scene& scene, const char* path) {
    // A level without the marker has no place for this enemy: better absent than standing at the
    // world origin, which may be anywhere (the play-test room's middle).
    const Marker* marker = scene.FindObjectOfType<Marker>();
    if (!marker) {
        engine::LogWarning("Enemy", "no spawn marker in scene \"{}\": \"{}\" not created", scene.name(), path);
        return;
    }
    engine::Instantiate(path, marker->transform().position(), glm::quat(1, 0, 0, 0));
}

}  // namespace

void LoadGameCronePrime::PromoEnd() {
    if (promoEnded_) return;
    promoEnded_ = true;
    scene().CreateObject("DetectTextureForSounds").AddComponent<DetectTextureForSounds>();
    scene().CreateObject("IngredientManager").AddComponent<IngredientManager>();
    SpawnAt<SpawnCrone>(scene(), "_CronePrime/BotEnemyZombieCrone");
    SpawnAt<SpawnElder>(scene(), "_CronePrime/BotEnemyZombieElder");
}

}  // namespace game
