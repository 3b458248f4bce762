/*
 * Ends the start cutscene through a single event. Skipping and the camera's operation both raise
 * "PromoEnd", and the subscription made at start turns it into the cleanup, so both ways out do
 * the same work. Until then the cursor is freed again every frame.
 */
#include "game/story/PromoStart.h"

#include "engine/scene/ClassRegistry.h"
#include "engine/scene/Scene.h"
#include "game/core/EventManager.h"
#include "game/core/ModalScreen.h"
#include "game/core/PrefabManager.h"
#include "game/core/ResourcePaths.h"

namespace game {

void PromoStart::Start() { EventManager::Subscribe("PromoEnd", EventCallback::Bind(*this, &PromoStart::PromoEnd)); }

void PromoStart::Update() { FreeCursor(); }

void PromoStart::PromoEnd() {
    // Update frees the cursor each frame, so this lock lasts only because the object is switched
    // off and destroyed straight after.
    LockCursorForLooking();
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
