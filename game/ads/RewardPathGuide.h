#pragma once
// The guide of the path reward: a small glowing wisp that walks the navigation mesh from the
// player towards the chosen item and waits there. Built in code; the level's own guide
// template replaces it where the game has one.
#include <glm/vec3.hpp>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace game {

class RewardPathGuide : public engine::Behaviour {
public:
    static inline engine::Ref<RewardPathGuide> instance;
    static constexpr float kSpeed = 2.2f;

    static RewardPathGuide& Create(engine::Scene& scene, glm::vec3 from, engine::GameObject& target);

    engine::Ref<engine::GameObject> _Target;

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    float repathIn_ = 0.0f;
};

}  // namespace game
