/*
 * Plays animator states at their own delays and walks a figure in a straight line to its target.
 * At start, one behaviour finds the animator on its own object and starts a waiting routine for
 * each name that has a time; every routine ends in the same play method that is also registered as
 * an operation. The other behaviour works out its step afresh each frame, so a moving target is
 * followed.
 */
#include "game/story/PromoAnimation.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "engine/animation/Animator.h"
#include "engine/log/Log.h"
#include "engine/scene/ClassRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"

namespace game {
namespace {

// The name is taken by value because the routine is still waiting after the loop that started it
// has moved on.
engine::Routine PlayAfter(PromoAllAnimation& self, float seconds, std::string state) {
    co_await engine::WaitSeconds(seconds);
    self.PlayAnimation(std::move(state));
}

}  // namespace

void PromoAllAnimation::Start() {
    animator = engine::Ref<engine::Animator>(gameObject().GetComponent<engine::Animator>());
    if (startAnim.size() < nameAnim.size()) {
        engine::LogError(
            "Game", "{}: {} animation names but only {} start times; the names without a time are skipped",
            gameObject().name(), nameAnim.size(), startAnim.size());
    }
    // With 3 names and 2 times the count is 2, so startAnim is not read past its end. Surplus
    // times are ignored without a log line.
    const std::size_t count = std::min(nameAnim.size(), startAnim.size());
    for (std::size_t i = 0; i < count; ++i) StartRoutine(PlayAfter(*this, startAnim[i], nameAnim[i]));
}

void PromoAllAnimation::PlayAnimation(std::string animationName) {
    if (engine::Animator* a = animator.get()) a->Play(animationName);
}

void PromoMovement::Update() {
    const engine::GameObject* goal = target.get();
    if (!goal) return;
    const glm::vec3 from = transform().position();
    const glm::vec3 to = goal->transform().position();
    const float step = speed * engine::Time::deltaTime();
    const float left = glm::distance(from, to);
    // At speed 5 and a frame of 0.02 s the step is 0.1: from 3 units away the figure moves 0.1,
    // from 0.05 away it lands exactly on the target. Already being there also takes the first
    // branch, which avoids dividing by a distance of 0.
    transform().setPosition(left <= step ? to : from + (to - from) / left * step);
}

void RegisterPromoAnimation() {
    auto& r = engine::ClassRegistry::Global();
    r.Add<PromoAllAnimation>("PromoAllAnimation")
        .Field("nameAnim", &PromoAllAnimation::nameAnim)
        .Field("startAnim", &PromoAllAnimation::startAnim)
        .Operation("PlayAnimation", &PromoAllAnimation::PlayAnimation);
    r.Add<PromoMovement>("PromoMovement")
        .Field("target", &PromoMovement::target)
        .Field("speed", &PromoMovement::speed);
}

}  // namespace game
