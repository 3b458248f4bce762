/*
 * Fills the global class registry with two animation components, tying each name that data uses to
 * a member pointer; a member can be renamed freely, but its string here must stay.
 */
#include "engine/animation/AnimationComponents.h"

#include "engine/animation/Animator.h"
#include "engine/animation/BoolParameterCycler.h"
#include "engine/scene/ClassRegistry.h"

namespace engine {

void RegisterAnimationComponents() {
    ClassRegistry& registry = ClassRegistry::Global();
    registry.Add<Animator>("Animator")
        .Field("controller", &Animator::controller)
        .Field("clip", &Animator::clip)
        .Field("speed", &Animator::speed);
    // As a registered operation, Swap can also be named by a clip event.
    registry.Add<BoolParameterCycler>("BoolParameterCycler")
        .Field("first", &BoolParameterCycler::first)
        .Field("second", &BoolParameterCycler::second)
        .Field("interval", &BoolParameterCycler::interval)
        .Operation("Swap", &BoolParameterCycler::Swap);
}

}  // namespace engine
