#pragma once
// Slow fades of a sound on its own object: out to silence (then the object goes) or in up
// to a set volume (then the fade removes itself and the volume stays).
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
class AudioSource;
}

namespace game {

class SoftMute : public engine::Behaviour {
public:
    engine::Ref<engine::AudioSource> _audioSource;

    static constexpr float kPerSecond = 0.1f;  // a full-volume sound is gone in 10 s

protected:
    void Start() override;
    void Update() override;
};

class SoftTurnOnSound : public engine::Behaviour {
public:
    engine::Ref<engine::AudioSource> _audioSource;
    float _MaxVolume = 0.0f;  // set by the one who adds the fade

    static constexpr float kPerSecond = 0.05f;  // up to 0.5 in 10 s

protected:
    void Start() override;
    void Update() override;
};

void RegisterSoundFades();

}  // namespace game
