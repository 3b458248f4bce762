#pragma once
// The backpack screen: a grid of the stored items with counts, padded with empty tiles up
// to the slot limit. Tapping a tile takes that item into the hand, putting the held one back.
// The grid is built once, when the screen opens. Pauses play while open.
#include <string>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

class CanvasBackPack : public engine::Behaviour {
public:
    static inline engine::Ref<CanvasBackPack> instance;

    engine::Ref<engine::GameObject> _Container;
    engine::Ref<engine::GameObject> CanvasBackPackReward;

    void _Close();
    void _ShowCanvasBackPackReward();

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;
};

class CanvasBackPackItem : public engine::Behaviour {
public:
    engine::Ref<engine::Image> _Ico;
    std::string _NameItem;
    engine::Ref<CanvasBackPack> _CanvasBackPack;
    engine::Ref<engine::Text> _TextCount;
    std::string _NameItemInHand;

    void _Click();
};

void RegisterCanvasBackPack();

}  // namespace game
