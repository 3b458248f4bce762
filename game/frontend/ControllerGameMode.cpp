/*
 * Records the chosen mode and graphics quality in VariblesGlobal and shows each choice by moving a
 * check mark onto its button. The _Mode and _SetQuality operations only pass a constant and the
 * tapped button on to ChooseMode or SetQuality, which do the work. Start goes through the same two
 * paths to preselect Norm and to bring back the quality held in VariblesGlobal. A quality choice
 * is saved at once, while the mode stays in memory for the level that _Play leads to.
 */
#include "game/frontend/ControllerGameMode.h"

#include "engine/render/Graphics.h"
#include "engine/resources/Instantiate.h"
#include "engine/scene/ClassRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "game/core/GameConstants.h"
#include "game/core/ResourcePaths.h"
#include "game/core/SceneChange.h"
#include "game/core/VariblesGlobal.h"
#include "game/frontend/SaveLoad.h"
#include "game/text/TextTables.h"

namespace game {

// With either object null nothing moves; with a RectTransform missing on one side only the world
// position is taken over. Anchors and pivot are copied along with anchoredPosition because that
// offset is measured from them: the same offset under other anchors would land elsewhere.
void MoveCheckMark(engine::GameObject* check, const engine::GameObject* onto) {
    if (!check || !onto) return;
    check->transform().setPosition(onto->transform().position());
    auto* mark = check->GetComponent<engine::RectTransform>();
    const auto* button = onto->GetComponent<engine::RectTransform>();
    if (!mark || !button) return;
    mark->anchorMin = button->anchorMin;
    mark->anchorMax = button->anchorMax;
    mark->pivot = button->pivot;
    mark->anchoredPosition = button->anchoredPosition;
}

void ControllerGameMode::Start() {
    VariblesGlobalText::_Initialization();
    VariblesGlobalTextConst::_Initialization();
    // Done on each start of the screen, so a mode picked on an earlier visit goes back to Norm.
    _ModeNorm(_imgNorm);
    // Only 0, 2 and 4 have a button here, while loading accepts 0 to 5. A stored 3 therefore falls
    // to default, which leaves the check mark and the graphics level as they were.
    switch (VariblesGlobal::QualitySettings) {
        case 0:
            _SetQualityLow(_imgLowSetup);
            break;
        case 2:
            _SetQualityNorm(_imgNormSetup);
            break;
        case 4:
            _SetQualityHigh(_imgHighSetup);
            break;
        default:
            break;
    }
}

void ControllerGameMode::ChooseMode(std::string_view mode, const ButtonImage& img) {
    VariblesGlobal::_GameMode = std::string(mode);
    MoveCheckMark(_imgCheck.get(), img.get());
    engine::Instantiate(kClickSound);
}

void ControllerGameMode::SetQuality(int level, const ButtonImage& img) {
    engine::Graphics::SetQualityLevel(level);
    MoveCheckMark(_imgCheckSetup.get(), img.get());
    // Must be set before _SaveData, which writes this global and knows nothing of the level passed
    // in here.
    VariblesGlobal::QualitySettings = level;
    SaveLoad::_SaveData();
    engine::Instantiate(kClickSound);
}

void ControllerGameMode::_ModeGhost(ButtonImage img) {
    ChooseMode(GameModeConst::Ghost, img);
}
void ControllerGameMode::_ModeEasy(ButtonImage img) {
    ChooseMode(GameModeConst::Easy, img);
}
void ControllerGameMode::_ModeNorm(ButtonImage img) {
    ChooseMode(GameModeConst::Norm, img);
}
void ControllerGameMode::_ModeHard(ButtonImage img) {
    ChooseMode(GameModeConst::Hard, img);
}
void ControllerGameMode::_SetQualityLow(ButtonImage img) {
    SetQuality(0, img);
}
void ControllerGameMode::_SetQualityNorm(ButtonImage img) {
    SetQuality(2, img);
}
void ControllerGameMode::_SetQualityHigh(ButtonImage img) {
    SetQuality(4, img);
}

void ControllerGameMode::_Play() {
    // The flag is never cleared, so one instance of the screen starts at most one scene change,
    // however often the button is tapped.
    if (leaving_) return;
    leaving_ = true;
    StartRoutine(ChangeScene(std::string(SceneNames::Game0)));
    engine::Instantiate(kClickSound);
}

void RegisterControllerGameMode() {
    using C = ControllerGameMode;
    engine::ClassRegistry::Global()
        .Add<C>("ControllerGameMode")
        .Field("_imgCheck", &C::_imgCheck)
        .Field("_imgNorm", &C::_imgNorm)
        .Field("_imgCheckSetup", &C::_imgCheckSetup)
        .Field("_imgLowSetup", &C::_imgLowSetup)
        .Field("_imgNormSetup", &C::_imgNormSetup)
        .Field("_imgHighSetup", &C::_imgHighSetup)
        .Operation("_ModeGhost", &C::_ModeGhost)
        .Operation("_ModeEasy", &C::_ModeEasy)
        .Operation("_ModeNorm", &C::_ModeNorm)
        .Operation("_ModeHard", &C::_ModeHard)
        .Operation("_SetQualityLow", &C::_SetQualityLow)
        .Operation("_SetQualityNorm", &C::_SetQualityNorm)
        .Operation("_SetQualityHigh", &C::_SetQualityHigh)
        .Operation("_Play", &C::_Play);
}

}  // namespace game
