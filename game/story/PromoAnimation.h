#pragma once
// Small movers of the cutscenes: states played at their own offsets, and a figure that
// walks straight to a target.
#include <string>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
class Animator;
class GameObject;
}  // namespace engine

namespace game {

class PromoAllAnimation : public engine::Behaviour {
public:
    std::vector<std::string> nameAnim;
    std::vector<float> startAnim;  // seconds from the cutscene's start, one per name
    engine::Ref<engine::Animator> animator;

    void PlayAnimation(std::string animationName);

protected:
    void Start() override;
};

class PromoMovement : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> target;
    float speed = 5.0f;  // units per second

protected:
    void Update() override;
};

void RegisterPromoAnimation();

}  // namespace game
