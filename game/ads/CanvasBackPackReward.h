#pragma once
// The offers screen, opened from the backpack: four rewarded offers (a life, a backpack slot,
// an energy drink, item highlighting) and the list of items a guide can lead to. Pauses play
// while open.
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace game {

class CanvasBackPackReward : public engine::Behaviour {
public:
    static inline engine::Ref<CanvasBackPackReward> instance;

    void _ADSlife() { Offer(1); }
    void _ADSbackpackcell() { Offer(2); }
    void _ADSenergy() { Offer(3); }
    void _ADSshowObjects() { Offer(4); }
    void _ADSshowObjectsPath();
    void _Close();

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Offer(int reward);

    // The path list this screen opened last; a new press replaces it.
    engine::Ref<engine::GameObject> pathList_;
};

// Sets the reward and asks the wrapper for a rewarded ad, when the scene has a wrapper.
void RequestRewardedAd(int reward);

void RegisterCanvasBackPackReward();

}  // namespace game
