#pragma once
// The game-wide run state every behaviour reads and writes in place. It lives for the
// whole process: scene changes keep it, the level bootstrap resets what a run needs.
#include <string>

#include "engine/scene/Ref.h"

namespace game {

struct VariblesGlobal {
    static inline std::string _GameMode = "ghost";
    // A build setting: "mobile" gives touch controls; anything else keyboard and mouse.
    static inline std::string _Device = "mobile";
    static inline float _SetupGameSensitivity = 1.0f;
    static inline bool _GamePause = false;
    static inline std::string _ItemInHand;
    static inline std::string _CanvasMessageText;
    // The player's language choice, memory only: "" follows the system language.
    static inline std::string SelectLanguage;
    static inline engine::Ref<engine::GameObject> _ObjectUi;
    static inline int _Lifes = 5;
    static inline int QualitySettings = 2;
    static inline int AdmobNPA = -1;
    static inline bool _DEBUG = false;

    // Puts every field back to its process-start value (tests start each case from there).
    static void ResetForTests();
};

}  // namespace game
