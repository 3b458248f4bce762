/*
 * Lists each action's key and pad picture and lets the player change the key. `waiting_` steers
 * it: empty means the list is at rest, otherwise it holds the action chosen through _Pick, and
 * Update looks for a key press and passes its name to Bind, which asks Comfort::Rebind to take and
 * store it. Refresh redraws the rows from engine::InputMap and wipes the status line, so a message
 * has to be written after it.
 */
#include "game/frontend/CanvasKeys.h"

#include "engine/input/InputMap.h"
#include "engine/resources/Instantiate.h"
#include "engine/scene/ClassRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Graphic.h"
#include "game/core/ResourcePaths.h"
#include "game/frontend/ComfortSettings.h"
#include "game/frontend/PadGlyphs.h"
#include "game/text/TextTables.h"

namespace game {
namespace {

constexpr const char* kKeysScreen = "E/UI/CanvasKeys";
constexpr int kRowPressAKey = 175;
constexpr int kRowAlreadyUsedBy = 176;
constexpr int kRowFirstAction = 177;  // action names follow in the order actions are defined

const std::string& Row(int row) {
    return VariblesGlobalTextConst::_T[row];
}

// The first key pressed this frame other than Esc, or Unknown.
engine::Key PressedKey() {
    // If several keys go down in the same frame, the one with the lowest number wins.
    for (int k = 1; k < static_cast<int>(engine::Key::Count); ++k) {
        const auto key = static_cast<engine::Key>(k);
        if (key != engine::Key::Escape && engine::Input::GetKeyDown(key)) return key;
    }
    return engine::Key::Unknown;
}

}  // namespace

// The action's position in the bindings picks its text row: the third action, index 2, reads row
// 179. Reordering the action definitions therefore means reordering the text rows. A name that is
// not among the bindings comes back unchanged.
std::string CanvasKeys::ActionName(std::string_view action) {
    const auto& bindings = engine::InputMap::bindings();
    for (std::size_t i = 0; i < bindings.size(); ++i) {
        if (bindings[i].action == action) return Row(kRowFirstAction + static_cast<int>(i));
    }
    return std::string(action);
}

void CanvasKeys::_Open() {
    if (!instance) engine::Instantiate(kKeysScreen);
}

void CanvasKeys::Start() {
    instance = engine::Ref<CanvasKeys>(*this);
    VariblesGlobalTextConst::_Initialization();
    Refresh();
}

void CanvasKeys::OnDestroy() {
    if (instance.get() == this) instance = nullptr;
}

const std::string& CanvasKeys::status() const {
    // The method returns a reference, so a list without a status label needs an empty string that
    // outlives the call.
    static const std::string kNone;
    const engine::Text* text = _status.get();
    return text ? text->text : kNone;
}

void CanvasKeys::Update() {
    if (engine::Input::GetKeyDown(engine::Key::Escape)) {
        if (waiting_.empty()) return _Close();
        waiting_.clear();
        return Refresh();
    }
    if (waiting_.empty()) return;
    if (const engine::Key key = PressedKey(); key != engine::Key::Unknown) Bind(engine::KeyName(key));
}

// `waiting_` is set before Refresh so that the row shows the ellipsis in place of its key. Picking
// another action while one is waiting simply replaces it.
void CanvasKeys::_Pick(std::string action) {
    waiting_ = std::move(action);
    Refresh();
    if (engine::Text* status = _status.get()) status->text = Row(kRowPressAKey) + ": " + ActionName(waiting_);
}

// Rebind needs the action still in `waiting_`, and Refresh needs it empty to show a key name
// again, hence the order. After a refusal the row shows its old key and the status names the
// action holding the wanted one.
void CanvasKeys::Bind(std::string_view key) {
    const std::string refusedBy = Comfort::Rebind(waiting_, key);
    waiting_.clear();
    Refresh();
    if (!refusedBy.empty()) {
        if (engine::Text* status = _status.get())
            status->text = Row(kRowAlreadyUsedBy) + ": " + ActionName(refusedBy);
    }
    engine::Instantiate(kClickSound);
}

void CanvasKeys::Refresh() {
    if (engine::Text* status = _status.get()) status->text.clear();
    // Each key button is named after its action and shows the key in its text.
    for (const engine::ActionBinding& b : engine::InputMap::bindings()) {
        // Rows are found by path, so the objects under Panel must carry the exact action names; a
        // row or part that is not there is skipped.
        engine::Transform* label = transform().Find("Panel/" + b.action + "/Key");
        engine::Text* text = label ? label->gameObject().GetComponent<engine::Text>() : nullptr;
        if (text) text->text = b.action == waiting_ ? "…" : std::string(engine::KeyName(b.key));
        engine::Transform* pad = transform().Find("Panel/" + b.action + "/Pad");
        engine::Image* picture = pad ? pad->gameObject().GetComponent<engine::Image>() : nullptr;
        if (picture) {
            picture->sprite = PadGlyphSprite(b.pad);
            // An action without a pad picture gets its image switched off instead of drawn with no
            // sprite.
            picture->setEnabled(!picture->sprite.empty());
        }
    }
}

// The keys must be reset before Change, which stores whatever the input map holds at that moment.
// The comfort values are passed back as they are, and a pending pick is dropped.
void CanvasKeys::_Reset() {
    engine::InputMap::ResetKeys();
    Comfort::Change(Comfort::current());  // stores the keys with the settings
    waiting_.clear();
    Refresh();
    engine::Instantiate(kClickSound);
}

void CanvasKeys::_Close() {
    gameObject().SetActive(false);
    scene().Destroy(gameObject());
    engine::Instantiate(kClickSound);
}

void RegisterCanvasKeys() {
    engine::ClassRegistry::Global()
        .Add<CanvasKeys>("CanvasKeys")
        .Field("_status", &CanvasKeys::_status)
        .Operation("_Pick", &CanvasKeys::_Pick)
        .Operation("_Reset", &CanvasKeys::_Reset)
        .Operation("_Close", &CanvasKeys::_Close);
}

}  // namespace game
