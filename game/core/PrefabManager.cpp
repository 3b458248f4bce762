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
    if (instance.get() == this) instance = nullptr;
}

engine::GameObject* InstantiateCached(const std::string& path) {
    PrefabManager* cache = PrefabManager::instance.get();
    const engine::TemplateData* data =
        cache ? cache->GetPrefab(path) : engine::ResourceStore::Global().LoadTemplate(path);
    engine::Scene* scene = engine::Scene::active();
    return data && scene ? engine::Instantiate(*data, *scene) : nullptr;
}

}  // namespace game
