/*
 * Schedules the ghost-mode interstitials and runs the countdown shown before each. AdsGhost adds
 * up frame time and creates a countdown canvas per interval; the canvas then runs on its own, asks
 * the wrapper for the ad and removes itself.
 */
#include "game/ads/AdsGhost.h"

#include <cmath>
#include <string>

#include "engine/log/Log.h"
#include "engine/resources/Instantiate.h"
#include "engine/scene/ClassRegistry.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"
#include "engine/ui/Graphic.h"
#include "game/ads/ADSRavenfold.h"
#include "game/core/Removal.h"

namespace game {
namespace {

// Halves go to the even neighbour, as the countdown has always shown them.
std::string Seconds(float value) {
    // With the default rounding mode 3.5 gives 4 and 2.5 gives 2. The cast also turns a slightly
    // negative last value such as -0.01 into a plain 0.
    return std::to_string(static_cast<long>(std::nearbyint(value)));
}

}  // namespace

void AdsGhost::Update() {
    // Tested before time is added, so the scheduler goes in the Update after the one that created
    // its last countdown.
    if (count == 0) {
        RemoveFromPlay(gameObject());
        return;
    }
    _time += engine::Time::deltaTime();
    if (_time <= kInterval) return;
    _time = 0.0f;
    --count;
    engine::Instantiate("E/UI/CanvasAdsGhost");
}

void CanvasAdsGhost::Start() {
    if (engine::Text* label = _text.get()) label->text = fmt::format("ADS {}", _timer);
}

void CanvasAdsGhost::Update() {
    _timer -= engine::Time::deltaTime();
    if (engine::Text* label = _text.get()) label->text = "ADS " + Seconds(_timer);
    if (_timer > 0.0f) return;
    // Without a wrapper the ad is skipped, but the countdown still closes.
    if (ADSRavenfold* wrapper = ADSRavenfold::instance.get()) wrapper->_ShowInter();
    RemoveFromPlay(gameObject());
}

void RegisterAdsGhost() {
    auto& r = engine::ClassRegistry::Global();
    r.Add<AdsGhost>("AdsGhost").Field("_time", &AdsGhost::_time).Field("count", &AdsGhost::count);
    r.Add<CanvasAdsGhost>("CanvasAdsGhost")
        .Field("_text", &CanvasAdsGhost::_text)
        .Field("_timer", &CanvasAdsGhost::_timer);
}

}  // namespace game
