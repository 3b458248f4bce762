#pragma once
// Fades an image's alpha from `from` to `to` over `duration` seconds of frame time, starting
// with the object's first frame; when the fade is over it can remove its own object (fade
// screens shown at cuts). The colour's RGB is left as the image has it.
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {

class Image;

class ImageFade : public Behaviour {
public:
    Ref<Image> image;
    float from = 1.0f;
    float to = 0.0f;
    float duration = 1.0f;  // seconds; 0 or less jumps straight to `to`
    bool destroyWhenDone = true;

    // Seconds of fade played so far.
    float elapsed() const { return elapsed_; }

protected:
    void Start() override;
    void Update() override;

private:
    void Apply();

    float elapsed_ = 0.0f;
};

}  // namespace engine
