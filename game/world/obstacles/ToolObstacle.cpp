/*
 * Decides what using an obstacle does: nothing while Going, Clear when Ready allows it, otherwise
 * the message row. Derived classes supply Clear and may tighten Ready.
 */
#include "game/world/obstacles/ToolObstacle.h"

#include "game/core/EventManager.h"
#include "game/core/VariblesGlobal.h"
#include "game/items/ItemMessages.h"

namespace game {

bool ToolObstacle::Ready() const {
    return tool_.empty() || VariblesGlobal::_ItemInHand == tool_;
}

void ToolObstacle::_Action() {
    if (Going()) return;
    if (Ready()) {
        Clear();
        return;
    }
    ShowMessageRow(*this, messageRow_);
}

void CallEnemy() {
    EventManager::TriggerEvent("CallEnemy");
}

}  // namespace game
