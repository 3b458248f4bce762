/*
 * Swings a door between two fixed poses and keeps it from closing on anything that moves. Start
 * records the shut angles, Pose derives both poses from them, and Swing is the one place that
 * flips _Open. Opening is immediate, but closing goes through CloseWhenClear, which tests the
 * leaf's path and, if something is there, leaves a coroutine waiting until it is free. Requests
 * come from _Action, from the player or an enemy entering the trigger, and from the delayed close
 * after an enemy.
 */
#include "game/items/Door.h"

#include <algorithm>
#include <array>

#include "engine/physics/CharacterController.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/ClassRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"
#include "game/core/PrefabManager.h"

namespace game {
namespace {

constexpr float kPlayerCloseDelay = 1.0f;  // seconds after opening before a walk-in shuts it
constexpr float kBotCloseDelay = 0.2f;
constexpr int kSweepSamples = 6;        // leaf poses tested between open and closed
constexpr float kContactSlack = 0.03f;  // touching is not standing in the way

// Bounds the turned leaf by its eight corners, the bits of i choosing the signs: i = 5 gives +x,
// -y, +z. The box starts inside out so that the first corner sets both limits. Being axis-aligned,
// it is larger than a leaf standing at a slant, so the path test errs towards blocked.
engine::Aabb LeafBox(const engine::BoxCollider& leaf, glm::vec3 hinge, glm::quat rotation) {
    const glm::vec3 half = leaf.size() * 0.5f;
    engine::Aabb box{glm::vec3(1e9f), glm::vec3(-1e9f)};
    for (int i = 0; i < 8; ++i) {
        const glm::vec3 corner(i & 1 ? half.x : -half.x, i & 2 ? half.y : -half.y, i & 4 ? half.z : -half.z);
        const glm::vec3 p = hinge + rotation * (leaf.center() + corner);
        box.min = glm::min(box.min, p);
        box.max = glm::max(box.max, p);
    }
    return box;
}

bool Overlap(const engine::Aabb& a, const engine::Aabb& b) {
    for (int axis = 0; axis < 3; ++axis) {
        if (a.max[axis] - kContactSlack <= b.min[axis] || b.max[axis] - kContactSlack <= a.min[axis])
            return false;
    }
    return true;
}

// Bodies that move: characters, simulated and script-moved objects. Walls and floors are static.
bool CanStandInTheWay(const engine::Collider& c, const engine::GameObject& door) {
    if (!c.isActiveAndEnabled() || c.isTrigger() || &c.gameObject() == &door) return false;
    // Leaves out other doors and whatever is parented under one.
    if (c.gameObject().GetComponentInParent<Door>()) return false;
    return dynamic_cast<const engine::CharacterController*>(&c) || c.bodyType() != engine::BodyType::Static;
}

}  // namespace

// The pose at this moment becomes the shut one, so the door has to be placed shut in the scene.
void Door::Start() {
    const glm::vec3 euler = transform().eulerAngles();
    AngleY = euler.y;
    AngleX = euler.x;
    closedRoll_ = euler.z;
}

glm::vec3 Door::Pose(bool open) const {
    // Built from the recorded angles, never read back: an angle past 90 degrees about the horizontal
    // axis reads back as another triple, and the door must return exactly to where it was shut.
    return {open && _X ? AngleX + Angle : AngleX, open && _Y ? AngleY + Angle : AngleY, closedRoll_};
}

// A standing lock receives the action in the door's place. While a close is already waiting,
// further actions change nothing.
void Door::_Action() {
    if (InteractableItem* lock = _Lock.get()) {
        lock->_Action();
        return;
    }
    if (_Open) {
        CloseWhenClear();
        return;
    }
    Swing();
}

void Door::Swing() {
    // Cleared on each swing, so a CloseAfterWait still waiting ends without swinging the door
    // again.
    closePending_ = false;
    transform().setEulerAngles(Pose(!_Open));
    _Open = !_Open;
    if (_Open) _OpenTime = static_cast<float>(engine::Time::time());
    // The ring goes away with the first swing, whichever way the door was set moving.
    if (engine::GameObject* ring = _Ring.get()) {
        ring->SetActive(false);
        scene().Destroy(*ring);
    }
    InstantiateCached(_SoundPath, transform().position(), glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
}

void Door::CloseWhenClear() {
    if (!_Open || closePending_) return;
    if (!_PathBlocked()) {
        Swing();
        return;
    }
    closePending_ = true;
    StartRoutine(CloseAfterWait());
}

engine::Routine Door::CloseAfterWait() {
    co_await engine::WaitUntil([this] { return !closePending_ || !_PathBlocked(); });
    // Both flags are tested again because the wait also ends when the request was dropped.
    if (closePending_ && _Open) Swing();
}

// A door without a solid box, or one already shut, is never blocked.
bool Door::_PathBlocked() const {
    const engine::BoxCollider* leaf = Leaf();
    if (!leaf || !_Open) return false;
    const glm::vec3 open = Pose(true);
    const glm::vec3 closed = Pose(false);
    std::array<engine::Aabb, kSweepSamples + 1> sweep;
    // Seven poses, both ends included: an Angle of 90 is tested at 90, 75, 60, 45, 30, 15 and 0
    // degrees from shut.
    for (int i = 0; i <= kSweepSamples; ++i) {
        const float t = static_cast<float>(i) / kSweepSamples;
        sweep[i] = LeafBox(*leaf, transform().position(), engine::QuatFromEuler(open + (closed - open) * t));
    }
    for (const engine::Collider* c : scene().FindObjectsOfType<engine::Collider>()) {
        if (!CanStandInTheWay(*c, gameObject())) continue;
        const engine::Aabb body = c->bounds();
        if (std::any_of(sweep.begin(), sweep.end(), [&](const engine::Aabb& b) { return Overlap(b, body); }))
            return true;
    }
    return false;
}

// The leaf is the first box that is not a trigger, so trigger boxes on the same object do not
// count as the door's body.
const engine::BoxCollider* Door::Leaf() const {
    for (const engine::BoxCollider* box : gameObject().GetComponents<engine::BoxCollider>()) {
        if (!box->isTrigger()) return box;
    }
    return nullptr;
}

void Door::OnTriggerEnter(engine::Collider& other) {
    const engine::GameObject& who = other.gameObject();
    if (who.CompareTag("Player")) {
        // For a door opened at 10.0 s, a player entering at 10.8 leaves it open, and one entering
        // at 11.5 shuts it once the path is clear.
        if (_Open && engine::Time::time() - _OpenTime > kPlayerCloseDelay) CloseWhenClear();
        return;
    }
    // A door whose lock still stands stays shut to the enemy.
    if (who.CompareTag("Enemy") && !_Open && !_Lock) {
        Swing();
        StartRoutine(_CloseDoor());
    }
}

engine::Routine Door::_CloseDoor() {
    co_await engine::WaitSeconds(kBotCloseDelay);
    // Someone may have shut the door during the delay, and _CloseBotDoor decides whether it closes
    // after an enemy at all.
    if (_Open && _CloseBotDoor) CloseWhenClear();
}

// The shut angles are not registered as fields, since Start takes them from the transform.
void RegisterDoor() {
    engine::ClassRegistry::Global()
        .Add<Door, InteractableItem>("Door")
        .Field("_Open", &Door::_Open)
        .Field("_Y", &Door::_Y)
        .Field("_X", &Door::_X)
        .Field("Angle", &Door::Angle)
        .Field("_SoundPath", &Door::_SoundPath)
        .Field("_CloseBotDoor", &Door::_CloseBotDoor)
        .Field("_Lock", &Door::_Lock)
        .Operation("_Action", &Door::_Action);
}

}  // namespace game
