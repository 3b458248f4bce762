/*
 * Opens a reading window for a note and holds the game paused while that window updates.
 * LoreNote::_Action checks the shared instance, creates the window, publishes it and fills in the
 * text. From then on the window's Update keeps the pause and the free cursor, _Close takes the
 * cursor back, and OnDestroy ends the pause and clears the instance so that another note can open.
 */
#include "game/world/ritual/LoreNote.h"

#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/resources/Instantiate.h"
#include "engine/scene/ClassRegistry.h"
#include "engine/scene/Scene.h"
#include "engine/text/LanguageTag.h"
#include "engine/ui/Graphic.h"
#include "game/core/PrefabManager.h"
#include "game/core/ResourcePaths.h"
#include "game/core/VariblesGlobal.h"
#include "game/text/TextTables.h"

namespace game {

void LoreNoteWindow::Start() {
    instance = engine::Ref<LoreNoteWindow>(*this);
}

void LoreNoteWindow::Update() {
    // Repeated each frame, so other code that locks the cursor or ends the pause meanwhile is
    // overruled.
    engine::Input::SetCursorLocked(false);
    engine::Input::SetCursorVisible(true);
    VariblesGlobal::_GamePause = true;
}

void LoreNoteWindow::OnDestroy() {
    // Only the published window clears the reference; an older one going away must not wipe out a
    // newer one.
    if (instance.get() == this) instance = nullptr;
    VariblesGlobal::_GamePause = false;
}

void LoreNoteWindow::_Close() {
    // The pause is not lifted here but in OnDestroy, so it ends however the window is removed.
    gameObject().SetActive(false);
    scene().Destroy(gameObject());
    if (VariblesGlobal::_Device != "mobile") {
        engine::Input::SetCursorLocked(true);
        engine::Input::SetCursorVisible(false);
    }
    engine::Instantiate(kClickSound);
}

void LoreNote::_Action() {
    if (game::LoreNoteWindow::instance) return;
    // Checked before anything is created, so a bad row opens no empty window.
    if (IdTranslate < 0 || IdTranslate >= kTextTableRows) {
        engine::LogWarning("Game", "LoreNote on {}: text row {} lies outside 0 to {}", gameObject().name(),
                           IdTranslate, kTextTableRows - 1);
        return;
    }
    engine::GameObject* window = InstantiateCached("E/UI/LoreNoteWindow");
    game::LoreNoteWindow* screen = window ? window->GetComponent<game::LoreNoteWindow>() : nullptr;
    if (!screen) return;
    // Published now, not at its start, so a second note used in the same frame opens nothing.
    game::LoreNoteWindow::instance = engine::Ref<game::LoreNoteWindow>(*screen);
    LoreNoteWindow = engine::Ref<game::LoreNoteWindow>(*screen);
    VariblesGlobalText::_Initialization();
    if (engine::Text* text = screen->_Text.get()) {
        text->text = VariblesGlobalText::Row(IdTranslate);
        // A letter in Arabic starts at the right edge of the page.
        const bool rightToLeft =
            engine::IsRightToLeftLanguage(engine::LanguageTagFor(VariblesGlobalText::SelectLanguage));
        text->alignment = rightToLeft ? engine::TextAnchor::UpperRight : engine::TextAnchor::UpperLeft;
    }
}

void RegisterLoreNote() {
    auto& r = engine::ClassRegistry::Global();
    r.Add<LoreNoteWindow>("LoreNoteWindow")
        .Field("_Text", &LoreNoteWindow::_Text)
        .Operation("_Close", &LoreNoteWindow::_Close);
    r.Add<LoreNote, InteractableItem>("LoreNote")
        .Field("IdTranslate", &LoreNote::IdTranslate)
        .Field("LoreNoteWindow", &LoreNote::LoreNoteWindow);
}

}  // namespace game
