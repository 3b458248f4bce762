/*
 * Gathers the registration of the advertising, reward and consent behaviours behind one call,
 * RegisterAds, which enters them in the global class registry. The network providers are
 * registered by a local helper, and the other classes through a Register function of their own.
 */
#include "game/ads/AdsRegistration.h"

#include "engine/scene/ClassRegistry.h"
#include "game/ads/ADSRavenfold.h"
#include "game/ads/ADSRewardGift.h"
#include "game/ads/ADSadmob.h"
#include "game/ads/ADSclass.h"
#include "game/ads/ADSyandex.h"
#include "game/ads/AdsGhost.h"
#include "game/ads/AdsOverlayTimers.h"
#include "game/ads/CanvasBackPackReward.h"
#include "game/ads/CanvasInfoboxReward.h"
#include "game/ads/CanvasRewardPathObjects.h"
#include "game/ads/ConsertController.h"
#include "game/ads/ControllerPolicy.h"
#include "game/ads/RewardLifetime.h"

namespace game {
namespace {

void RegisterProviders() {
    auto& r = engine::ClassRegistry::Global();
    // The fields shared by the providers are listed once, on the base class. The two
    // pending-reload flags are not among them.
    r.Add<ADSclass>("ADSclass")
        .Field("showBanner", &ADSclass::showBanner)
        .Field("showInterstitial", &ADSclass::showInterstitial)
        .Field("showReward", &ADSclass::showReward)
        .Field("moreInterstitials", &ADSclass::moreInterstitials)
        .Field("_CathCountLoadReward", &ADSclass::_CathCountLoadReward)
        .Field("_CathCountLoadInter", &ADSclass::_CathCountLoadInter);
    // Both providers name ADSclass as their base and list no fields of their own here.
    r.Add<ADSadmob, ADSclass>("ADSadmob");
    r.Add<ADSyandex, ADSclass>("ADSyandex");
}

}  // namespace

void RegisterAds() {
    RegisterProviders();
    RegisterADSRavenfold();
    RegisterAdsOverlayTimers();
    RegisterADSRewardGift();
    RegisterCanvasBackPackReward();
    RegisterCanvasRewardPathObjects();
    RegisterCanvasInfoboxReward();
    RegisterAdsGhost();
    RegisterConsertController();
    RegisterPolicy();
}

}  // namespace game
