#pragma once
// What fire and smoke do to an enemy for a while: a short sight range, an effect on its body
// and, for fire, aimless wandering. The blasts add them to the enemy's scene object; one of a
// kind at a time, and each ends by itself.
#include <string_view>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace game {

class BotController;

class BotDebuff : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> _SmokeBoom;  // the effect it put on the enemy
    float _TimeLeft = 0.0f;                      // seconds until it ends
    engine::Ref<BotController> _BotController;
    // The enemy's own sight range, before any debuff: what it sees again once none is left.
    float _viewDistanceSave = 0.0f;

    // The sight range while this debuff is on.
    virtual float SightRange() const = 0;
    // Its name in the enemy's _Buffs (its class name).
    virtual std::string_view DebuffName() const = 0;

protected:
    explicit BotDebuff(float seconds) : _TimeLeft(seconds) {}
    void Start() override;
    void Update() override;
    virtual const char* EffectPath() const = 0;
    virtual void Began() {}
    virtual void Tick(float /*dt*/) {}

private:
    void End();
    // The other debuff still on the same enemy, if any.
    BotDebuff* OtherActive() const;
    bool on_ = false;
};

class BuffDownBotFire final : public BotDebuff {
public:
    BuffDownBotFire() : BotDebuff(60.0f) {}
    float _TimeWalk = 3.0f;  // seconds until the enemy is made to pick a new waypoint

    float SightRange() const override { return 1.0f; }
    std::string_view DebuffName() const override { return "BuffDownBotFire"; }

protected:
    const char* EffectPath() const override { return "E/FX/SoftFire"; }
    void Began() override;
    void Tick(float dt) override;
};

class BuffDownBotSmoke final : public BotDebuff {
public:
    BuffDownBotSmoke() : BotDebuff(120.0f) {}

    float SightRange() const override { return 5.0f; }
    std::string_view DebuffName() const override { return "BuffDownBotSmoke"; }

protected:
    const char* EffectPath() const override { return "E/FX/SmokeWhiteSoft"; }
};

void RegisterBotDebuffs();

}  // namespace game
