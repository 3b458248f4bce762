#include "game/player/CanvasMessage.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/resources/Instantiate.h"
#include "engine/scene/ClassRegistry.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"
#include "engine/ui/Graphic.h"
#include "game/core/VariblesGlobal.h"

namespace game {

engine::GameObject* CanvasMessage::_CreateMessage(const std::string& text) {
    VariblesGlobal::_CanvasMessageText = text;
    return engine::Instantiate("E/UI/CanvasMessage");
}

void CanvasMessage::Start() {
    if (engine::Text* label = _Text.get()) label->text = VariblesGlobal::_CanvasMessageText;
}

void CanvasMessage::Update() {
    _DestroyTime -= engine::Time::deltaTime();
    if (_DestroyTime > 0.0f) return;
    gameObject().SetActive(false);
    scene().Destroy(gameObject());
}

void showFPS::Update() {
    deltaTime += (engine::Time::deltaTime() - deltaTime) * 0.1f;
    fps = deltaTime > 0.0f ? 1.0f / deltaTime : 0.0f;
    const float now = static_cast<float>(engine::Time::time());
    if (now - _TimeLeft <= 0.5f) return;
    _TimeLeft = now;
    // Rounded up, but a smoothed rate that settles on a whole number from above must not turn
    // the last bits of float noise into one frame more: a steady 60 reads 60.
    constexpr float kNoise = 0.01f;
    if (engine::Text* label = fpsText.get()) {
        label->text = fmt::format("FPS: {}", static_cast<int>(std::ceil(fps - kNoise)));
    }
}

void RegisterCanvasMessage() {
    auto& r = engine::ClassRegistry::Global();
    r.Add<CanvasMessage>("CanvasMessage").Field("_Text", &CanvasMessage::_Text).Field("_DestroyTime", &CanvasMessage::_DestroyTime);
    r.Add<showFPS>("showFPS").Field("fpsText", &showFPS::fpsText);
}

}  // namespace game
