/*
 * Passes routine calls to the scene's routine list and ties routines to the behaviour's live
 * state.
 */
#include "engine/scene/Behaviour.h"

#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace engine {

RoutineId Behaviour::StartRoutine(Routine routine) {
    if (!isActiveAndEnabled()) {
        LogWarning("Scene", "a routine cannot start on '{}': its behaviour is inactive", gameObject().name());
        // The id 0 tells the caller that nothing was started.
        return 0;
    }
    return scene().routines().Start(*this, std::move(routine));
}

void Behaviour::StopRoutine(RoutineId id) { scene().routines().Stop(id); }

void Behaviour::StopAllRoutines() { scene().routines().StopAll(*this); }

void Behaviour::SetLive(bool live) {
    // Routines end before the scene and base class handle the switch-off.
    if (!live) StopAllRoutines();
    scene().OnBehaviourLive(*this, live);
    Component::SetLive(live);
}

}  // namespace engine
