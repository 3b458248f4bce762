/*
 * Looks templates up by path in a per-level map and falls back to the resource store on a miss.
 * The free functions reach the map through the shared instance, which is set by _Initialization,
 * and go straight to the store while there is no instance. The map holds plain pointers and never
 * frees the templates.
 */
#include "game/core/PrefabManager.h"

#include "engine/resources/Instantiate.h"
#include "engine/resources/ResourceStore.h"
#include "engine/scene/Scene.h"

namespace game {

const engine::TemplateData* PrefabManager::GetPrefab(const std::string& path) {
    if (auto it = prefabLibrary.find(path); it != prefabLibrary.end()) return it->second;
    const engine::TemplateData* loaded = engine::ResourceStore::Global().LoadTemplate(path);
    if (loaded) prefabLibrary.emplace(path, loaded);
    return loaded;
}

void PrefabManager::OnDestroy() {
    // Clears the shared reference only if it still points here, so a manager that has since taken
    // over stays registered.
    if (instance.get() == this) instance = nullptr;
}

namespace {

const engine::TemplateData* Fetch(const std::string& path) {
    PrefabManager* cache = PrefabManager::instance.get();
    return cache ? cache->GetPrefab(path) : engine::ResourceStore::Global().LoadTemplate(path);
}

}  // namespace

engine::GameObject* InstantiateCached(const std::string& path) {
    const engine::TemplateData* data = Fetch(path);
    engine::Scene* scene = engine::Scene::active();
    // Without an active scene the result is nullptr too, even when the template was found.
    return data && scene ? engine::Instantiate(*data, *scene) : nullptr;
}

engine::GameObject* InstantiateCached(const std::string& path, glm::vec3 position, glm::quat rotation,
                                      engine::Transform* parent) {
    const engine::TemplateData* data = Fetch(path);
    engine::Scene* scene = engine::Scene::active();
    return data && scene ? engine::Instantiate(*data, *scene, position, rotation, parent) : nullptr;
}

}  // namespace game
