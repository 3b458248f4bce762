/*
 * Carries out a short script from the `stage` setting, to bring a level into a wanted state.
 * StageLevel parses the text and hands the steps to a LevelStage on a new object. Its Update waits
 * while there is no player or the game is paused, then does one step a frame and removes itself
 * when none are left.
 */
#include "game/main/Stage.h"

#include <sstream>
#include <string>
#include <vector>

#include "engine/app/Settings.h"
#include "engine/log/Log.h"
#include "engine/physics/CharacterController.h"
#include "engine/resources/Instantiate.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/ClassRegistry.h"
#include "engine/scene/GameObject.h"
#include "game/core/ResourcePaths.h"
#include "game/core/VariblesGlobal.h"
#include "game/items/InteractableItem.h"
#include "game/player/FPSController.h"

namespace game {
namespace {

struct StageStep {
    std::string verb, path, item;
};

std::vector<StageStep> ParseSteps(const std::string& text) {
    std::vector<StageStep> steps;
    std::stringstream all(text);
    for (std::string part; std::getline(all, part, ';');) {
        std::stringstream words(part);
        StageStep step;
        // "use Hall/Door Key; enter Attic" gives two steps, the second without an item. A part
        // with fewer than two words is dropped.
        if (words >> step.verb >> step.path) {
            words >> step.item;
            steps.push_back(step);
        }
    }
    return steps;
}

void Hold(const std::string& item) {
    // The hand is emptied first, so a step without an item acts with empty hands.
    InteractableItem::_DestroyObjectFromHand();
    if (item.empty()) return;
    engine::GameObject* object = engine::Instantiate(ItemTemplatePath(item));
    if (auto* kind = object ? object->GetComponent<InteractableItem>() : nullptr) {
        kind->_TakeInHand(item);
    } else {
        engine::LogWarning("Game", "stage: no item \"{}\"", item);
    }
}

class LevelStage final : public engine::Behaviour {
public:
    std::vector<StageStep> steps;

protected:
    void Update() override {
        FPSController* player = FPSController::instance.get();
        if (!player || VariblesGlobal::_GamePause) return;
        if (steps.empty()) {
            scene().Destroy(*this);
            return;
        }
        Do(*player, steps.front());
        // Erased only after Do, which holds a reference to the step. A failed step goes too and is
        // not tried again.
        steps.erase(steps.begin());
    }

private:
    void Do(FPSController& player, const StageStep& step) {
        engine::GameObject* target = scene().Find(step.path);
        if (step.verb == "enter" && target) {
            if (engine::CharacterController* capsule = player.m_CharacterController.get()) {
                capsule->transform().setPosition(target->transform().position());
                capsule->Move(glm::vec3(0.0f));
            }
            return;
        }
        InteractableItem* usable = target ? target->GetComponent<InteractableItem>() : nullptr;
        // An `enter` whose target was not found also ends up here.
        if (step.verb != "use" || !usable) {
            engine::LogWarning("Game", "stage: cannot {} \"{}\"", step.verb, step.path);
            return;
        }
        // The item must be in hand before the action runs.
        Hold(step.item);
        usable->_Action();
    }
};

}  // namespace

void StageLevel(engine::Scene& scene) {
    const std::string text = engine::Settings::Get<std::string>("stage", "");
    if (text.empty()) return;
    scene.CreateObject("Stage").AddComponent<LevelStage>().steps = ParseSteps(text);
}

}  // namespace game
