/*
 * Restores the shared state field by field; the values repeat the header's initialisers, so a
 * default must be changed in both places.
 */
#include "game/core/VariblesGlobal.h"

namespace game {

void VariblesGlobal::ResetForTests() {
    _GameMode = "ghost";
    _Device = "mobile";
    _SetupGameSensitivity = 1.0f;
    _GamePause = false;
    _ItemInHand.clear();
    _CanvasMessageText.clear();
    SelectLanguage.clear();
    _ObjectUi = nullptr;
    _Lifes = 5;
    QualitySettings = 2;
    AdmobNPA = -1;
    _DEBUG = false;
}

}  // namespace game
