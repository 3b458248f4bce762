#pragma once
// The pick-up kinds: each takes itself when used and differs only in how it settles on
// the ground, in a message when taken, and in whether holding it opens a quick-use screen.
// One spec per kind, looked up by the kind's class name.
#include <string_view>

#include "game/items/InteractableItem.h"

namespace game {

struct PickupSpec {
    enum class Correct { Nothing, Readjust, RaiseBy004 };
    std::string_view name;       // class name = item name = marker prefix
    bool placed = true;          // false: _SetSpawn does nothing
    float spawnOffset = 0.0f;    // height above the marker
    bool markerFromCaller = false;  // else always "PointSpawn"
    bool adjustAfterSpawn = false;
    bool adjustOnStart = false;  // the start adjustment below
    bool turn = false;           // lie on the side: Euler (0, 0, 90)
    float lift = 0.0f;
    bool liftAlways = false;     // else once, guarded by _ChangePosition
    Correct correct = Correct::Nothing;
    std::string_view screen;     // quick-use screen template, or ""
    int messageRow = -1;         // VariblesGlobalTextConst row shown after taking, or -1
};

// The settings of a kind by class name; nullptr for a name that is no pick-up kind.
const PickupSpec* FindPickupSpec(std::string_view className);

class PickupItem : public InteractableItem {
public:
    void _Action() override;
    void _SetSpawn(const std::string& markerName) override;
    void _CorrectPosition() override;
    void _CreateUi() override;

protected:
    void Start() override;
    // After taking: the kind's message (and what a subclass adds).
    virtual void AfterTake();

private:
    const PickupSpec& spec() const;
    void StartAdjustment();
    // The old map's clue: raises the level's hidden object and marks it.
    void RevealHiddenObject();
};

}  // namespace game
