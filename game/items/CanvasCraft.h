#pragma once
// The crafting screen opened at the vice: four recipes that turn backpack ingredients into a
// device laid beside the vice. Ingredients in the hand never count. Pauses play while open.
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace game {

// One line of a recipe: so many of one item name.
struct CraftObjectClass {
    std::string _Name;
    int _Count = 1;
};

class CanvasCraft : public engine::Behaviour {
public:
    static inline engine::Ref<CanvasCraft> instance;

    engine::Ref<engine::GameObject> _message;
    glm::vec3 _PositionCraft{0.0f};

    void _Close();
    void _CraftStretchBomb();
    void _CraftMotionDetector();
    void _CraftSmokeBomb();
    void _CraftMolotovBomb();
    // Takes every line out of the backpack and lays "E/Objects/<result>" at the craft point, or
    // with any line short (or no backpack) shows "Ingredients missing" and takes nothing.
    void _CraftObject(const std::vector<CraftObjectClass>& lines, const std::string& result);

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void ShowMissing();
};

void RegisterCanvasCraft();

}  // namespace game
