#pragma once
// Things that head for a point: a navigation walker and a straight-line follower.
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
class NavMeshAgent;
}

namespace game {

// Walks its object's navigation agent to `_PointGo`, following it when it moves.
class GoTo : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> _PointGo;
    engine::Ref<engine::NavMeshAgent> navMeshAgent;

protected:
    void Start() override;
    void Update() override;
};

// Flies straight at `target`, ever faster while far (the gain persists), easing down inside
// `slowDownDistance` to `minSpeed` at the target; it never overshoots.
class ObjectMovement : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> target;
    float minSpeed = 1.5f;            // units per second at the target
    float maxSpeed = 4.0f;            // units per second far from it
    float slowDownDistance = 1.0f;    // units
    float speedIncreaseRate = 0.03f;  // growth of maxSpeed per second while far

protected:
    void Update() override;
};

void RegisterMovers();

}  // namespace game
