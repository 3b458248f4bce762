#pragma once
// Grants the bonus of ADSRavenfold::_RewardNumber once the wrapper hands a reward on, then
// opens the info box that confirms it.
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace game {

class ADSRewardGift : public engine::Behaviour {
public:
    static inline engine::Ref<ADSRewardGift> instance;
    // How long rings, the help effect and the guide last.
    static constexpr float kRewardSeconds = 60.0f;

    void _GetReward();

protected:
    void Awake() override { instance = engine::Ref<ADSRewardGift>(*this); }
    void Start() override { instance = engine::Ref<ADSRewardGift>(*this); }
    void OnDestroy() override;

private:
    void GiveLife();
    void GiveBackpackSlot();
    void GiveEnergy();
    void HighlightItems();
    void ShowPathToItem();
};

void RegisterADSRewardGift();

}  // namespace game
