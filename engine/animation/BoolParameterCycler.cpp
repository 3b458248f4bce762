/*
 * Counts down frame time and flips one flag, from which both bools are written together, so they
 * stay opposite after each swap.
 */
#include "engine/animation/BoolParameterCycler.h"

#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"

namespace engine {

void BoolParameterCycler::Start() {
    animator_ = gameObject().GetComponent<Animator>();
    left_ = interval;
    Apply();
}

void BoolParameterCycler::Update() {
    if (interval <= 0.0f) return;
    left_ -= Time::deltaTime();
    if (left_ <= 0.0f) Swap();
}

void BoolParameterCycler::Swap() {
    onFirst_ = !onFirst_;
    left_ = interval;
    Apply();
}

void BoolParameterCycler::Apply() {
    Animator* animator = animator_.get();
    // Without an animator the flag and timer still run; only the bools are skipped.
    if (!animator) return;
    animator->SetBool(first, onFirst_);
    animator->SetBool(second, !onFirst_);
}

}  // namespace engine
