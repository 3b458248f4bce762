/*
 * Decides whether the player may leave by a given route and starts that route's win cutscene. Item
 * routes go through ItemEscape::_Action, which tests the requirement and then either escapes or
 * says what is missing; place routes start from TriggerEscape when the player walks in.
 * RopeTrapEscape has its own _Action and works through ordered steps counted in _State. All routes
 * end in PlayWinSequence, which receives the route's own cutscene data and its _DestroyObjects.
 */
#include "game/story/EscapeRoutes.h"

#include "engine/physics/Collider.h"
#include "engine/render/scene/MeshRenderer.h"
#include "engine/scene/ClassRegistry.h"
#include "engine/scene/GameObject.h"
#include "game/core/PrefabManager.h"
#include "game/core/VariblesGlobal.h"
#include "game/items/BackpackManager.h"
#include "game/player/CanvasMessage.h"
#include "game/story/WinSequence.h"
#include "game/text/TextTables.h"

namespace game {
namespace {

// Compares with the one held item by exact name; an item in the backpack does not count.
bool InHand(std::string_view item) {
    return VariblesGlobal::_ItemInHand == item;
}

// The unfinished look: remember the renderer's tint, then show the repair tint instead.
void MarkUnfinished(engine::GameObject& self, engine::Ref<engine::MeshRenderer>& renderer,
                    glm::vec4& defaultTint, glm::vec4 repairTint) {
    renderer = engine::Ref<engine::MeshRenderer>(self.GetComponent<engine::MeshRenderer>());
    if (engine::MeshRenderer* r = renderer.get()) {
        // The tint must be saved before it is overwritten, since ShowTint later restores it from
        // here. This also replaces a _DefaultMaterial value set through the registry.
        defaultTint = r->color;
        r->color = repairTint;
    }
}

void ShowTint(const engine::Ref<engine::MeshRenderer>& renderer, glm::vec4 tint) {
    if (engine::MeshRenderer* r = renderer.get()) r->color = tint;
}

// The transformer lives in another subsystem: read its state through its registered field.
bool TransformerRuns(const engine::GameObject* transformer) {
    if (!transformer) return false;
    for (const auto& component : transformer->components()) {
        const engine::ClassInfo* info = component->classInfo();
        // The first component that is a Transformator, or derives from it, decides the answer. A
        // missing _State field or one that is not a boolean counts as not running, as does a null
        // transformer.
        if (!info || !info->IsA("Transformator")) continue;
        const engine::FieldInfo* state = info->FindField("_State");
        const nlohmann::json value = state ? state->write(*component) : nlohmann::json();
        return value.is_boolean() && value.get<bool>();
    }
    return false;
}

}  // namespace

void ItemEscape::_Action() {
    // While escape is not allowed the action ends silently, without even the hint.
    if (!PlayerMayEscape()) return;
    if (RequirementMet()) {
        Escape();
    } else {
        SayWhatIsMissing();
    }
}

void ItemEscape::Say(std::string text) {
    // One hint at a time: repeated use adds no second message while the first one's object still
    // exists.
    if (_message) return;
    _message = engine::Ref<engine::GameObject>(CanvasMessage::_CreateMessage(text));
}

bool EscapeCar1::RequirementMet() const {
    return InHand("KeyCar");
}
void EscapeCar1::SayWhatIsMissing() {
    Say(VariblesGlobalTextConst::Row(7));
}
void EscapeCar1::Escape() {
    PlayWinSequence({"PromoWinCar1", 0, "Escape Car"}, _DestroyObjects);
}

void EscapeRope2::Start() {
    MarkUnfinished(gameObject(), _Renderer, _DefaultMaterial, _RepearMaterial);
}
bool EscapeRope2::RequirementMet() const {
    return InHand("Rope");
}
void EscapeRope2::SayWhatIsMissing() {
    Say(VariblesGlobalTextConst::Row(10));
}
void EscapeRope2::Escape() {
    // The normal tint returns before the cutscene starts, so the rope no longer has its unfinished
    // look.
    ShowTint(_Renderer, _DefaultMaterial);
    PlayWinSequence({"PromoWinRope2", 1, "Escape Rope"}, _DestroyObjects);
}

// Nothing has to be held for this route; it depends on the transformer alone.
bool EscapeVorotaRichag3::RequirementMet() const {
    return TransformerRuns(_Transformator.get());
}
void EscapeVorotaRichag3::SayWhatIsMissing() {
    Say(VariblesGlobalTextConst::Row(14));
}
void EscapeVorotaRichag3::Escape() {
    PlayWinSequence({"PromoWinVorota3", -1, ""}, _DestroyObjects);
}

// Works once: Escape sets _State to 1, after which the requirement fails and SayWhatIsMissing
// stays silent too.
bool EscapePorox6::RequirementMet() const {
    return _State == 0 && InHand("Lighter");
}
void EscapePorox6::SayWhatIsMissing() {
    // This row is in VariblesGlobalText, not in the VariblesGlobalTextConst table the other routes
    // use, so the row numbers are not interchangeable.
    if (_State == 0) Say(VariblesGlobalText::Row(0));
}
void EscapePorox6::Escape() {
    _State = 1;
    PlayWinSequence({"PromoWinTnt6", 9, ""}, _DestroyObjects);
}

void TriggerEscape::OnTriggerEnter(engine::Collider& other) {
    // Entering while escape is not allowed leaves _State at 0, so a later entry can still trigger
    // the route. Once it fires, _State is set before Escape runs and further entries are ignored.
    if (_State != 0 || other.gameObject().tag() != "Player" || !PlayerMayEscape()) return;
    _State = 1;
    Escape();
}

void EscapeBoltorez4::Escape() {
    PlayWinSequence({"PromoWinBoltorez4", 7, "Escape Boltorez"}, _DestroyObjects);
}
void EscapeCave5::Escape() {
    PlayWinSequence({"PromoWinCave5", 8, ""}, _DestroyObjects);
}
void TriggerWin7::Escape() {
    PlayWinSequence({"PromoWin2woods7", 10, ""}, _DestroyObjects);
}

void RopeTrapEscape::Start() {
    MarkUnfinished(gameObject(), _Renderer, _DefaultMaterial, _RepearMaterial);
    // Both props start hidden and appear as their items are handed over in _Action.
    if (engine::GameObject* can = Jerrycan.get()) can->SetActive(false);
    if (engine::GameObject* meat = Meat.get()) meat->SetActive(false);
}

void RopeTrapEscape::_Action() {
    if (_State == kDone || !PlayerMayEscape()) return;
    // Each use advances one step at most, in the order Rope, Jerrycan, Meat, lighter. With _State
    // 1 and no jerrycan in hand, row 15 is shown and _State stays 1; with it, _State becomes 2 and
    // the prop appears. A prop that is not assigned does not hold up the step.
    switch (_State) {
        case 0:
            if (TakeForStep("Rope", 10)) ShowTint(_Renderer, _DefaultMaterial);
            break;
        case 1:
            if (TakeForStep("Jerrycan", 15) && Jerrycan) Jerrycan->SetActive(true);
            break;
        case 2:
            if (TakeForStep("Meat", 26) && Meat) Meat->SetActive(true);
            break;
        case 3:
            if (!LighterAtHand()) return Say(27);
            // Set before the cutscene so that another use returns at the top of the method.
            _State = kDone;
            PlayWinSequence({"PromoWinHell8", 11, ""}, _DestroyObjects);
            break;
        default:
            break;
    }
}

// Takes the held item for the current step and returns true, or shows the hint row and changes
// nothing. Callers reveal their prop only on true, by which time _State already names the next
// step.
bool RopeTrapEscape::TakeForStep(std::string_view item, int messageRow) {
    if (!InHand(item)) {
        Say(messageRow);
        return false;
    }
    _DestroyObjectFromHand();
    ++_State;
    InstantiateCached("E/Sounds/craft");
    return true;
}

// Unlike the earlier steps, this one also accepts the item from the backpack, and the route does
// not take it away.
bool RopeTrapEscape::LighterAtHand() const {
    if (InHand("Lighter")) return true;
    const BackpackManager* backpack = BackpackManager::instance.get();
    return backpack && backpack->GetItemCount("Lighter") > 0;
}

void RopeTrapEscape::Say(int row) {
    if (_message) return;
    _message =
        engine::Ref<engine::GameObject>(CanvasMessage::_CreateMessage(VariblesGlobalTextConst::Row(row)));
}

namespace {

// For an item route whose only registered field of its own is _DestroyObjects; naming
// InteractableItem as the base records that relation in the registry.
template <class T>
void AddItemRoute(const char* name) {
    engine::ClassRegistry::Global().Add<T, InteractableItem>(name).Field("_DestroyObjects",
                                                                         &T::_DestroyObjects);
}

// For routes started by walking in: no item base, and _State is registered, so a non-zero value
// set there keeps the trigger from firing.
template <class T>
void AddPlaceRoute(const char* name) {
    engine::ClassRegistry::Global()
        .Add<T>(name)
        .Field("_State", &T::_State)
        .Field("_DestroyObjects", &T::_DestroyObjects);
}

}  // namespace

void RegisterEscapeRoutes() {
    auto& r = engine::ClassRegistry::Global();
    AddItemRoute<EscapeCar1>("EscapeCar1");
    // Written out instead of using AddItemRoute because this route registers its two tints as
    // well; the item routes below also have extra fields.
    r.Add<EscapeRope2, InteractableItem>("EscapeRope2")
        .Field("_DestroyObjects", &EscapeRope2::_DestroyObjects)
        .Field("_RepearMaterial", &EscapeRope2::_RepearMaterial)
        .Field("_DefaultMaterial", &EscapeRope2::_DefaultMaterial);
    r.Add<EscapeVorotaRichag3, InteractableItem>("EscapeVorotaRichag3")
        .Field("_DestroyObjects", &EscapeVorotaRichag3::_DestroyObjects)
        .Field("_Transformator", &EscapeVorotaRichag3::_Transformator);
    r.Add<EscapePorox6, InteractableItem>("EscapePorox6")
        .Field("_DestroyObjects", &EscapePorox6::_DestroyObjects)
        .Field("_State", &EscapePorox6::_State);
    AddPlaceRoute<EscapeBoltorez4>("EscapeBoltorez4");
    AddPlaceRoute<EscapeCave5>("EscapeCave5");
    AddPlaceRoute<TriggerWin7>("TriggerWin7");
    r.Add<RopeTrapEscape, InteractableItem>("RopeTrapEscape")
        .Field("_DestroyObjects", &RopeTrapEscape::_DestroyObjects)
        .Field("_RepearMaterial", &RopeTrapEscape::_RepearMaterial)
        .Field("Jerrycan", &RopeTrapEscape::Jerrycan)
        .Field("Meat", &RopeTrapEscape::Meat)
        .Field("_DefaultMaterial", &RopeTrapEscape::_DefaultMaterial)
        .Field("_State", &RopeTrapEscape::_State);
}

}  // namespace game
