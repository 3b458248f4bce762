#pragma once
// Scatters the crafting ingredients and grenades over the level's ingredient markers shortly
// after play begins, each tumbling into place with a random push; a first-generation
// ingredient the player takes comes back once, at a marker far from the player.
#include <optional>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Routine.h"

namespace game {

class IngredientManagerSpawn;

// One line of the spawn list.
struct IngredientsClass {
    std::string _Name;
    int _Count = 1;
};

class IngredientManager : public engine::Behaviour {
public:
    static inline engine::Ref<IngredientManager> instance;
    // A re-created ingredient stands at least this far (straight line) from the player.
    static constexpr float kFarFromPlayer = 40.0f;

    std::vector<engine::Ref<IngredientManagerSpawn>> _PointsSpawnIngredient;
    std::vector<IngredientsClass> _IngredientsClass;

    void _CreateIngredient(const std::string& name);
    // A random marker's position; nothing when the level has no ingredient markers.
    std::optional<glm::vec3> GetRandomSpawnPoint() const;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine _CreatedObjects();
    engine::Routine _CreateIngredientCorutine(std::string name);
    std::vector<glm::vec3> MarkersFarFrom(glm::vec3 where) const;
};

// Marks a first-generation ingredient: when the player takes it, the spawner makes one more.
class IngredientDestroy : public engine::Behaviour {
public:
    std::string _Name;

protected:
    void OnDestroy() override;
};

// Instantiates "E/Objects/<name>" unrotated at `where` and gives it a random push to settle.
engine::GameObject* SpawnPushed(const std::string& name, glm::vec3 where);

void RegisterIngredientManager();

}  // namespace game
