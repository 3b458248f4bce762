#pragma once
// Lore notes: using one opens a full-screen reading window with its text; the game waits
// while the window is open, and only one window opens at a time.
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "game/items/InteractableItem.h"

namespace engine {
class Text;
}

namespace game {

class LoreNoteWindow : public engine::Behaviour {
public:
    static inline engine::Ref<LoreNoteWindow> instance;  // the open window, or none

    engine::Ref<engine::Text> _Text;  // receives the note

    void _Close();

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;
};

class LoreNote : public InteractableItem {
public:
    int IdTranslate = 0;                               // the VariblesGlobalText row it shows
    engine::Ref<game::LoreNoteWindow> LoreNoteWindow;  // the window it opened last

    void _Action() override;
};

void RegisterLoreNote();

}  // namespace game
