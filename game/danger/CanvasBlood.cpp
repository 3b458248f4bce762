/*
 * Places blood splashes at random spots round the screen's edges. CanvasBlood adds its first ones
 * in Start without a fade; KillsAddBlood starts one timed routine per splash, and the first to
 * wake creates the screen the others share. The cutscene component looks after that screen and
 * removes it in its OnDestroy.
 */
#include "game/danger/CanvasBlood.h"

#include "engine/resources/Instantiate.h"
#include "engine/scene/Scene.h"
#include "engine/time/Random.h"
#include "engine/ui/RectTransform.h"
#include "game/core/PrefabManager.h"
#include "game/danger/Fades.h"

namespace game {
namespace {

// Just outside one edge of a W x H canvas centred on its middle.
glm::vec2 EdgePosition(glm::vec2 size) {
    // Dividing by 1.8 instead of 2 puts the point past the edge: 1280 x 720 gives about 711 x 400,
    // where the true half is 640 x 360.
    const glm::vec2 half = size / 1.8f;
    switch (engine::Random::Range(0, 4)) {
        case 0:
            return {engine::Random::Range(-half.x, half.x), half.y};
        case 1:
            return {half.x, engine::Random::Range(-half.y, half.y)};
        case 2:
            return {engine::Random::Range(-half.x, half.x), -half.y};
        default:
            return {-half.x, engine::Random::Range(-half.y, half.y)};
    }
}

// The canvas size in layout units: the screen's shape at the scaler's reference height of 720 (the
// reference size itself before the first layout, and headless).
glm::vec2 LayoutSize(const engine::RectTransform& canvas) {
    const glm::vec2 laid = canvas.screenRect().size();
    // A 2400 x 1080 screen becomes 1600 x 720. The size check also keeps a zero height out of the
    // division.
    return laid.x > 1.0f && laid.y > 1.0f ? laid * (720.0f / laid.y) : glm::vec2(1280.0f, 720.0f);
}

}  // namespace

void CanvasBlood::Start() {
    for (int i = 0; i < itemCount; ++i) _AddBlood(false);
}

void CanvasBlood::_AddBlood(bool _timeAlpha) {
    engine::RectTransform* canvas = _Canvas.get();
    engine::GameObject* splash = InstantiateCached("E/UI/CanvasBloodItem");
    if (!splash || !canvas) return;
    if (_timeAlpha) splash->AddComponent<BloodBlackWhite>();
    splash->transform().SetParent(&canvas->transform(), false);
    auto* rect = splash->GetComponent<engine::RectTransform>();
    if (!rect) return;
    // Anchors and pivot in the middle make anchoredPosition an offset from the canvas centre, as
    // EdgePosition counts it.
    rect->anchorMin = rect->anchorMax = rect->pivot = glm::vec2(0.5f);
    rect->anchoredPosition = EdgePosition(LayoutSize(*canvas));
    rect->sizeDelta *= engine::Random::Range(0.8f, 1.2f);
}

void KillsAddBlood::Start() {
    if (_Count <= 0) return;
    // From 1 s to 3 s with 4 splashes the step is 0.5: they come at 1, 1.5, 2 and 2.5 s, the end
    // time itself excluded.
    const float step = (_endTime - _startTime) / static_cast<float>(_Count);
    for (int i = 0; i < _Count; ++i)
        StartRoutine(StartAddingBlood(_startTime + static_cast<float>(i) * step));
}

engine::Routine KillsAddBlood::StartAddingBlood(float _time) {
    co_await engine::WaitSeconds(_time);
    if (!canvasBlood) {
        engine::GameObject* screen = engine::Instantiate("E/UI/CanvasBlood");
        canvasBlood = screen ? screen->GetComponent<CanvasBlood>() : nullptr;
    }
    if (CanvasBlood* blood = canvasBlood.get()) blood->_AddBlood(true);
}

void KillsAddBlood::OnDestroy() {
    if (CanvasBlood* blood = canvasBlood.get()) {
        blood->gameObject().SetActive(false);
        scene().Destroy(blood->gameObject());
    }
}

}  // namespace game
