/*
 * Ties string names for the danger behaviours to their C++ classes, fields and operations in the
 * global class registry. A field listed here can be reached by name; run-time state such as
 * lifeTaken or CameraDead's _State is left off. The strings do not follow a renamed member, so
 * whatever looks a name up depends on the text staying as it is.
 */
#include "game/danger/DangerRegistration.h"

#include "engine/physics/Rigidbody.h"
#include "engine/render/scene/Camera.h"
#include "engine/scene/ClassRegistry.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "game/danger/CameraDead.h"
#include "game/danger/CanvasBlood.h"
#include "game/danger/CanvasLifeMinus.h"
#include "game/danger/Fades.h"
#include "game/danger/Hiding.h"

namespace game {

void RegisterDanger() {
    auto& r = engine::ClassRegistry::Global();
    r.Add<PanelBlackWhite>("PanelBlackWhite")
        .Field("_parent", &PanelBlackWhite::_parent)
        .Field("Alpha", &PanelBlackWhite::Alpha)
        .Field("image", &PanelBlackWhite::image);
    // An unset image is no obstacle: Start takes the one on the same object.
    r.Add<BloodBlackWhite>("BloodBlackWhite")
        .Field("Alpha", &BloodBlackWhite::Alpha)
        .Field("image", &BloodBlackWhite::image);
    r.Add<CanvasBlood>("CanvasBlood")
        .Field("_Canvas", &CanvasBlood::_Canvas)
        .Field("itemCount", &CanvasBlood::itemCount);
    // canvasBlood is not listed: the routines fill it when the first splash is due.
    r.Add<KillsAddBlood>("KillsAddBlood")
        .Field("_startTime", &KillsAddBlood::_startTime)
        .Field("_endTime", &KillsAddBlood::_endTime)
        .Field("_Count", &KillsAddBlood::_Count);
    r.Add<CanvasLifeMinus>("CanvasLifeMinus")
        .Field("_Button", &CanvasLifeMinus::_Button)
        .Field("_TextButton", &CanvasLifeMinus::_TextButton)
        .Field("_Lifes", &CanvasLifeMinus::_Lifes)
        .Field("_imgLifes", &CanvasLifeMinus::_imgLifes)
        .Field("_Sound", &CanvasLifeMinus::_Sound)
        .Field("shakeIntensity", &CanvasLifeMinus::shakeIntensity)
        .Field("shakeDuration", &CanvasLifeMinus::shakeDuration)
        .Operation("_Close", &CanvasLifeMinus::_Close);
    r.Add<CameraDead>("CameraDead")
        .Field("_Rigidbody", &CameraDead::_Rigidbody)
        .Field("_Power", &CameraDead::_Power)
        .Field("_TimeWait", &CameraDead::_TimeWait);
    // Start also makes this call by itself after 2.4 seconds; rb is filled by the call.
    r.Add<ElderZombieKill1Camera>("ElderZombieKill1Camera")
        .Operation("AddRigidbodyAndApplyForce", &ElderZombieKill1Camera::AddRigidbodyAndApplyForce);
    r.Add<CroneZombieKill1Camera>("CroneZombieKill1Camera")
        .Operation("AddRigidbodyAndApplyForce", &CroneZombieKill1Camera::AddRigidbodyAndApplyForce);
    // The closed door rotation is not listed: Start reads it from _DoorRotate, so the door must be
    // shut when the level begins.
    r.Add<ShkaffHide, InteractableItem>("ShkaffHide")
        .Field("_Camera", &ShkaffHide::_Camera)
        .Field("_DoorRotate", &ShkaffHide::_DoorRotate)
        .Operation("_Action", &ShkaffHide::_Action);
    r.Add<CanvasHidePlayer>("CanvasHidePlayer")
        .Field("_Camera", &CanvasHidePlayer::_Camera)
        .Field("_Button", &CanvasHidePlayer::_Button)
        .Operation("_Show", &CanvasHidePlayer::_Show);
}

}  // namespace game
