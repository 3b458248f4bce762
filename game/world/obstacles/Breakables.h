#pragma once
// Obstacles that go when cleared: crates and boxes, brick walls, boarded openings, dug earth and
// the vent grate that falls out of its frame.
#include "engine/physics/Collider.h"
#include "engine/scene/Ref.h"
#include "game/world/obstacles/ToolObstacle.h"

namespace game {

class Box final : public ToolObstacle {
public:
    Box() : ToolObstacle("Axe", 1) {}
    bool _CallEnemy = true;

protected:
    void Clear() override;
};

class BoxSmallClose final : public ToolObstacle {
public:
    BoxSmallClose() : ToolObstacle("", -1) {}

protected:
    void Clear() override;
};

class Briks final : public ToolObstacle {
public:
    Briks() : ToolObstacle("HammerSmall", 11) {}
    bool _CallEnemy = true;

protected:
    void Clear() override;
};

// A board knocked loose falls through everything and is gone five seconds later. Breaking boards
// is quiet: `_CallEnemy` is kept for level data but never raises the call.
class WoodClose final : public ToolObstacle {
public:
    WoodClose() : ToolObstacle("Axe", 1) {}
    bool _CallEnemy = true;

protected:
    void Clear() override;
};

class EarthDestruction final : public ToolObstacle {
public:
    EarthDestruction() : ToolObstacle("Shovel", 0) {}

protected:
    void Clear() override;
};

// The grate shrinks inside its frame, falls, and is removed a second later; it can be pried
// off once, however often it is used while falling.
class Vent final : public ToolObstacle {
public:
    Vent() : ToolObstacle("Crowbar", 3) {}
    engine::Ref<engine::BoxCollider> _BoxCollider;

    void _Destroy() override;

protected:
    bool Going() const override { return falling_; }
    void Clear() override;

private:
    engine::Routine RemoveAfterFall();
    bool falling_ = false;
};

}  // namespace game
