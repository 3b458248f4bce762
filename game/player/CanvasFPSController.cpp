/*
 * Runs the in-level HUD: it switches groups of controls on and off and turns key presses and
 * button clicks into the same handlers. Start publishes the instance, puts the controls in their
 * opening state and subscribes to the events that later refresh the lives text, the drop button
 * and the backpack icon. Update polls the shortcut keys each frame. Two flags carry state between
 * calls: _StateHide keeps the hand button from appearing while the controls are hidden, and
 * _BakcPackActivate lets showControll bring back the backpack icon only once it has been unlocked.
 */
#include "game/player/CanvasFPSController.h"

#include <string>

#include "engine/input/Input.h"
#include "engine/input/InputMap.h"
#include "engine/resources/Instantiate.h"
#include "engine/scene/ClassRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Joystick.h"
#include "game/core/EventManager.h"
#include "game/core/PlayerActions.h"
#include "game/core/PrefabManager.h"
#include "game/core/VariblesGlobal.h"
#include "game/frontend/CanvasKeys.h"
#include "game/frontend/CanvasSetup.h"
#include "game/items/BackpackManager.h"
#include "game/items/CanvasBackPack.h"
#include "game/items/Hand.h"
#include "game/items/InteractableItem.h"
#include "game/player/FPSController.h"

namespace game {
namespace {

// Switches the object that carries the component, not the component itself. A reference that
// resolves to null is skipped, so callers need no check of their own.
template <class T>
void Show(const engine::Ref<T>& target, bool shown) {
    if (T* t = target.get()) t->gameObject().SetActive(shown);
}
// A GameObject reference picks this overload over the template, because here the target itself is
// the object to switch.
void Show(const engine::Ref<engine::GameObject>& target, bool shown) {
    if (engine::GameObject* object = target.get()) object->SetActive(shown);
}

}  // namespace

void CanvasFPSController::Start() {
    instance = engine::Ref<CanvasFPSController>(*this);
    Show(_BackPack, false);
    // isShowhand starts out true, so this first call gets past the early return in _HideHand and
    // really switches the button off.
    _HideHand();
    _HideDrop();
    Show(_Target, true);
    _UpdateUiLifes();
    EventManager::Subscribe("ChangeLifes", EventCallback::Bind(*this, &CanvasFPSController::ChangeLifes));
    // The inventory announces what the hand holds and when the backpack is found.
    EventManager::Subscribe("HandChanged", EventCallback::Bind(*this, &CanvasFPSController::FollowHand));
    EventManager::Subscribe("BackpackFound",
                            EventCallback::Bind(*this, &CanvasFPSController::_ShowBackPackIco));
}

void CanvasFPSController::OnDestroy() {
    // Clears the shared reference only while it still points here, so a HUD that has since taken
    // over in its own Start stays registered.
    if (instance.get() == this) instance = nullptr;
}

void CanvasFPSController::Update() {
    using engine::InputMap;
    if (CanvasKeys::instance) return;  // keys pressed in the key list are being bound, not played
    if (InputMap::Down(actions::kDrop)) _DropObjectFromHand();
    if (InputMap::Down(actions::kBackpack)) _ClickBackPack();
    // Esc is where a desktop player looks for the settings; with a screen open it is that screen's.
    const bool escape = engine::Input::GetKeyDown(engine::Key::Escape) && !VariblesGlobal::_GamePause;
    if (InputMap::Down(actions::kSettings) || escape) _SetupClick();
}

void CanvasFPSController::_UpdateUiLifes() {
    if (engine::Text* lives = _Lifes.get()) lives->text = std::to_string(VariblesGlobal::_Lifes);
}

// The flag is set first, and from then on _ShowHand refuses to act until showControll clears it.
void CanvasFPSController::hideControll() {
    _StateHide = true;
    if (VariblesGlobal::_Device == "mobile") Show(MoveJoystick, false);
    Show(RotateJoystick, false);
    Show(_Target, false);
    Show(_IcoSitDown, false);
    Show(_BackPack, false);
    Show(_LifesGo, false);
    Show(_Setup, false);
    Show(_DropObject, false);
    Show(VariblesGlobal::_ObjectUi, false);
    // Going through _HideHand rather than Show also resets isShowhand, so the button can be shown
    // again later.
    _HideHand();
}

// Not an exact mirror of hideControll: the backpack icon and drop button return only if their
// conditions hold, and the hand button stays off until _ShowHand is next called.
void CanvasFPSController::showControll() {
    _StateHide = false;
    if (VariblesGlobal::_Device == "mobile") Show(MoveJoystick, true);
    Show(RotateJoystick, true);
    Show(_IcoSitDown, true);
    if (_BakcPackActivate) Show(_BackPack, true);
    Show(_Target, true);
    Show(_LifesGo, true);
    if (!VariblesGlobal::_ItemInHand.empty()) Show(_DropObject, true);
    Show(VariblesGlobal::_ObjectUi, true);
    Show(_Setup, true);
}

// The flag outlives a later hideControll, which is how showControll knows to restore the icon.
void CanvasFPSController::_ShowBackPackIco() {
    _BakcPackActivate = true;
    Show(_BackPack, true);
    if (BackpackManager* store = _BackPack.get()) store->_initialization();
}

void CanvasFPSController::_ClickBackPack() {
    // One backpack screen at a time, and none while no BackpackManager is registered.
    if (CanvasBackPack::instance || !BackpackManager::instance) return;
    engine::Instantiate("E/UI/CanvasBackPack");
}

void CanvasFPSController::_SetupClick() {
    if (CanvasSetup::instance) return;
    engine::Instantiate("E/UI/CanvasSetup");
}

void CanvasFPSController::_ShowHand() {
    // isShowhand mirrors the button's state, so repeated calls cost nothing and SetActive runs
    // only on a change.
    if (_StateHide || isShowhand) return;
    Show(_Hand, true);
    isShowhand = true;
}

void CanvasFPSController::_HideHand() {
    if (!isShowhand) return;
    Show(_Hand, false);
    isShowhand = false;
}

void CanvasFPSController::FollowHand() {
    Show(_DropObject, !Hand::Item().empty());
}
void CanvasFPSController::_ShowDrop() { Show(_DropObject, true); }
void CanvasFPSController::_HideDrop() { Show(_DropObject, false); }

// Reached from both the drop key and the on-screen button, so the player state is checked here: in
// any state but "norm" nothing is dropped and no sound plays.
void CanvasFPSController::_DropObjectFromHand() {
    FPSController* player = FPSController::instance.get();
    if (!player || player->PlayerState != "norm") return;
    InteractableItem::_DropObjectFromHand();
    InstantiateCached("E/Sounds/Action");
}

// The strings are the names by which fields and operations are looked up, so renaming a member in
// C++ must leave its string as it is.
void RegisterCanvasFPSController() {
    engine::ClassRegistry::Global()
        .Add<CanvasFPSController>("CanvasFPSController")
        .Field("MoveJoystick", &CanvasFPSController::MoveJoystick)
        .Field("RotateJoystick", &CanvasFPSController::RotateJoystick)
        .Field("_BackPack", &CanvasFPSController::_BackPack)
        .Field("_Hand", &CanvasFPSController::_Hand)
        .Field("_DropObject", &CanvasFPSController::_DropObject)
        .Field("_Target", &CanvasFPSController::_Target)
        .Field("_IcoSitDown", &CanvasFPSController::_IcoSitDown)
        .Field("_Lifes", &CanvasFPSController::_Lifes)
        .Field("_LifesGo", &CanvasFPSController::_LifesGo)
        .Field("_Setup", &CanvasFPSController::_Setup)
        .Operation("hideControll", &CanvasFPSController::hideControll)
        .Operation("showControll", &CanvasFPSController::showControll)
        .Operation("_ClickBackPack", &CanvasFPSController::_ClickBackPack)
        .Operation("_SetupClick", &CanvasFPSController::_SetupClick)
        .Operation("_ClickHandVoid", &CanvasFPSController::_ClickHandVoid)
        .Operation("_DropObjectFromHand", &CanvasFPSController::_DropObjectFromHand);
}

}  // namespace game
