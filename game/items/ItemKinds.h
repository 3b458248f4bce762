#pragma once
// Every collectable item's kind, named after the item (see PickupItem for what they share),
// the backpack that switches the store on, and the three quick-use screens.
#include "engine/scene/Ref.h"
#include "game/items/PickupItem.h"

namespace game {

class Axe final : public PickupItem {};
class Boltorez final : public PickupItem {};
class BottleFire final : public PickupItem {};
class Crowbar final : public PickupItem {};
class Electrokatushka final : public PickupItem {};
class EmptyBottle final : public PickupItem {};
class Energy final : public PickupItem {};
class HammerSmall final : public PickupItem {};
class Ingredient final : public PickupItem {};
class insulatingTape final : public PickupItem {};
class Jerrycan final : public PickupItem {};
class KeyBlue final : public PickupItem {};
class KeyCar final : public PickupItem {};
class KeyOld final : public PickupItem {};
class KeyWhite final : public PickupItem {};
class KeyYellow final : public PickupItem {};
class mapOldKey final : public PickupItem {};
class Meat final : public PickupItem {};
class MedicBox final : public PickupItem {};
class MediKit final : public PickupItem {};
class Nagels final : public PickupItem {};
class Rag final : public PickupItem {};
class Rope final : public PickupItem {};
class SafeCode final : public PickupItem {};
class SafeCode2 final : public PickupItem {};
class Shovel final : public PickupItem {};
class Thread final : public PickupItem {};
class Wood final : public PickupItem {};
class Wrench final : public PickupItem {};
class Grenade final : public PickupItem {};
class GrenadeTrap final : public PickupItem {};
class SmokeBomb final : public PickupItem {};
class DetectorDvijeniya final : public PickupItem {};
class DetectorDvijeniyaHead final : public PickupItem {};
class DetectorDvijeniyaLegs final : public PickupItem {};

// A lighter lying in the world keeps its flame off; the one taken into the hand lights it.
class Lighter final : public PickupItem {
public:
    engine::Ref<engine::GameObject> flame;
    void _CreateUi() override;

protected:
    void Start() override;
};

// The fire bottle: a bottle lying in the world shows no burning wick; the copy in the hand does
// (its template's wick is lit).
class MolotovСocktail final : public PickupItem {
public:
    engine::Ref<engine::GameObject> flame;

protected:
    void Start() override;
};

// The quick-use keys act only while the player plays: not hidden, dead or winning, nor behind a
// screen that pauses the game.
bool QuickUseKeyAllowed();

// Using the backpack lying in the level switches the HUD's store on.
class Backpack final : public InteractableItem {
public:
    void _Action() override;
};

// A quick-use screen of a held item: its button or the key Q uses the item up.
class QuickUseScreen : public engine::Behaviour {
public:
    void _Click();

protected:
    struct Effect {
        bool heals;
        float boost;
        float seconds;
        const char* sound;
    };
    explicit QuickUseScreen(Effect effect) : effect_(effect) {}
    void Update() override;

private:
    Effect effect_;
};

class CanvasEnergy final : public QuickUseScreen {
public:
    CanvasEnergy() : QuickUseScreen({false, 2.0f, 20.0f, "E/Sounds/drink"}) {}
};
class CanvasMedicBox final : public QuickUseScreen {
public:
    CanvasMedicBox() : QuickUseScreen({true, 5.0f, 4.0f, "E/Sounds/Action"}) {}
};
class CanvasMediKit final : public QuickUseScreen {
public:
    CanvasMediKit() : QuickUseScreen({true, 1.0f, 15.0f, "E/Sounds/Action"}) {}
};

void RegisterItemKinds();

}  // namespace game
