/*
 * Runs delays in two ways: a routine begun at Start waits and then switches another object, while
 * a countdown in Update removes the object it sits on.
 */
#include "game/world/props/TimedObjects.h"

#include "engine/scene/ClassRegistry.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"

namespace game {

void ActivateObject::Start() {
    StartRoutine(ShowLater());
}

engine::Routine ActivateObject::ShowLater() {
    co_await engine::WaitSeconds(_time);
    // Looked up only after the wait, so a reference that is empty by then is skipped.
    if (engine::GameObject* object = _Obj.get()) object->SetActive(true);
}

void DeactivateObject::Start() {
    StartRoutine(HideLater());
}

engine::Routine DeactivateObject::HideLater() {
    co_await engine::WaitSeconds(_time);
    if (engine::GameObject* object = _Obj.get()) object->SetActive(false);
}

void DestroyObjectM::Update() {
    _Time -= engine::Time::deltaTime();
    // From 5.0 with frames of 0.5 s, the tenth frame reaches 0 and goes on to the removal.
    if (_Time > 0.0f) return;
    gameObject().SetActive(false);
    scene().Destroy(gameObject());
}

void RegisterTimedObjects() {
    auto& r = engine::ClassRegistry::Global();
    r.Add<ActivateObject>("ActivateObject")
        .Field("_Obj", &ActivateObject::_Obj)
        .Field("_time", &ActivateObject::_time);
    r.Add<DeactivateObject>("DeactivateObject")
        .Field("_Obj", &DeactivateObject::_Obj)
        .Field("_time", &DeactivateObject::_time);
    r.Add<DestroyObjectM>("DestroyObjectM").Field("_Time", &DestroyObjectM::_Time);
}

}  // namespace game
