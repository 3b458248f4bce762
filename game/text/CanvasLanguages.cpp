/*
 * Stores the chosen language and clears both tables' initialised flags before the change to "Main"
 * starts. Closing without a choice takes the same path and keeps the current language.
 */
#include "game/text/CanvasLanguages.h"

#include "engine/resources/Instantiate.h"
#include "game/core/SceneChange.h"
#include "game/core/VariblesGlobal.h"
#include "game/text/TextTables.h"

namespace game {

void CanvasLanguages::Choose(std::string_view language) {
    VariblesGlobal::SelectLanguage = language;
    _Close();
}

void CanvasLanguages::_Close() {
    VariblesGlobalTextConst::_InitializationVariblesGlobal = false;
    VariblesGlobalText::_InitializationVariblesGlobal = false;
    StartRoutine(ChangeScene("Main"));
    engine::Instantiate("E/Sounds/UI/click");
}

}  // namespace game
