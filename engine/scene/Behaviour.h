#pragma once
// A script component: the game's rules are written as behaviours.
//
// Call order on one behaviour: Awake and OnEnable when its object becomes active (for a
// template instance, after all its fields are set); Start once, at the next start phase
// (after the code that created it has set its fields, before its first update); then
// every frame FixedUpdate (per physics step), Update, LateUpdate; OnDisable when it or its
// object is switched off; OnDestroy at the end of the frame of the Destroy call.
#include <cstdint>

#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

namespace engine {

class Collider;

class Behaviour : public Component {
public:
    // Runs the routine up to its first wait now, then resumes it after each wait while
    // this behaviour lives and stays enabled; disabling or destroying it stops the routine.
    RoutineId StartRoutine(Routine routine);
    void StopRoutine(RoutineId id);
    void StopAllRoutines();

    bool started() const { return started_; }

protected:
    virtual void Start() {}
    virtual void Update() {}
    virtual void FixedUpdate() {}
    virtual void LateUpdate() {}
    // Another collider began to overlap a trigger on this object, or this object's
    // collider began to overlap another object's trigger. Called after the physics step.
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnApplicationPause(bool /*paused*/) {}

private:
    friend class Scene;
    void SetLive(bool live) override;

    bool started_ = false;
    // Position in the scene's update list, or -1; lets removal during dispatch be O(1).
    std::int32_t updateSlot_ = -1;
};

}  // namespace engine
