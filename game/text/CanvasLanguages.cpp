#include "game/text/CanvasLanguages.h"

#include "engine/app/Engine.h"
#include "engine/resources/Instantiate.h"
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
    StartRoutine(ReloadMain());
    engine::Instantiate("E/Sounds/UI/click");
}

engine::Routine CanvasLanguages::ReloadMain() {
    engine::Instantiate("E/UI/CanvasLoading");
    co_await engine::WaitSeconds(1.0);
    engine::LoadScene("Main");
}

}  // namespace game
