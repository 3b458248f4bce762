/*
 * Runs the power puzzle as three states that each move one way. The transformer counts its missing
 * coils down to zero, the generator starts on one jerrycan, and the cellar water goes once that
 * generator runs. WaterPodval looks at the generator's _State only when something enters its
 * trigger, so fuelling alone does not drain the cellar. The transformer's state is not consulted
 * by the other two.
 */
#include "game/world/power/PowerPuzzle.h"

#include <algorithm>

#include "engine/scene/ClassRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/core/EventManager.h"
#include "game/core/VariblesGlobal.h"
#include "game/items/ItemMessages.h"

namespace game {
namespace {

void Show(std::vector<engine::Ref<engine::GameObject>>& slots, int slot, bool shown) {
    // A level may give fewer than kSlots objects; slots past the end of the list are skipped, as
    // are empty references.
    if (slot >= static_cast<int>(slots.size())) return;
    if (engine::GameObject* part = slots[static_cast<std::size_t>(slot)].get()) part->SetActive(shown);
}

}  // namespace

void Transformator::Start() {
    // A transformer with nothing missing is powered from the start and takes no coil.
    if (_ColDestroyed <= 0) _State = true;
    _ShowHideObjects();
}

void Transformator::_ShowHideObjects() {
    // Counts beyond the slots the level gave are clamped to them.
    const int missing = std::clamp(_ColDestroyed, 0, kSlots);
    // With three missing, slots 0 to 2 are hidden and 3 to 7 shown. Fitting one leaves two missing
    // and slot 2 appears, so the gaps fill from the highest down.
    for (int slot = 0; slot < kSlots; ++slot) {
        Show(_Electrokatushki, slot, slot >= missing);
        Show(_Poloski, slot, slot >= missing);
    }
}

void Transformator::_Action() {
    // Returning before the hand is looked at keeps a powered transformer from using up a coil.
    if (_State) return;
    if (VariblesGlobal::_ItemInHand != "Electrokatushka") {
        ShowMessageRow(*this, 13);
        return;
    }
    // The count must drop before _ShowHideObjects, which draws from it. It is not clamped here: a
    // level that starts at 10 takes ten coils, and the first two change nothing on show.
    --_ColDestroyed;
    _DestroyObjectFromHand();
    _ShowHideObjects();
    if (_ColDestroyed <= 0) {
        _State = true;
        EventManager::TriggerEvent("CallEnemy");
        PlaySoundAt("E/Sounds/electro-full", transform().position());
    } else {
        PlaySoundAt("E/Sounds/electro-short", transform().position());
    }
}

void Generator::Start() {
    if (engine::GameObject* sound = _Sound.get()) sound->SetActive(false);
}

void Generator::_Action() {
    if (_State) return;
    if (VariblesGlobal::_ItemInHand != "Jerrycan") {
        ShowMessageRow(*this, 15);
        return;
    }
    _State = true;
    _DestroyObjectFromHand();
    if (engine::GameObject* sound = _Sound.get()) sound->SetActive(true);
}

void WaterPodval::OnTriggerEnter(engine::Collider& other) {
    const Generator* generator = _Generator.get();
    // An entry while the generator is off leaves _State at 0, so a later one can still drain the
    // cellar.
    if (_State != 0 || !other.gameObject().CompareTag("Player") || !generator || !generator->_State) return;
    _State = 1;
    if (engine::GameObject* water = _Water.get()) {
        water->SetActive(false);
        scene().Destroy(*water);
    }
}

void RegisterPowerPuzzle() {
    auto& registry = engine::ClassRegistry::Global();
    registry.Add<Transformator, InteractableItem>("Transformator")
        .Field("_ColDestroyed", &Transformator::_ColDestroyed)
        .Field("_Electrokatushki", &Transformator::_Electrokatushki)
        .Field("_Poloski", &Transformator::_Poloski)
        .Field("_State", &Transformator::_State)
        .Operation("_Action", &Transformator::_Action)
        .Operation("_ShowHideObjects", &Transformator::_ShowHideObjects);
    registry.Add<Generator, InteractableItem>("Generator")
        .Field("_Sound", &Generator::_Sound)
        .Field("_State", &Generator::_State)
        .Operation("_Action", &Generator::_Action);
    registry.Add<WaterPodval>("WaterPodval")
        .Field("_Generator", &WaterPodval::_Generator)
        .Field("_Water", &WaterPodval::_Water)
        .Field("_State", &WaterPodval::_State);
}

}  // namespace game
