#pragma once
// Advances every live animator of a scene once per frame, after the behaviours' Update and
// the timed routines, so poses are final before LateUpdate (cameras follow them there).
#include <cstddef>
#include <vector>

#include "engine/scene/SceneSystem.h"

namespace engine {

class Animator;

class AnimationSystem : public SceneSystem {
public:
    using SceneSystem::SceneSystem;

    // Animators register while active and enabled; one added during a frame starts next frame.
    void Add(Animator& animator);
    void Remove(Animator& animator);
    std::size_t animatorCount() const { return animators_.size() - holes_; }

    FramePhase phase() const override { return FramePhase::Animation; }
    void Update(float dt) override;

private:
    std::vector<Animator*> animators_;  // registration order; nullptr holes until compaction
    std::size_t holes_ = 0;
};

}  // namespace engine
