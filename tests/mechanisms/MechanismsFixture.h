#pragma once
// A floor, a HUD and a player standing out of the way, with the game's own templates and sounds, for
// the world mechanisms' tests; helpers put an item in the hand and count one-shot sounds and enemy calls.
#include <algorithm>
#include <string>
#include <vector>

#include "engine/resources/Instantiate.h"
#include "engine/scene/Scene.h"
#include "game/core/EventManager.h"
#include "game/items/InteractableItem.h"
#include "tests/game_play/GameWorld.h"

namespace test {

// Counts the hub's "CallEnemy" raises.
class EnemyCallCounter : public engine::Behaviour {
public:
    int calls = 0;
    void Heard() { ++calls; }
};

class MechanismsFixture : public GameWorld {
protected:
    MechanismsFixture() {
        engine::SetAssetsRoot(HM_TEST_ASSETS_DIR);
        engine::ResourceStore::Global().Clear();
        Floor();
        hud = &Hud();
        player = &Player({0, 0, -8});
        counter = &scene().CreateObject("Ears").AddComponent<EnemyCallCounter>();
        game::EventManager::Subscribe("CallEnemy",
                                      game::EventCallback::Bind(*counter, &EnemyCallCounter::Heard));
        Frames(5);
    }

    // The hand holds `item` as if the player had taken it ("" empties it).
    void Hold(const std::string& item) {
        game::InteractableItem::_DestroyObjectFromHand();
        if (item.empty()) return;
        engine::GameObject* object = engine::Instantiate("E/Objects/" + item);
        ASSERT_NE(object, nullptr) << item;
        object->GetComponent<game::InteractableItem>()->_TakeInHand(item);
    }

    // Live objects of this name (one-shot sounds and debris carry their template's name).
    std::vector<engine::GameObject*> AllNamed(const std::string& name) {
        std::vector<engine::GameObject*> found;
        for (engine::Component* c : scene().FindObjectsOfType<engine::Component>()) {
            engine::GameObject& o = c->gameObject();
            if (o.name() != name || o.destroyRequested()) continue;
            if (std::find(found.begin(), found.end(), &o) == found.end()) found.push_back(&o);
        }
        return found;
    }
    int Count(const std::string& name) { return static_cast<int>(AllNamed(name).size()); }
    engine::GameObject* Named(const std::string& name) {
        const auto found = AllNamed(name);
        return found.empty() ? nullptr : found.front();
    }
    // The text of the last message put up.
    static const std::string& LastMessage() { return game::VariblesGlobal::_CanvasMessageText; }

    game::CanvasFPSController* hud = nullptr;
    game::FPSController* player = nullptr;
    EnemyCallCounter* counter = nullptr;
};

}  // namespace test
