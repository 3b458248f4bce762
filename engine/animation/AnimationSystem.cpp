#include "engine/animation/AnimationSystem.h"

#include <algorithm>

#include "engine/animation/Animator.h"

namespace engine {

void AnimationSystem::Add(Animator& animator) {
    animator.slot_ = static_cast<int>(animators_.size());
    animators_.push_back(&animator);
}

void AnimationSystem::Remove(Animator& animator) {
    if (animator.slot_ < 0) return;
    // A hole, not an erase: an event may switch animators off while the list is walked.
    animators_[animator.slot_] = nullptr;
    animator.slot_ = -1;
    ++holes_;
}

void AnimationSystem::Update(float dt) {
    const std::size_t count = animators_.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (Animator* animator = animators_[i]) animator->Advance(dt);
    }
    if (holes_ == 0) return;
    animators_.erase(std::remove(animators_.begin(), animators_.end(), nullptr), animators_.end());
    for (std::size_t i = 0; i < animators_.size(); ++i) animators_[i]->slot_ = static_cast<int>(i);
    holes_ = 0;
}

}  // namespace engine
