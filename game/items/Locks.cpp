/*
 * Locks compare the held item's name with their key list: a match removes the lock, anything else
 * shows a message and calls Refused. A ButtonOpenDoor removes its LockDoor without any key, one
 * second after being pressed.
 */
#include "game/items/Locks.h"

#include <algorithm>

#include "engine/scene/ClassRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/core/PrefabManager.h"
#include "game/core/VariblesGlobal.h"
#include "game/items/ItemMessages.h"

namespace game {

bool Lock::ContainsItemInKeys(const std::string& itemName) const {
    // The match is exact and case-sensitive, and an empty key list matches nothing.
    return std::find(_keys.begin(), _keys.end(), itemName) != _keys.end();
}

void Lock::_Action() {
    const glm::vec3 where = transform().position();
    if (ContainsItemInKeys(VariblesGlobal::_ItemInHand)) {
        // The position was saved above for the sound. Nothing in this method empties the hand, so
        // the key is not used up here.
        _Destroy();
        PlaySoundAt(sounds_.opened, where);
        return;
    }
    ShowMessageRow(*this, sounds_.messageRow);
    Refused();
}

void LockDoor::Refused() {
    // One sound at a time: repeated tries stay silent while the last sound object exists.
    if (_soundDoorClosed) return;
    _soundDoorClosed = engine::Ref<engine::GameObject>(
        InstantiateCached("E/Sounds/DoorClosed", transform().position(), glm::quat(1.0f, 0.0f, 0.0f, 0.0f)));
}

void ButtonOpenDoor::_Action() {
    if (_isPress) return;
    StartRoutine(_OpenDoor());
}

engine::Routine ButtonOpenDoor::_OpenDoor() {
    // Set before the wait to bar a second press. With the button at rest at y 1.00, a second run
    // would store the pressed 0.98 as its default and leave it sunk.
    _isPress = true;
    engine::GameObject* button = _Button.get();
    if (button) {
        _DefaultPosition = button->transform().localPosition();
        button->transform().setLocalPosition(_DefaultPosition - glm::vec3(0.0f, 0.02f, 0.0f));
    }
    co_await engine::WaitSeconds(1.0);
    // Button and lock are fetched again because either may have gone during the wait.
    if (engine::GameObject* part = _Button.get()) part->transform().setLocalPosition(_DefaultPosition);
    if (LockDoor* lock = _LockDoor.get()) {
        lock->gameObject().SetActive(false);
        scene().Destroy(lock->gameObject());
    }
    _isPress = false;
    PlaySoundAt("E/Sounds/picklock", transform().position());
}

namespace {

template <class Kind>
void AddLock(const char* name) {
    engine::ClassRegistry::Global()
        .Add<Kind, InteractableItem>(name)
        .Field("_keys", &Kind::_keys)
        .Operation("_Action", &Kind::_Action);
}

}  // namespace

void RegisterLocks() {
    AddLock<LockDoor>("LockDoor");
    AddLock<LockChain>("LockChain");
    AddLock<LockSafe>("LockSafe");
    engine::ClassRegistry::Global()
        .Add<ButtonOpenDoor, InteractableItem>("ButtonOpenDoor")
        .Field("_Button", &ButtonOpenDoor::_Button)
        .Field("_LockDoor", &ButtonOpenDoor::_LockDoor)
        .Operation("_Action", &ButtonOpenDoor::_Action);
}

}  // namespace game
