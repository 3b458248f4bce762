#pragma once
// Objects shown, hidden or removed after a delay.
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace game {

// Shows `_Obj` `_time` seconds after it starts.
class ActivateObject : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> _Obj;
    float _time = 0.0f;

protected:
    void Start() override;

private:
    engine::Routine ShowLater();
};

// Hides `_Obj` `_time` seconds after it starts.
class DeactivateObject : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> _Obj;
    float _time = 0.0f;

protected:
    void Start() override;

private:
    engine::Routine HideLater();
};

// Removes its own object once `_Time` seconds of frames have passed; callers that add it
// at run time set `_Time` straight after adding it.
class DestroyObjectM : public engine::Behaviour {
public:
    float _Time = 5.0f;  // seconds left

protected:
    void Update() override;
};

void RegisterTimedObjects();

}  // namespace game
