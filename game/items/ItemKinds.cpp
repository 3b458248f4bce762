/*
 * Holds the behaviour of the kinds that do more than a plain pick-up, the quick-use screens, and
 * the registration of them all. A quick-use screen applies its effect from the key or from a
 * direct _Click, then removes itself and empties the hand. Screens differ only in the Effect
 * values passed to their constructor, so a new one needs no logic of its own. The player side is
 * reached through the callbacks on FPSHand, which may be unset.
 */
#include "game/items/ItemKinds.h"

#include "engine/input/InputMap.h"
#include "engine/scene/ClassRegistry.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"
#include "game/core/EventManager.h"
#include "game/core/GameConstants.h"
#include "game/core/PlayerActions.h"
#include "game/core/PrefabManager.h"
#include "game/core/VariblesGlobal.h"
#include "game/items/Hand.h"

namespace game {

void Lighter::Start() {
    PickupItem::Start();
    if (engine::GameObject* f = flame.get()) f->SetActive(false);
}

void Lighter::_CreateUi() {
    if (engine::GameObject* f = flame.get()) f->SetActive(true);
}

void MolotovСocktail::Start() {
    PickupItem::Start();
    if (engine::GameObject* f = flame.get()) f->SetActive(false);
}

bool QuickUseKeyAllowed() {
    const FPSHand* hand = FPSHand::instance.get();
    // An unset callback counts as not playing; calling an empty std::function would throw.
    return !VariblesGlobal::_GamePause && hand && hand->playing && hand->playing();
}

void Backpack::_Action() {
    // Saved first, since the sound is made after the item has left play.
    const glm::vec3 where = transform().position();
    // The HUD follows this and puts up the backpack button with its store.
    EventManager::TriggerEvent("BackpackFound");
    _Destroy();
    InstantiateCached("E/Sounds/Item", where, glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
}

void QuickUseScreen::Update() {
    // The pause and play-state check guards the key only; _Click does not repeat it.
    if (engine::InputMap::Down(actions::kQuickUse) && QuickUseKeyAllowed()) _Click();
}

void QuickUseScreen::_Click() {
    if (effect_.heals) {
        // Raised before the event, so listeners read the new count.
        ++VariblesGlobal::_Lifes;
        EventManager::TriggerEvent("ChangeLifes");
    }
    if (FPSHand* hand = FPSHand::instance.get(); hand && hand->speedBoost) {
        // The callback takes an end time, not a duration: CanvasEnergy used at game time 100
        // passes boost 2 and until 120.
        hand->speedBoost(effect_.boost, static_cast<float>(engine::Time::time()) + effect_.seconds);
    }
    // Switched off before the destroy, so the screen cannot be used twice if the removal is
    // delayed.
    gameObject().SetActive(false);
    scene().Destroy(gameObject());
    InteractableItem::_DestroyObjectFromHand();
    // effect_ is still read here, after Destroy, so the screen has to outlive this call.
    InstantiateCached(effect_.sound);
}

namespace {

// Suits kinds with no fields or operations of their own; the others are registered by hand below.
template <class Kind>
void AddKind(const char* name) {
    engine::ClassRegistry::Global().Add<Kind, InteractableItem>(name);
}

}  // namespace

void RegisterItemKinds() {
    AddKind<Axe>("Axe");
    AddKind<Boltorez>("Boltorez");
    AddKind<BottleFire>("BottleFire");
    AddKind<Crowbar>("Crowbar");
    AddKind<Electrokatushka>("Electrokatushka");
    AddKind<EmptyBottle>("EmptyBottle");
    AddKind<Energy>("Energy");
    AddKind<HammerSmall>("HammerSmall");
    AddKind<Ingredient>("Ingredient");
    AddKind<insulatingTape>("insulatingTape");
    AddKind<Jerrycan>("Jerrycan");
    AddKind<KeyBlue>("KeyBlue");
    AddKind<KeyCar>("KeyCar");
    AddKind<KeyOld>("KeyOld");
    AddKind<KeyWhite>("KeyWhite");
    AddKind<KeyYellow>("KeyYellow");
    AddKind<mapOldKey>("mapOldKey");
    AddKind<Meat>("Meat");
    AddKind<MedicBox>("MedicBox");
    AddKind<MediKit>("MediKit");
    AddKind<Nagels>("Nagels");
    AddKind<Rag>("Rag");
    AddKind<Rope>("Rope");
    AddKind<SafeCode>("SafeCode");
    AddKind<SafeCode2>("SafeCode2");
    AddKind<Shovel>("Shovel");
    AddKind<Thread>("Thread");
    AddKind<Wood>("Wood");
    AddKind<Wrench>("Wrench");
    AddKind<Grenade>("Grenade");
    AddKind<GrenadeTrap>("GrenadeTrap");
    // The "С" in this name is the Cyrillic letter, in the class and the string alike. A lookup
    // typed with a Latin C will not match.
    engine::ClassRegistry::Global()
        .Add<MolotovСocktail, InteractableItem>("MolotovСocktail")
        .Field("flame", &MolotovСocktail::flame);
    AddKind<SmokeBomb>("SmokeBomb");
    AddKind<DetectorDvijeniya>("DetectorDvijeniya");
    AddKind<DetectorDvijeniyaHead>("DetectorDvijeniyaHead");
    AddKind<DetectorDvijeniyaLegs>("DetectorDvijeniyaLegs");
    engine::ClassRegistry::Global().Add<Lighter, InteractableItem>("Lighter").Field("flame", &Lighter::flame);
    engine::ClassRegistry::Global().Add<Backpack, InteractableItem>("Backpack");
    auto& r = engine::ClassRegistry::Global();
    // _Click is registered as an operation so that it can be invoked by name.
    r.Add<CanvasEnergy>("CanvasEnergy").Operation("_Click", &CanvasEnergy::_Click);
    r.Add<CanvasMedicBox>("CanvasMedicBox").Operation("_Click", &CanvasMedicBox::_Click);
    r.Add<CanvasMediKit>("CanvasMediKit").Operation("_Click", &CanvasMediKit::_Click);
}

}  // namespace game
