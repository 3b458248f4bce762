/*
 * Closes the ad overlays from their own Update, by time or by an earlier signal. Each timer counts
 * _TimeLeft down by frame time and removes its own object; the loading overlay also listens to a
 * static flag, and the waiting overlay polls the wrapper for a ready interstitial.
 */
#include "game/ads/AdsOverlayTimers.h"

#include "engine/scene/ClassRegistry.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"
#include "game/ads/ADSRavenfold.h"
#include "game/core/Removal.h"

namespace game {

void ADSDestroy::Update() {
    _TimeLeft -= engine::Time::deltaTime();
    if (_TimeLeft <= 0.0f) RemoveFromPlay(gameObject());
}

void ADSloadingDestroy::Update() {
    _TimeLeft -= engine::Time::deltaTime();
    if (_TimeLeft <= 0.0f) {
        RemoveFromPlay(gameObject());
        return;
    }
    if (ADSRavenfold::_LoadingDestroy) {
        // The flag is shared by all loading overlays, so it is cleared on use; left set, it would
        // close the next one on its first Update.
        ADSRavenfold::_LoadingDestroy = false;
        RemoveFromPlay(gameObject());
    }
}

void ADSDestroyWaitLoading::Update() {
    _TimeLeft -= engine::Time::deltaTime();
    _TimeLife += engine::Time::deltaTime();
    if (_TimeLeft <= 0.0f) {
        RemoveFromPlay(gameObject());
        return;
    }
    ADSRavenfold* wrapper = ADSRavenfold::instance.get();
    // The one-second minimum keeps the overlay from merely flashing when an interstitial is ready
    // at once.
    if (wrapper && _TimeLife > 1.0f && wrapper->_GetStateInter()) RemoveFromPlay(gameObject());
}

void RegisterAdsOverlayTimers() {
    auto& r = engine::ClassRegistry::Global();
    r.Add<ADSDestroy>("ADSDestroy").Field("_TimeLeft", &ADSDestroy::_TimeLeft);
    r.Add<ADSloadingDestroy>("ADSloadingDestroy").Field("_TimeLeft", &ADSloadingDestroy::_TimeLeft);
    r.Add<ADSDestroyWaitLoading>("ADSDestroyWaitLoading")
        .Field("_TimeLeft", &ADSDestroyWaitLoading::_TimeLeft)
        .Field("_TimeLife", &ADSDestroyWaitLoading::_TimeLife);
}

}  // namespace game
