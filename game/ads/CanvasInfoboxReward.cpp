/*
 * Names the bonus just granted and closes the reward screens with it. Start turns the wrapper's
 * current reward number into a row of the text table, and _Close reaches the other screens through
 * their static instances.
 */
#include "game/ads/CanvasInfoboxReward.h"

#include "engine/scene/ClassRegistry.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Graphic.h"
#include "game/ads/ADSRavenfold.h"
#include "game/ads/CanvasBackPackReward.h"
#include "game/ads/CanvasRewardPathObjects.h"
#include "game/items/CanvasBackPack.h"
#include "game/text/TextTables.h"

namespace game {

int CanvasInfoboxReward::RowFor(int reward) {
    // Rewards 1 to 4 map to rows 33 to 36, but 5 jumps to 48, so an offset would not do; a new
    // reward needs its own case.
    switch (reward) {
        case 1:
            return 33;
        case 2:
            return 34;
        case 3:
            return 35;
        case 4:
            return 36;
        case 5:
            return 48;
        default:
            return -1;
    }
}

void CanvasInfoboxReward::Start() {
    const int row = RowFor(ADSRavenfold::_RewardNumber);
    engine::Text* label = text.get();
    // An unknown reward leaves the label's existing text in place and never indexes the table with
    // -1.
    if (row < 0 || !label) return;
    VariblesGlobalTextConst::_Initialization();
    label->text = VariblesGlobalTextConst::_T[row];
}

void CanvasInfoboxReward::_Close() {
    gameObject().SetActive(false);
    scene().Destroy(gameObject());
    // Any of these screens may be absent, so each is checked separately.
    if (CanvasBackPack* backpack = CanvasBackPack::instance.get()) backpack->_Close();
    if (CanvasBackPackReward* offers = CanvasBackPackReward::instance.get()) offers->_Close();
    if (CanvasRewardPathObjects* list = CanvasRewardPathObjects::instance.get()) list->_Close();
}

void RegisterCanvasInfoboxReward() {
    engine::ClassRegistry::Global()
        .Add<CanvasInfoboxReward>("CanvasInfoboxReward")
        .Field("text", &CanvasInfoboxReward::text)
        .Operation("_Close", &CanvasInfoboxReward::_Close);
}

}  // namespace game
