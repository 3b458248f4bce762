#pragma once
// The level's template cache: each path is read from the resource store once per level
// run; misses are not kept, so a later request tries again.
#include <map>
#include <string>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/resources/TemplateData.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace game {

class PrefabManager : public engine::Behaviour {
public:
    static inline engine::Ref<PrefabManager> instance;

    std::map<std::string, const engine::TemplateData*> prefabLibrary;

    const engine::TemplateData* GetPrefab(const std::string& path);
    void _Initialization() { instance = engine::Ref<PrefabManager>(*this); }

protected:
    void OnDestroy() override;
};

// Instantiates a template fetched through the cache when there is one, else straight from
// the resource store, into the running scene; nullptr if the path names nothing.
engine::GameObject* InstantiateCached(const std::string& path);
// The same, at a world position and rotation (under `parent` if given).
engine::GameObject* InstantiateCached(const std::string& path, glm::vec3 position, glm::quat rotation,
                                      engine::Transform* parent = nullptr);

}  // namespace game
