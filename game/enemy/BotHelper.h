#pragma once
// The invisible navigation proxy: an agent that walks after the player once a second and so
// stands at the nearest point of the mesh from which an unreachable player can be reached.
// Every enemy creates one; only the first lives.
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
class NavMeshAgent;
}

namespace game {

class BotHelper : public engine::Behaviour {
public:
    static inline engine::Ref<BotHelper> instance;

    engine::Ref<engine::NavMeshAgent> navMeshAgent;
    double _time = -1e9;  // game time of the last re-target

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;
};

// The guide of the rewarded hint: walks a few metres ahead of the player along the mesh
// towards the target item and removes itself once the player is close or the item is gone.
class BotSearchObject : public engine::Behaviour {
public:
    static inline engine::Ref<BotSearchObject> instance;

    float movementSpeed = 5.0f;
    float maxDistanceFromPlayer = 3.0f;
    // The item it leads to; the reward screen sets it when it creates the guide.
    engine::Ref<engine::GameObject> _Target;

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Remove();
};

// Hides one object on request (animation events and level data call it).
class ModelsHideObj : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> _Obj;
    void _HideObj();
};

void RegisterBotHelper();

}  // namespace game
