/*
 * Fills in the result screen once and then waits for the player to leave. Start hides the button,
 * starts one routine for the ad and one that brings the button back, writes the time and
 * achievement texts and reports the outcome. Update frees the cursor each frame, and _Close
 * changes to the main scene.
 */
#include "game/frontend/CanvasWinWindows.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/platform/Analytics.h"
#include "engine/resources/Instantiate.h"
#include "engine/scene/ClassRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Graphic.h"
#include "game/core/LevelClock.h"
#include "game/core/ModalScreen.h"
#include "game/core/ResourcePaths.h"
#include "game/core/SceneChange.h"
#include "game/core/SetupGame.h"
#include "game/core/VariblesGlobal.h"
#include "game/frontend/Achievements.h"
#include "game/frontend/AdsHook.h"
#include "game/text/TextTables.h"

namespace game {
namespace {

engine::Routine AdAfterOneSecond(engine::Scene& scene) {
    co_await engine::WaitSeconds(1.0);
    ShowInterIfAny(scene);
}

// Takes the reference by value, so the routine keeps its own copy across the wait, and looks the
// button up again afterwards because it may be gone by then.
engine::Routine ShowAfterThreeSeconds(engine::Ref<engine::GameObject> button) {
    co_await engine::WaitSeconds(3.0);
    if (engine::GameObject* b = button.get()) b->SetActive(true);
}

}  // namespace

// Each part is rounded down: 3725.9 seconds give 1 hour, 2 minutes and 5 seconds, "01:02:05".
// Hours do not wrap, so 360000 seconds read "100:00:00", and an infinite or NaN time counts as
// zero.
std::string FormatTime(float timeInSeconds) {
    const double t = std::isfinite(timeInSeconds) ? std::max(0.0, static_cast<double>(timeInSeconds)) : 0.0;
    const auto hours = static_cast<long long>(std::floor(t / 3600.0));
    const auto minutes = static_cast<int>(std::floor(std::fmod(t, 3600.0) / 60.0));
    const auto seconds = static_cast<int>(std::floor(std::fmod(t, 60.0)));
    return fmt::format("{:02}:{:02}:{:02}", hours, minutes, seconds);
}

// Either condition is enough: a bad ending with 1 life left is "Game Over", and so is 0 lives
// without the flag. The view refers to a string literal, so it stays valid.
std::string_view OutcomeEvent(bool badEnding, int lives) {
    return badEnding || lives < 1 ? "Game Over" : "Win";
}

void CanvasWinWindows::Start() {
    if (engine::GameObject* button = _Button.get()) button->SetActive(false);
    StartRoutine(AdAfterOneSecond(scene()));
    StartRoutine(ShowAfterThreeSeconds(_Button));
    if (engine::Text* time = textTime.get()) {
        time->text =
            VariblesGlobalTextConst::Row(38) + " " + FormatTime(static_cast<float>(LevelClock::Elapsed()));
    }
    if (engine::Text* count = textAchivements.get()) {
        count->text = fmt::format("{} {}/{}", VariblesGlobalTextConst::Row(30), CompletedAchievementCount(),
                                  SetupGame::_Achievements.size());
    }
    engine::Analytics::Report(OutcomeEvent(_BadEnding, VariblesGlobal::_Lifes));
}

void CanvasWinWindows::Update() {
    FreeCursor();
}

void CanvasWinWindows::_Close() {
    // A second press while the scene change is under way is ignored; otherwise it would start
    // another change.
    if (leaving_) return;
    leaving_ = true;
    StartRoutine(ChangeScene("Main"));
    engine::Instantiate(kClickSound);
}

void RegisterCanvasWinWindows() {
    auto& r = engine::ClassRegistry::Global();
    r.Add<CanvasWinWindows>("CanvasWinWindows")
        .Field("_Button", &CanvasWinWindows::_Button)
        .Field("textTime", &CanvasWinWindows::textTime)
        .Field("textAchivements", &CanvasWinWindows::textAchivements)
        .Field("_BadEnding", &CanvasWinWindows::_BadEnding)
        .Operation("_Close", &CanvasWinWindows::_Close);
    r.Add<CanvasLoading>("CanvasLoading");
}

}  // namespace game
