/*
 * Counts down the bolts of a cover and opens it after the last one. Start gives the bolts a
 * reference back to their group and takes the count from the list; a cleared bolt then reports
 * through _Action.
 */
#include "game/world/obstacles/Bolts.h"

#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/items/ItemMessages.h"
#include "game/player/FPSController.h"
#include "game/world/props/TimedObjects.h"

namespace game {

void Bolt::Clear() {
    const glm::vec3 where = transform().position();
    _Destroy();
    if (Bolts* group = _Bolts.get()) group->_Action();
    PlaySoundAt("E/Sounds/Action", where);
}

void Bolts::Start() {
    for (auto& bolt : _Bolts) {
        if (Bolt* b = bolt.get()) b->_Bolts = engine::Ref<Bolts>(*this);
    }
    _BoltCols = static_cast<int>(_Bolts.size());
}

void Bolts::_Action() {
    // With three bolts the count goes 2, 1, 0, and the third call is the first to get past this
    // line.
    if (--_BoltCols > 0) return;
    engine::GameObject* cover = _Krishka.get();
    // A cover that already has a body is not pushed again.
    if (!cover || cover->GetComponent<engine::Rigidbody>()) return;
    cover->AddComponent<DestroyObjectM>()._Time = 5.0f;
    auto& body = cover->AddComponent<engine::Rigidbody>();
    const FPSController* player = FPSController::instance.get();
    const glm::vec3 towardsPlayer = player ? -player->transform().forward() : glm::vec3(0.0f);
    body.AddForce(towardsPlayer * _PowerOpen);
}

}  // namespace game
