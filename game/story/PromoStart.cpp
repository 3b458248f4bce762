/*
 * Keeps the mouse cursor free during the start cutscene and ends it through the "PromoEnd" event.
 * The skip button and the camera raise the same event, so its subscribers need not know which of
 * them ended the scene.
 */
#include "game/story/PromoStart.h"

#include "engine/input/Input.h"
#include "engine/scene/ClassRegistry.h"
#include "engine/scene/Scene.h"
#include "game/core/EventManager.h"
#include "game/core/PrefabManager.h"
#include "game/core/ResourcePaths.h"
#include "game/core/VariblesGlobal.h"

namespace game {

void PromoStart::Start() { EventManager::Subscribe("PromoEnd", EventCallback::Bind(*this, &PromoStart::PromoEnd)); }

void PromoStart::Update() {
    // Repeated each frame, so a lock set elsewhere during the cutscene does not last.
    engine::Input::SetCursorLocked(false);
    engine::Input::SetCursorVisible(true);
}

void PromoStart::PromoEnd() {
    if (VariblesGlobal::_Device != "mobile") {
        engine::Input::SetCursorLocked(true);
        engine::Input::SetCursorVisible(false);
    }
    // The object has to go once the cursor is locked: if it kept updating, the next Update would
    // free the cursor again.
    gameObject().SetActive(false);
    scene().Destroy(gameObject());
}

void PromoStart::_Skip() { EventManager::TriggerEvent("PromoEnd"); }

void PromoStartCamera::TriggerEventPromoEnd() { EventManager::TriggerEvent("PromoEnd"); }

void PromoStartCamera::_ShowBlackWhite() { InstantiateCached(std::string(kFadeScreen)); }

void RegisterPromoStart() {
    auto& r = engine::ClassRegistry::Global();
    r.Add<PromoStart>("PromoStart").Operation("PromoEnd", &PromoStart::PromoEnd).Operation("_Skip", &PromoStart::_Skip);
    r.Add<PromoStartCamera>("PromoStartCamera")
        .Operation("TriggerEventPromoEnd", &PromoStartCamera::TriggerEventPromoEnd)
        .Operation("_ShowBlackWhite", &PromoStartCamera::_ShowBlackWhite);
}

}  // namespace game
