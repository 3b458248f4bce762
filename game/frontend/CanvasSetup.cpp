/*
 * Runs the in-level settings screen. The step buttons edit VariblesGlobal::_SetupGameSensitivity
 * directly and rewrite its label, while saving waits until the player leaves through _Close or
 * _MainMenu. Update renews the modal pause each frame, and OnDestroy lifts it.
 */
#include "game/frontend/CanvasSetup.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/input/Input.h"
#include "engine/resources/Instantiate.h"
#include "engine/scene/ClassRegistry.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Graphic.h"
#include "game/core/ModalScreen.h"
#include "game/core/ResourcePaths.h"
#include "game/core/SceneChange.h"
#include "game/core/VariblesGlobal.h"
#include "game/frontend/CanvasComfort.h"
#include "game/frontend/SaveLoad.h"

namespace game {

// Rounding to tenths after each step keeps repeated additions of 0.1 from drifting: 1 becomes 1.1,
// then 1.2. At the lower end 0.1 minus 0.1 gives 0, which the clamp lifts back to 0.1, so the
// sensitivity cannot reach zero.
float SteppedSensitivity(float current, float delta) {
    const float stepped = std::nearbyint((current + delta) * 10.0f) / 10.0f;  // ties to even by default
    return std::clamp(stepped, 0.1f, 100.0f);
}

void CanvasSetup::Start() {
    instance = engine::Ref<CanvasSetup>(*this);
    _SetValueSens();
}

void CanvasSetup::Update() {
    // Esc closes the topmost screen; while the second page is open, that is the page.
    if (engine::Input::GetKeyDown(engine::Key::Escape) && !CanvasComfort::instance) return _Close();
    HoldModalPause();
}

void CanvasSetup::OnDestroy() {
    if (instance.get() == this) instance = nullptr;
    // Stands outside the instance test and not in _Close, so play resumes whichever way the screen
    // is destroyed.
    VariblesGlobal::_GamePause = false;
}

void CanvasSetup::_SetValueSens() {
    // The shortest text that reads back as the same number: 1, 1.1, 0.5.
    if (engine::Text* label = _sensValue.get()) label->text = fmt::format("{}", VariblesGlobal::_SetupGameSensitivity);
}

void CanvasSetup::_SensPlus() {
    VariblesGlobal::_SetupGameSensitivity = SteppedSensitivity(VariblesGlobal::_SetupGameSensitivity, 0.1f);
    _SetValueSens();
}

void CanvasSetup::_SensMinus() {
    VariblesGlobal::_SetupGameSensitivity = SteppedSensitivity(VariblesGlobal::_SetupGameSensitivity, -0.1f);
    _SetValueSens();
}

// Also reached from Update on Esc. Since play goes on in the same level, the cursor is locked for
// looking again, a step _MainMenu does without.
void CanvasSetup::_Close() {
    SaveLoad::_SaveData();
    gameObject().SetActive(false);
    scene().Destroy(gameObject());
    LockCursorForLooking();
    engine::Instantiate(kClickSound);
}

// The screen does not destroy itself here, so Update goes on holding the pause for as long as it
// exists.
void CanvasSetup::_MainMenu() {
    SaveLoad::_SaveData();
    StartRoutine(ChangeScene("Main"));
    engine::Instantiate(kClickSound);
}

void RegisterCanvasSetup() {
    engine::ClassRegistry::Global()
        .Add<CanvasSetup>("CanvasSetup")
        .Field("_sensValue", &CanvasSetup::_sensValue)
        .Operation("_SensPlus", &CanvasSetup::_SensPlus)
        .Operation("_SensMinus", &CanvasSetup::_SensMinus)
        .Operation("_Close", &CanvasSetup::_Close)
        .Operation("_MainMenu", &CanvasSetup::_MainMenu)
        .Operation("_SetValueSens", &CanvasSetup::_SetValueSens);
}

}  // namespace game
