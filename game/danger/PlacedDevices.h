#pragma once
// The two devices set down at the player's feet: the stretch bomb, whose three tripwires fell
// the first enemy that walks into them, and the motion detector, which marks every enemy that
// passes with a skull for a few seconds, for two minutes.
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace game {

class GrenadeTrapPlace final : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> insulatingUse;  // where the wires start
    float distanceFromObject = 1.0f;                 // wire ends this far out, looked for below
    float heightAboveObject = 0.5f;

protected:
    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;

private:
    void LayWire(float degrees);
};

class DetectorDvijeniyaDrop final : public engine::Behaviour {
public:
    float _TimeLeft = 120.0f;  // seconds it keeps watching

    // How long the skull over an enemy stays in a mode.
    static float SkullSeconds(std::string_view mode);

protected:
    void Start() override;
    void Update() override;
    void OnTriggerEnter(engine::Collider& other) override;
};

void RegisterPlacedDevices();

}  // namespace game
