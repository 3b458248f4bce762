/*
 * Runs the rewarded offers screen: a press stores the reward's number in the wrapper's static
 * field and asks the wrapper for an ad, or opens the list of items to be guided to. While open,
 * the screen renews the modal pause every frame; closing lifts the pause, and destruction locks
 * the cursor again.
 */
#include "game/ads/CanvasBackPackReward.h"

#include "engine/input/Input.h"
#include "engine/resources/Instantiate.h"
#include "engine/scene/ClassRegistry.h"
#include "engine/scene/Scene.h"
#include "game/ads/ADSRavenfold.h"
#include "game/ads/AdsLog.h"
#include "game/core/ModalScreen.h"
#include "game/core/Removal.h"
#include "game/core/ResourcePaths.h"
#include "game/core/VariblesGlobal.h"

namespace game {

void RequestRewardedAd(int reward) {
    // Stored before the ad is requested, because code that runs later, such as
    // CanvasInfoboxReward, reads the number from this static field.
    ADSRavenfold::_RewardNumber = reward;
    if (ADSRavenfold* wrapper = ADSRavenfold::instance.get()) {
        wrapper->_ShowReward();
    } else {
        AdsLog("#### Show Reward: this scene has no ad wrapper");
    }
}

void CanvasBackPackReward::Start() {
    instance = engine::Ref<CanvasBackPackReward>(*this);
}

void CanvasBackPackReward::Update() {
    HoldModalPause();
}

void CanvasBackPackReward::OnDestroy() {
    // Only the registered screen clears the reference, so an old screen destroyed late does not
    // wipe out its successor's.
    if (instance.get() == this) instance = nullptr;
    LockCursorForLooking();
}

void CanvasBackPackReward::Offer(int reward) {
    RequestRewardedAd(reward);
}

void CanvasBackPackReward::_ADSshowObjectsPath() {
    // The reference is empty when the previous list has already closed itself, and then there is
    // nothing to remove.
    if (engine::GameObject* previous = pathList_.get()) RemoveFromPlay(*previous);
    pathList_ = engine::Ref<engine::GameObject>(engine::Instantiate("E/UI/CanvasRewardPathObjects"));
    engine::Instantiate(kClickSound);
}

void CanvasBackPackReward::_Close() {
    RemoveFromPlay(gameObject());
    VariblesGlobal::_GamePause = false;
    engine::Instantiate(kClickSound);
}

void RegisterCanvasBackPackReward() {
    engine::ClassRegistry::Global()
        .Add<CanvasBackPackReward>("CanvasBackPackReward")
        .Operation("_ADSlife", &CanvasBackPackReward::_ADSlife)
        .Operation("_ADSbackpackcell", &CanvasBackPackReward::_ADSbackpackcell)
        .Operation("_ADSenergy", &CanvasBackPackReward::_ADSenergy)
        .Operation("_ADSshowObjects", &CanvasBackPackReward::_ADSshowObjects)
        .Operation("_ADSshowObjectsPath", &CanvasBackPackReward::_ADSshowObjectsPath)
        .Operation("_Close", &CanvasBackPackReward::_Close);
}

}  // namespace game
