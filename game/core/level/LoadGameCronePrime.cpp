#include "game/core/level/LoadGameCronePrime.h"

#include <string_view>

#include "engine/resources/Instantiate.h"
#include "engine/scene/Scene.h"
#include "game/core/EventManager.h"
#include "game/core/ResourcePaths.h"
#include "game/items/InteractableItem.h"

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

void LoadGameCronePrime::PromoEnd() {
    // The footstep detector, the ingredient spawner and the two enemies join here as they land.
}

}  // namespace game
