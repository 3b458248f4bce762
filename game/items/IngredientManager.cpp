/*
 * Turns a fixed list of names and counts into objects at randomly drawn markers, and replaces the
 * ones that are taken. Start gathers the markers, then a routine waits half a second and places
 * the first generation, giving each object an IngredientDestroy that remembers its name. When that
 * component is destroyed during normal play it asks the manager, found through the static
 * instance, for a replacement. The manager must therefore still be registered at that moment.
 */
#include "game/items/IngredientManager.h"

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/log/Log.h"
#include "engine/scene/ClassRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/time/Random.h"
#include "game/core/Markers.h"
#include "game/core/PrefabManager.h"
#include "game/core/ResourcePaths.h"
#include "game/core/GameConstants.h"
#include "game/player/FPSController.h"

namespace game {
namespace {

// Each name also selects the item's template through ItemTemplatePath. The counts add up to 19
// objects when every template loads.
const std::vector<IngredientsClass>& SpawnList() {
    static const std::vector<IngredientsClass> list = {
        {"Thread", 2},     {"Grenade", 3}, {"insulatingTape", 2}, {"DetectorDvijeniyaLegs", 2},
        {"DetectorDvijeniyaHead", 2}, {"Ingredient", 2}, {"EmptyBottle", 2}, {"Rag", 2}, {"BottleFire", 2},
    };
    return list;
}

}  // namespace

engine::GameObject* SpawnPushed(const std::string& name, glm::vec3 where) {
    engine::GameObject* object = InstantiateCached(ItemTemplatePath(name), where, glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    // The push lives with the world's scripted props, above this library: it is added by name.
    static constexpr std::string_view kPush = "RandomPushScript";
    // If the push class is not registered, the object is still placed and simply gets no push.
    if (object && engine::ClassRegistry::Global().Find(kPush)) object->AddComponentByName(kPush);
    return object;
}

void IngredientManager::Start() {
    instance = engine::Ref<IngredientManager>(*this);
    _PointsSpawnIngredient.clear();
    for (IngredientManagerSpawn* marker : scene().FindObjectsOfType<IngredientManagerSpawn>()) {
        _PointsSpawnIngredient.emplace_back(*marker);
    }
    _IngredientsClass = SpawnList();
    StartRoutine(_CreatedObjects());
}

void IngredientManager::OnDestroy() {
    if (instance.get() == this) instance = nullptr;
}

std::optional<glm::vec3> IngredientManager::GetRandomSpawnPoint() const {
    std::vector<glm::vec3> places;
    for (const auto& marker : _PointsSpawnIngredient) {
        // Markers are held by Ref, so one that no longer exists is skipped here.
        if (const IngredientManagerSpawn* m = marker.get()) places.push_back(m->transform().position());
    }
    // This test must come before the draw, because indexing an empty list is undefined.
    if (places.empty()) return std::nullopt;
    return places[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(places.size())))];
}

std::vector<glm::vec3> IngredientManager::MarkersFarFrom(glm::vec3 where) const {
    std::vector<glm::vec3> places;
    for (const auto& marker : _PointsSpawnIngredient) {
        const IngredientManagerSpawn* m = marker.get();
        // Height counts in the distance: a marker 30 units across and 30 up is about 42.4 away and
        // qualifies. Exactly 40 qualifies too.
        if (m && glm::distance(m->transform().position(), where) >= kFarFromPlayer) {
            places.push_back(m->transform().position());
        }
    }
    return places;
}

engine::Routine IngredientManager::_CreatedObjects() {
    co_await engine::WaitSeconds(0.5);
    if (!GetRandomSpawnPoint()) {
        // A heap of devices at the world origin would be a bug players find: none are placed.
        engine::LogWarning("Ingredients", "no IngredientManagerSpawn markers in scene \"{}\": no ingredients placed",
                           scene().name());
        co_return;
    }
    for (const IngredientsClass& line : _IngredientsClass) {
        for (int i = 0; i < line._Count; ++i) {
            // Dereferencing the optional relies on the marker check above, with no wait in
            // between. Every object draws for itself, so several may share a marker.
            engine::GameObject* object = SpawnPushed(line._Name, *GetRandomSpawnPoint());
            if (!object) continue;
            object->AddComponent<IngredientDestroy>()._Name = line._Name;
        }
    }
}

void IngredientManager::_CreateIngredient(const std::string& name) { StartRoutine(_CreateIngredientCorutine(name)); }

// The name is taken by value because the caller passes the _Name of a component that is being
// destroyed, and that string may be gone when the wait ends.
engine::Routine IngredientManager::_CreateIngredientCorutine(std::string name) {
    co_await engine::WaitSeconds(1.0);
    // Looked up after the wait, so the distance is measured from where the player stands now, and
    // a player who vanished in that second ends the routine.
    FPSController* player = FPSController::instance.get();
    if (!player || !PrefabManager::instance.get()) co_return;
    // Drawn among the markers far enough away only, so a small level cannot loop for ever.
    const std::vector<glm::vec3> places = MarkersFarFrom(player->transform().position());
    if (places.empty()) {
        engine::LogWarning("Ingredients", "no marker {} units from the player: \"{}\" not re-created",
                           kFarFromPlayer, name);
        co_return;
    }
    // The replacement gets no IngredientDestroy, so taking it makes no further one.
    SpawnPushed(name, places[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(places.size())))]);
}

void IngredientDestroy::OnDestroy() {
    const FPSController* player = FPSController::instance.get();
    IngredientManager* spawner = IngredientManager::instance.get();
    // Outside the Norm state the destruction does not count as a taking, and nothing is made.
    if (!player || player->PlayerState != PlayerStateConstants::Norm || !spawner) return;
    // The whole level going away destroys the spawner too: nothing to re-create then.
    if (spawner->gameObject().destroyed()) return;
    spawner->_CreateIngredient(_Name);
}

void RegisterIngredientManager() {
    auto& registry = engine::ClassRegistry::Global();
    registry.Add<IngredientManager>("IngredientManager");
    registry.Add<IngredientDestroy>("IngredientDestroy").Field("_Name", &IngredientDestroy::_Name);
}

}  // namespace game
