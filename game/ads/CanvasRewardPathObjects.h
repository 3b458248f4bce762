#pragma once
// The list of items a guide can lead to: one row per active item that may be searched for,
// each offering a rewarded ad for the path to it.
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
class Image;
}

namespace game {

class CanvasRewardPathObjects : public engine::Behaviour {
public:
    static inline engine::Ref<CanvasRewardPathObjects> instance;
    // The item chosen for the path reward.
    static inline engine::Ref<engine::GameObject> _ObjectsReward;

    engine::Ref<engine::GameObject> _Content;

    void _Close();

protected:
    void Start() override;
    void OnDestroy() override;
};

class CanvasRewardPathObjectsItem : public engine::Behaviour {
public:
    engine::Ref<engine::Image> _Image;
    engine::Ref<engine::GameObject> _Object;

    void _ViewAd();
};

void RegisterCanvasRewardPathObjects();

}  // namespace game
