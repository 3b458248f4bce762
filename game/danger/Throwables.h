#pragma once
// The three thrown devices: a body that flies from the hand, bounces and rolls, and a blast
// sphere on it that goes off one second later and is live for a fifth of a second. The grenade
// knocks enemies down (and kills a player standing in it); the fire bottle and the smoke bomb
// put their debuff on the enemies they reach.
#include <string>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
class Rigidbody;
class SphereCollider;
}  // namespace engine

namespace game {

class CameraDead;

// The thrown body: pushed once along the player's view when it starts.
class ThrownDevice : public engine::Behaviour {
public:
    engine::Ref<engine::Rigidbody> _Rigidbody;
    // 500 N for one physics step on a 1 kg body: it leaves the hand at 10 m/s.
    static constexpr float kThrowForce = 500.0f;

protected:
    void Start() override;
};

class GrenadeDrop final : public ThrownDevice {};
class MolotovСocktailDrop final : public ThrownDevice {};
class SmokeBombDrop final : public ThrownDevice {};

// The blast of one thrown device.
class DeviceBlast : public engine::Behaviour {
public:
    engine::Ref<engine::SphereCollider> _SphereCollider;  // switched on when it goes off
    engine::Ref<engine::GameObject> _GrenadeDrop;         // the thrown body it rides on
    float _TimeBoom = 1.0f;                               // seconds to the blast, then its life
    int _State = 0;                                       // 0 waiting, 1 exploded, 2 finished

protected:
    void Start() override;
    void Update() override;
    void OnTriggerEnter(engine::Collider& other) override;
    virtual const char* EffectPath() const = 0;
    virtual const char* SoundPath() const = 0;
    // An enemy reached by the live sphere, through its body collider.
    virtual void HitEnemy(engine::Collider& body) = 0;
    virtual void HitPlayer(engine::Collider& /*player*/) {}
};

class GrenadeDropBoom final : public DeviceBlast {
public:
    engine::Ref<CameraDead> _CameraDead;

protected:
    const char* EffectPath() const override { return "E/FX/BoomGrenade"; }
    const char* SoundPath() const override { return "E/Sounds/Explosion"; }
    void HitEnemy(engine::Collider& body) override;
    void HitPlayer(engine::Collider& player) override;
};

class MolotovСocktailDropBoom final : public DeviceBlast {
protected:
    const char* EffectPath() const override { return "E/FX/ExplosionFire"; }
    const char* SoundPath() const override { return "E/Sounds/BoutleCrash"; }
    void HitEnemy(engine::Collider& body) override;
};

class SmokeBombBoom final : public DeviceBlast {
protected:
    const char* EffectPath() const override { return "E/FX/SmokeBoom"; }
    const char* SoundPath() const override { return "E/Sounds/BoutleCrash"; }
    void HitEnemy(engine::Collider& body) override;
};

void RegisterThrowables();

}  // namespace game
