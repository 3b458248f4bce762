/*
 * Adds up frame time and derives the image's alpha from that sum, so a fade does not depend on the
 * alpha the image had before.
 */
#include "engine/ui/ImageFade.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"
#include "engine/ui/Graphic.h"

namespace engine {

void ImageFade::Start() {
    Apply();
}

void ImageFade::Update() {
    elapsed_ += Time::deltaTime();
    Apply();
    // The object goes when the time is up even if `image` is empty. With destroyWhenDone off,
    // Apply goes on writing `to` every frame.
    if (elapsed_ < duration || !destroyWhenDone) return;
    gameObject().SetActive(false);
    scene().Destroy(gameObject());
}

void ImageFade::Apply() {
    Image* target = image.get();
    if (!target) return;
    // Fading 1 to 0 over 2 seconds, 0.5 seconds in: u is 0.25 and alpha 0.75.
    const float u = duration > 0.0f ? std::clamp(elapsed_ / duration, 0.0f, 1.0f) : 1.0f;
    target->color.a = from + (to - from) * u;
}

}  // namespace engine
