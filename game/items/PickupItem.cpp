/*
 * Settles, takes and announces pick-ups from one constant table, in which an item's class name
 * selects the row that its methods read. A spawn places the item above a marker and may turn and
 * lift it at once; Start may ask for the same adjustment again, and _CorrectPosition can repeat it
 * later. _ChangePosition, shared by these paths, records that the one-time lift is done. Using the
 * item takes it first, then shows the row's message and, for the old map, wakes the hidden object.
 */
#include "game/items/PickupItem.h"


#include "engine/log/Log.h"
#include "engine/resources/Instantiate.h"
#include "engine/scene/ClassRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/core/VariblesGlobal.h"
#include "game/player/CanvasMessage.h"
#include "game/text/TextTables.h"

namespace game {
namespace {

using Correct = PickupSpec::Correct;

// Builds one row of the table below.
struct Row {
    PickupSpec spec;
    constexpr Row(std::string_view name, float offset) {
        spec.name = name;
        spec.spawnOffset = offset;
    }
    // Keeps the name but makes _SetSpawn return at once, so the zero offset given here is never
    // used for placing.
    static constexpr Row NotPlaced(std::string_view name) {
        Row row(name, 0.0f);
        row.spec.placed = false;
        return row;
    }
    // Like the other modifiers below, this returns a changed copy, so calls can be chained onto a
    // row in the table.
    constexpr Row MarkerFromCaller() const { Row r = *this; r.spec.markerFromCaller = true; return r; }
    constexpr Row AdjustAfterSpawn() const { Row r = *this; r.spec.adjustAfterSpawn = true; return r; }
    // Asks for an adjustment at Start. The turn and lift set here are also what AdjustAfterSpawn
    // and Correct::Readjust use.
    constexpr Row Adjust(bool turn, float lift, bool always = false) const {
        Row r = *this;
        r.spec.adjustOnStart = true;
        r.spec.turn = turn;
        r.spec.lift = lift;
        r.spec.liftAlways = always;
        return r;
    }
    constexpr Row Corrects(Correct c) const { Row r = *this; r.spec.correct = c; return r; }
    constexpr Row Screen(std::string_view path) const { Row r = *this; r.spec.screen = path; return r; }
    constexpr Row Message(int row) const { Row r = *this; r.spec.messageRow = row; return r; }
};

constexpr bool kTurn = true;
constexpr bool kAlways = true;

// Names are matched exactly, including case: "insulatingTape" and "mapOldKey" start with a small
// letter.
const Row kSpecs[] = {
    Row("Axe", 0.04f),
    Row::NotPlaced("Boltorez"),
    Row("BottleFire", 0.14f).AdjustAfterSpawn().Adjust(kTurn, 0.22f).Corrects(Correct::Readjust),
    Row("Crowbar", 0.04f),
    Row("Electrokatushka", 0.04f).MarkerFromCaller(),
    Row("EmptyBottle", 0.14f).AdjustAfterSpawn().Adjust(kTurn, 0.17f).Corrects(Correct::Readjust),
    Row("Energy", 0.04f).Adjust(kTurn, 0.07f, kAlways).Screen("E/UI/CanvasEnergy"),
    Row("HammerSmall", 0.04f),
    Row("Ingredient", 0.0f).AdjustAfterSpawn().Adjust(!kTurn, 0.0f).Corrects(Correct::Readjust),
    Row::NotPlaced("insulatingTape").Adjust(!kTurn, 0.03f).Corrects(Correct::Readjust),
    Row("Jerrycan", 0.04f).AdjustAfterSpawn().Adjust(kTurn, 0.7f),
    Row("KeyBlue", 0.04f),
    Row::NotPlaced("KeyCar"),
    Row::NotPlaced("KeyOld"),
    Row::NotPlaced("KeyWhite"),
    Row("KeyYellow", 0.04f),
    Row("Lighter", 0.02f).AdjustAfterSpawn().Adjust(kTurn, 0.0f),
    Row("mapOldKey", 0.04f).Message(16),
    Row("Meat", 0.04f),
    Row("MedicBox", 0.0f).MarkerFromCaller().Screen("E/UI/CanvasMedicBox"),
    Row("MediKit", 0.0f).MarkerFromCaller().Adjust(kTurn, 0.07f, kAlways).Screen("E/UI/CanvasMediKit"),
    Row("Nagels", 0.04f),
    Row("Rag", -0.05f).AdjustAfterSpawn().Adjust(!kTurn, -0.05f).Corrects(Correct::RaiseBy004),
    Row("Rope", 0.04f),
    Row("SafeCode", 0.04f).Message(8),
    Row("SafeCode2", 0.04f).Message(28),
    Row("Shovel", 0.04f),
    Row("Thread", 0.08f).AdjustAfterSpawn().Adjust(kTurn, 0.08f).Corrects(Correct::Readjust),
    Row("Wood", 0.04f).MarkerFromCaller(),
    Row("Wrench", 0.03f).MarkerFromCaller(),
    // The devices lie on their side, raised once by their height; holding one opens its screen.
    Row("Grenade", 0.1f).AdjustAfterSpawn().Adjust(kTurn, 0.12f).Corrects(Correct::Readjust).Screen("E/UI/CanvasGrenade"),
    Row("GrenadeTrap", 0.1f).AdjustAfterSpawn().Adjust(kTurn, 0.1f).Screen("E/UI/CanvasGrenadeTrap"),
    Row("MolotovСocktail", 0.14f).AdjustAfterSpawn().Adjust(kTurn, 0.14f).Screen("E/UI/CanvasMolotovСocktail"),
    Row("SmokeBomb", 0.14f).AdjustAfterSpawn().Adjust(kTurn, 0.14f).Screen("E/UI/CanvasSmokeBomb"),
    Row("DetectorDvijeniya", 0.01f).AdjustAfterSpawn().Adjust(kTurn, 0.01f).Screen("E/UI/CanvasDetectorDvijeniya"),
    Row("DetectorDvijeniyaHead", 0.01f).AdjustAfterSpawn().Adjust(kTurn, 0.05f).Corrects(Correct::Readjust),
    Row("DetectorDvijeniyaLegs", 0.01f).AdjustAfterSpawn().Adjust(kTurn, 0.1f).Corrects(Correct::Readjust),
};

// The fallback for a class without a row: not placed, and with no adjustment, message or screen.
const PickupSpec kUnknown = Row::NotPlaced("").spec;

}  // namespace

// Returns a pointer into the static table, so it stays valid for the whole run and must not be
// freed.
const PickupSpec* FindPickupSpec(std::string_view className) {
    for (const Row& row : kSpecs) {
        if (row.spec.name == className) return &row.spec;
    }
    return nullptr;
}

const PickupSpec& PickupItem::spec() const {
    const PickupSpec* found = FindPickupSpec(className());
    return found ? *found : kUnknown;
}

void PickupItem::Start() {
    if (spec().adjustOnStart) StartAdjustment();
}

// The turn sets absolute angles and can be repeated without effect, but the lift is relative and
// adds up. BottleFire is turned and moved by 0.22 after its spawn, which sets _ChangePosition;
// when Start follows, it is turned to the same angles and not moved. A liftAlways row neither
// reads nor sets the flag and moves on each call.
void PickupItem::StartAdjustment() {
    const PickupSpec& s = spec();
    if (s.turn) transform().setEulerAngles(glm::vec3(0.0f, 0.0f, 90.0f));
    if (s.liftAlways) {
        transform().Translate(glm::vec3(0.0f, s.lift, 0.0f));
    } else if (!_ChangePosition) {
        transform().Translate(glm::vec3(0.0f, s.lift, 0.0f));
        _ChangePosition = true;
    }
}

void PickupItem::_Action() {
    _Take(std::string(spec().name));
    AfterTake();
}

void PickupItem::AfterTake() {
    const int row = spec().messageRow;
    // A row of -1 means no message, and row 0 is a valid one. While _message still refers to an
    // earlier message, no second one is created.
    if (row >= 0 && !_message) {
        VariblesGlobalTextConst::_Initialization();
        _message = engine::Ref<engine::GameObject>(CanvasMessage::_CreateMessage(VariblesGlobalTextConst::Row(row)));
    }
    // Stands outside the message test, so the reveal does not depend on whether a message was
    // created.
    if (spec().name == "mapOldKey") RevealHiddenObject();
}

void PickupItem::RevealHiddenObject() {
    // The buried find belongs to the world, above the items: it is reached by its class name.
    const std::vector<engine::Component*> found = scene().FindObjectsOfClass("HiddenObject");
    // A level without a hidden object is left as it is; with several, only the first one found is
    // activated.
    if (found.empty()) return;
    engine::ClassRegistry::Global().Invoke(*found.front(), "_Activate");
}

// Crowbar goes 0.04 above "PointSpawn" whatever name is passed, while Wrench goes 0.03 above the
// marker the caller names.
void PickupItem::_SetSpawn(const std::string& markerName) {
    const PickupSpec& s = spec();
    if (!s.placed) return;
    _SetToSpawnPoint(glm::vec3(0.0f, s.spawnOffset, 0.0f), s.markerFromCaller ? markerName : "PointSpawn");
    // Must follow the placing, because the lift is added to the position just set.
    if (s.adjustAfterSpawn) StartAdjustment();
}

void PickupItem::_CorrectPosition() {
    switch (spec().correct) {
        case Correct::Nothing:
            return;
        case Correct::Readjust:
            // Clearing the flag lets the lift through once more, so each call adds it again:
            // another 0.22 for BottleFire. Ingredient has a lift of 0 and stays where it is.
            _ChangePosition = false;
            StartAdjustment();
            return;
        case Correct::RaiseBy004:
            // A fixed step that ignores the row's own lift and leaves _ChangePosition alone.
            transform().Translate(glm::vec3(0.0f, 0.04f, 0.0f));
            return;
    }
}

void PickupItem::_CreateUi() {
    const std::string_view screen = spec().screen;
    // Without a screen of its own the item leaves _ObjectUi untouched.
    if (screen.empty()) return;
    VariblesGlobal::_ObjectUi = engine::Ref<engine::GameObject>(engine::Instantiate(screen));
}

}  // namespace game
