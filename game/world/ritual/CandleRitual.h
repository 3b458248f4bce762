#pragma once
// The candle room: stepping in drops its door and lights the candles; each candle put out
// lifts the door 0.5 until it relights by itself, staying dark a little longer each time, so
// the door only rises high enough to pass while several candles are out together.
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "game/items/InteractableItem.h"

namespace game {

class Candles;

class CronePrimeCandle : public InteractableItem {
public:
    engine::Ref<engine::GameObject> _Flame;  // shown while lit
    engine::Ref<Candles> candles;            // the room whose door it holds
    float _timer = 1.0f;                     // seconds dark before relighting; +1.2 per relight

    // Putting the candle out; an unlit candle stays as it is.
    void _Action() override;
    bool lit() const;
    void Light();

    // How far one lit candle's door move is, in units.
    static constexpr float kDoorStep = 0.5f;
    // Added to the dark time at every relight.
    static constexpr float kTimerGrowth = 1.2f;

protected:
    void Start() override;

private:
    engine::Routine Relight();
    void MoveDoor(float up);
};

class Candles : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> _Door;
    std::vector<engine::Ref<CronePrimeCandle>> cronePrimeCandles;
    int _State = 0;  // 1 once the room has closed

    // How far the door drops when the room closes, in units.
    static constexpr float kDoorDrop = 1.9f;

protected:
    void OnTriggerEnter(engine::Collider& other) override;
};

void RegisterCandleRitual();

}  // namespace game
