/*
 * Trades candle flames against the height of a shared door. The first entry of the player lowers
 * the door and lights the listed candles; using a lit candle raises the door and starts a routine
 * that later takes the same step back and shows the flame again. Whether a candle is lit is kept
 * only in its flame object's active flag, and a candle reaches the door through its room.
 */
#include "game/world/ritual/CandleRitual.h"

#include "engine/physics/Collider.h"
#include "engine/scene/ClassRegistry.h"
#include "engine/scene/GameObject.h"
#include "game/core/PrefabManager.h"

namespace game {
namespace {

constexpr const char* kDoorSound = "E/Sounds/Door2";
const glm::quat kNoRotation(1.0f, 0.0f, 0.0f, 0.0f);

void Raise(engine::GameObject& object, float up) {
    object.transform().setPosition(object.transform().position() + glm::vec3(0.0f, up, 0.0f));
}

}  // namespace

void CronePrimeCandle::Start() {
    if (engine::GameObject* flame = _Flame.get()) flame->SetActive(false);
}

bool CronePrimeCandle::lit() const {
    const engine::GameObject* flame = _Flame.get();
    return flame && flame->activeSelf();
}

void CronePrimeCandle::Light() {
    if (engine::GameObject* flame = _Flame.get()) flame->SetActive(true);
}

void CronePrimeCandle::_Action() {
    // Tested before the flame is hidden below; a second use while dark must not start another lift
    // and relight.
    if (lit()) {
        MoveDoor(kDoorStep);
        StartRoutine(Relight());
    }
    if (engine::GameObject* flame = _Flame.get()) flame->SetActive(false);
}

engine::Routine CronePrimeCandle::Relight() {
    co_await engine::WaitSeconds(_timer);
    // Added after the wait, so it counts from the next use: 1.0 s dark, then 2.2, then 3.4.
    _timer += kTimerGrowth;
    MoveDoor(-kDoorStep);
    Light();
}

void CronePrimeCandle::MoveDoor(float up) {
    // Moves are relative, so the lifts of candles that are out at the same time add up.
    Candles* room = candles.get();
    engine::GameObject* door = room ? room->_Door.get() : nullptr;
    if (!door) return;
    Raise(*door, up);
    InstantiateCached(kDoorSound, door->transform().position(), kNoRotation);
}

void Candles::OnTriggerEnter(engine::Collider& other) {
    if (!other.gameObject().CompareTag("Player") || _State != 0) return;
    _State = 1;
    // Three candles out together give back 1.5 of this 1.9; four give 2.0, slightly more than the
    // drop.
    if (engine::GameObject* door = _Door.get()) Raise(*door, -kDoorDrop);
    for (const auto& candle : cronePrimeCandles) {
        if (CronePrimeCandle* c = candle.get()) c->Light();
    }
    InstantiateCached(kDoorSound, transform().position(), kNoRotation);
}

void RegisterCandleRitual() {
    auto& r = engine::ClassRegistry::Global();
    r.Add<CronePrimeCandle, InteractableItem>("CronePrimeCandle")
        .Field("_Flame", &CronePrimeCandle::_Flame)
        .Field("candles", &CronePrimeCandle::candles)
        .Field("_timer", &CronePrimeCandle::_timer);
    r.Add<Candles>("Candles")
        .Field("_Door", &Candles::_Door)
        .Field("cronePrimeCandles", &Candles::cronePrimeCandles)
        .Field("_State", &Candles::_State);
}

}  // namespace game
