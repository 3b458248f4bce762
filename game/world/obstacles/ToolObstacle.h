#pragma once
// An obstacle the player clears with a tool: using it with the right item in hand does its job,
// anything else shows the message that names the tool (one at a time per obstacle).
#include <string_view>

#include "game/items/InteractableItem.h"

namespace game {

class ToolObstacle : public InteractableItem {
public:
    void _Action() final;

protected:
    // `tool` "" means any hand will do; `messageRow` is the row shown without it.
    ToolObstacle(std::string_view tool, int messageRow) : tool_(tool), messageRow_(messageRow) {}
    // True when the player may clear it now (beyond holding the tool).
    virtual bool Ready() const;
    // True once it has been cleared but is still going: further uses do nothing.
    virtual bool Going() const { return false; }
    virtual void Clear() = 0;

private:
    std::string_view tool_;
    int messageRow_;
};

// Raises "CallEnemy": every enemy heads for the noise.
void CallEnemy();

}  // namespace game
