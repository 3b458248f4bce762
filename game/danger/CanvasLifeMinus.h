#pragma once
// The life-loss screen: pauses the game, shakes the lives picture for a while, then takes one
// life and shows the close button. Asks for an interstitial advertisement a second after it opens.
#include <glm/vec3.hpp>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
class RectTransform;
class Text;
}  // namespace engine

namespace game {

class CanvasLifeMinus : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> _Button;
    engine::Ref<engine::Text> _TextButton;
    engine::Ref<engine::Text> _Lifes;
    engine::Ref<engine::RectTransform> _imgLifes;
    engine::Ref<engine::GameObject> _Sound;
    float shakeIntensity = 4.0f;
    float shakeDuration = 3.0f;
    glm::vec3 originalPosition{0.0f};
    // True once the screen has taken its life: only then can it be closed.
    bool lifeTaken = false;

    void _Close();

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    engine::Routine ShowAdvertisement();
    engine::Routine Shake();
    void ShowLives();
};

}  // namespace game
