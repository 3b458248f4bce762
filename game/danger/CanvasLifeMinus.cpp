#include "game/core/ModalScreen.h"
#include "game/danger/CanvasLifeMinus.h"

#include <string>

#include "engine/input/Input.h"
#include "engine/resources/Instantiate.h"
#include "engine/scene/ClassRegistry.h"
#include "engine/scene/Scene.h"
#include "engine/time/Random.h"
#include "engine/time/Time.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "game/core/EventManager.h"
#include "game/core/PrefabManager.h"
#include "game/core/ResourcePaths.h"
#include "game/core/VariblesGlobal.h"
#include "game/danger/AdvertisingHook.h"
#include "game/text/TextTables.h"

namespace game {

void CanvasLifeMinus::Start() {
    VariblesGlobal::_GamePause = true;
    ShowLives();
    if (engine::GameObject* button = _Button.get()) button->SetActive(false);
    if (engine::Text* caption = _TextButton.get()) caption->text = VariblesGlobalTextConst::Row(18);
    if (engine::RectTransform* picture = _imgLifes.get())
        originalPosition = glm::vec3(picture->anchoredPosition, 0.0f);
    StartRoutine(ShowAdvertisement());
    StartRoutine(Shake());
}

void CanvasLifeMinus::Update() {
    FreeCursor();
}

void CanvasLifeMinus::OnDestroy() {
    // However the screen goes (closed, or with its scene), the game does not stay paused by it.
    VariblesGlobal::_GamePause = false;
}

void CanvasLifeMinus::ShowLives() {
    if (engine::Text* lives = _Lifes.get()) lives->text = std::to_string(VariblesGlobal::_Lifes);
}

engine::Routine CanvasLifeMinus::ShowAdvertisement() {
    co_await engine::WaitSeconds(1.0);
    ShowInterstitialIfAny(scene());
}

engine::Routine CanvasLifeMinus::Shake() {
    engine::RectTransform* picture = _imgLifes.get();
    for (float left = shakeDuration; left > 0.0f; left -= engine::Time::deltaTime()) {
        if (picture)
            picture->anchoredPosition = glm::vec2(originalPosition) +
                                        glm::vec2(engine::Random::Range(-shakeIntensity, shakeIntensity),
                                                  engine::Random::Range(-shakeIntensity, shakeIntensity));
        co_await engine::NextFrame();
    }
    if (picture) picture->anchoredPosition = glm::vec2(originalPosition);
    if (engine::GameObject* sound = _Sound.get()) sound->SetActive(false);
    VariblesGlobal::_Lifes -= 1;
    lifeTaken = true;
    ShowLives();
    if (engine::GameObject* button = _Button.get()) button->SetActive(true);
    EventManager::TriggerEvent("ChangeLifes");
}

void CanvasLifeMinus::_Close() {
    // Only once the life is taken (when the button shows): a call before that, even in the screen's
    // first frame before it has hidden its button, must not let the player off the life.
    if (!lifeTaken) return;
    VariblesGlobal::_GamePause = false;
    InstantiateCached(std::string(kFadeScreen));
    LockCursorForLooking();
    gameObject().SetActive(false);
    scene().Destroy(gameObject());
    engine::Instantiate(kClickSound);
}

}  // namespace game
