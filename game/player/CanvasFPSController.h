#pragma once
// The in-level HUD: both joysticks, the crosshair, the lives counter and the hand, drop,
// backpack, crouch and settings buttons, with keyboard shortcuts for the same actions.
// Other code hides and shows its controls as a group (cutscenes, hiding, death).
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
class DynamicJoystick;
class FixedJoystick;
class Text;
}  // namespace engine

namespace game {

class BackpackManager;

class CanvasFPSController : public engine::Behaviour {
public:
    static inline engine::Ref<CanvasFPSController> instance;

    engine::Ref<engine::FixedJoystick> MoveJoystick;
    engine::Ref<engine::DynamicJoystick> RotateJoystick;
    engine::Ref<BackpackManager> _BackPack;
    engine::Ref<engine::GameObject> _Hand;
    engine::Ref<engine::GameObject> _DropObject;
    engine::Ref<engine::GameObject> _Target;
    engine::Ref<engine::GameObject> _IcoSitDown;
    engine::Ref<engine::Text> _Lifes;
    engine::Ref<engine::GameObject> _LifesGo;
    engine::Ref<engine::GameObject> _Setup;
    bool isShowhand = true;
    bool _StateHide = false;
    bool _BakcPackActivate = false;
    // The hand button was pressed and the interaction ray has not used it yet.
    bool _ClickHand = false;

    void ChangeLifes() { _UpdateUiLifes(); }
    // Shows the drop button while something is in hand.
    void FollowHand();
    void _UpdateUiLifes();
    void hideControll();
    void showControll();
    void _ShowBackPackIco();
    void _ClickBackPack();
    void _SetupClick();
    void _ClickHandVoid() { _ClickHand = true; }
    void _ShowHand();
    void _HideHand();
    void _ShowDrop();
    void _HideDrop();
    void _DropObjectFromHand();

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;
};

void RegisterCanvasFPSController();

}  // namespace game
