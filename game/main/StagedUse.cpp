/*
 * Reads the staging settings once and, if there is anything to do, hands them to a behaviour on a
 * new scene object. Its coroutine waits for the player, makes the visit, pauses, then works
 * through the uses in list order. A step whose object can't be found logs a warning and the rest
 * still run.
 */
#include "game/main/StagedUse.h"

#include <sstream>
#include <string>
#include <vector>

#include "engine/app/Settings.h"
#include "engine/log/Log.h"
#include "engine/physics/CharacterController.h"
#include "engine/scene/Behaviour.h"
#include "engine/time/Time.h"
#include "game/items/InteractableItem.h"
#include "game/player/FPSController.h"

namespace game {
namespace {

// Empty pieces are dropped, so "A;;B;" gives A and B. Spaces are kept as part of a path.
std::vector<std::string> Paths(const std::string& list) {
    std::vector<std::string> out;
    std::stringstream in(list);
    for (std::string path; std::getline(in, path, ';');) {
        if (!path.empty()) out.push_back(path);
    }
    return out;
}

class UseStage : public engine::Behaviour {
public:
    std::string visit;
    std::vector<std::string> uses;
    float delay = 1.0f;

protected:
    void Start() override { StartRoutine(Run()); }

private:
    engine::Routine Run() {
        // Visit needs the player's transform, so nothing starts before the instance exists.
        co_await engine::WaitUntil([] { return FPSController::instance.get() != nullptr; });
        if (!visit.empty()) Visit();
        // Waited even without a visit; the uses then follow one another with no pause between
        // them.
        co_await engine::WaitSeconds(delay);
        for (const std::string& path : uses) Use(path);
    }
    void Visit() {
        engine::GameObject* place = scene().Find(visit);
        FPSController* player = FPSController::instance.get();
        if (!place || !player) {
            engine::LogWarning("Game", "staging: no object \"{}\" to visit", visit);
            return;
        }
        // Switched off while it is moved, as a spawn does, so the capsule goes along.
        engine::CharacterController* capsule = player->m_CharacterController.get();
        if (capsule) capsule->setEnabled(false);
        player->transform().setPosition(place->transform().position());
        if (capsule) capsule->setEnabled(true);
        engine::LogInfo("Game", "staging: the player is at \"{}\" at {:.2f} s", visit, engine::Time::time());
    }
    void Use(const std::string& path) {
        engine::GameObject* target = scene().Find(path);
        // A path that finds nothing and an object without this component end in the same warning.
        InteractableItem* item = target ? target->GetComponent<InteractableItem>() : nullptr;
        if (!item) {
            engine::LogWarning("Game", "staging: nothing to use at \"{}\"", path);
            return;
        }
        // Called directly, with no key press and no distance check made here.
        item->_Action();
        engine::LogInfo("Game", "staging: \"{}\" used at {:.2f} s", path, engine::Time::time());
    }
};

}  // namespace

void StageUses(engine::Scene& scene) {
    const std::string visit = engine::Settings::Get<std::string>("visit", "");
    const std::vector<std::string> uses = Paths(engine::Settings::Get<std::string>("use", ""));
    // A "use" of only ";" also counts as empty, so no object is created.
    if (visit.empty() && uses.empty()) return;
    auto& stage = scene.CreateObject("UseStage").AddComponent<UseStage>();
    stage.visit = visit;
    stage.uses = uses;
    stage.delay = engine::Settings::Get<float>("useDelay", 1.0f);
}

}  // namespace game
