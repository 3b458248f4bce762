#pragma once
// Makes the animation components available to templates by class name.
namespace engine {

// Animator (fields controller, clip, speed) and BoolParameterCycler (fields first, second,
// interval; operation Swap). Safe to call twice.
void RegisterAnimationComponents();

}  // namespace engine
