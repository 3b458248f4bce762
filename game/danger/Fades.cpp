#include "game/core/Removal.h"
#include "game/danger/Fades.h"

#include "engine/scene/Scene.h"
#include "engine/time/Time.h"
#include "engine/ui/Graphic.h"

namespace game {
namespace {

// Lowers `alpha` by `rate` per second; true once the fade is over.
bool Fade(float& alpha, float rate, engine::Image* image) {
    alpha -= rate * engine::Time::deltaTime();
    if (image) image->color.a = alpha > 0.0f ? alpha : 0.0f;
    return alpha <= 0.0f;
}

}  // namespace

void PanelBlackWhite::Update() {
    if (!Fade(Alpha, 0.5f, image.get())) return;
    RemoveFromPlay(_parent ? *_parent : gameObject());
}

void BloodBlackWhite::Start() {
    if (!image) image = gameObject().GetComponent<engine::Image>();
}

void BloodBlackWhite::Update() {
    if (Fade(Alpha, 1.0f / 3.0f, image.get())) RemoveFromPlay(gameObject());
}

}  // namespace game
