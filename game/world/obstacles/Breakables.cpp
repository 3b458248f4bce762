/*
 * Gives each obstacle its own way of going once ToolObstacle::_Action has found that it may be
 * cleared. Most note their position, remove themselves through _Destroy and then leave debris,
 * call the enemy or play a sound there. The board and the vent gain a Rigidbody and fall first; a
 * DestroyObjectM timer ends the board, a routine ends the vent.
 */
#include "game/world/obstacles/Breakables.h"

#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/core/PrefabManager.h"
#include "game/items/ItemMessages.h"
#include "game/world/props/TimedObjects.h"

namespace game {
namespace {

// Debris keeps the rotation its template has, moved to `where`.
void SpawnDebris(const char* path, glm::vec3 where) {
    if (engine::GameObject* debris = InstantiateCached(path)) debris->transform().setPosition(where);
}

}  // namespace

void Box::Clear() {
    const glm::vec3 where = transform().position();
    _Destroy();
    SpawnDebris("E/Objects/BoxBroken", where + glm::vec3(0.26f, -0.58f, -0.16f));
    if (_CallEnemy) CallEnemy();
    PlaySoundAt("E/Sounds/BoxCrash", where);
}

void BoxSmallClose::Clear() {
    const glm::vec3 where = transform().position();
    _Destroy();
    SpawnDebris("E/Objects/BoxSmallBroken", where + glm::vec3(0.0f, 0.1f, 0.0f));
    PlaySoundAt("E/Sounds/BoxOpen", where);
}

void Briks::Clear() {
    const glm::vec3 where = transform().position();
    _Destroy();
    InstantiateCached("E/Objects/BriksBreaks", where, transform().rotation());
    if (_CallEnemy) CallEnemy();
    PlaySoundAt("E/Sounds/wallBreak", where);
}

void WoodClose::Clear() {
    engine::GameObject& board = gameObject();
    if (!board.GetComponent<engine::Rigidbody>()) board.AddComponent<engine::Rigidbody>();
    // A trigger collider no longer holds the board up, so the floor does not stop its fall.
    if (auto* box = board.GetComponent<engine::BoxCollider>()) box->setIsTrigger(true);
    if (!board.GetComponent<DestroyObjectM>()) board.AddComponent<DestroyObjectM>()._Time = 5.0f;
    const glm::vec3 where = transform().position();
    // Only this behaviour goes here; the board itself lives on until its timer runs out.
    setEnabled(false);
    scene().Destroy(*this);
    PlaySoundAt("E/Sounds/BoxCrash", where);
}

void EarthDestruction::Clear() {
    const glm::vec3 where = transform().position();
    _Destroy();
    PlaySoundAt("E/Sounds/Earth", where);
}

void Vent::Clear() {
    const glm::vec3 where = transform().position();
    _Destroy();
    PlaySoundAt("E/Sounds/MetalOpen", where);
}

void Vent::_Destroy() {
    // The flag also feeds Going, which stops _Action; this test covers direct calls to _Destroy.
    if (falling_) return;
    falling_ = true;
    if (engine::BoxCollider* box = _BoxCollider.get()) box->setSize(box->size() / 1.2f);
    if (!gameObject().GetComponent<engine::Rigidbody>()) gameObject().AddComponent<engine::Rigidbody>();
    StartRoutine(RemoveAfterFall());
}

engine::Routine Vent::RemoveAfterFall() {
    co_await engine::WaitSeconds(1.0);
    // The base version is named on purpose: a plain _Destroy() would come back to the override
    // above and return at its falling_ test, leaving the grate in the scene.
    InteractableItem::_Destroy();
}

}  // namespace game
