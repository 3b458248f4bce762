/*
 * Draws one place marker at Start and puts the object below it; _Activate later adds the same
 * depth back, which brings it up to the marker's height. _State keeps that raise from being
 * applied twice.
 */
#include "game/world/ritual/HiddenObject.h"

#include "engine/log/Log.h"
#include "engine/scene/ClassRegistry.h"
#include "engine/scene/Scene.h"
#include "engine/time/Random.h"
#include "game/core/Markers.h"
#include "game/core/PrefabManager.h"

namespace game {

void HiddenObject::Start() {
    const std::vector<HiddenObjectPointSpawn*> places = scene().FindObjectsOfType<HiddenObjectPointSpawn>();
    const glm::vec3 buried(0.0f, -kBuriedDepth, 0.0f);
    if (places.empty()) {
        engine::LogWarning("Game", "Объекты с именем HiddenObjectPointSpawn не найдены.");
        transform().setPosition(buried);
        return;
    }
    // Indexing needs the upper bound left out of the draw: with 3 places the index runs from 0 to
    // 2.
    const auto chosen = static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(places.size())));
    transform().setPosition(places[chosen]->transform().position() + buried);
}

void HiddenObject::_Activate() {
    if (_State == 0) transform().setPosition(transform().position() + glm::vec3(0.0f, kBuriedDepth, 0.0f));
    _State = 1;
    // Created after the move, so the effect appears at the raised position.
    if (!_FX) _FX = InstantiateCached("E/FX/Help", transform().position(), glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
}

void RegisterHiddenObject() {
    engine::ClassRegistry::Global()
        .Add<HiddenObject>("HiddenObject")
        .Field("_State", &HiddenObject::_State)
        .Field("_FX", &HiddenObject::_FX)
        .Operation("_Activate", &HiddenObject::_Activate);
}

}  // namespace game
