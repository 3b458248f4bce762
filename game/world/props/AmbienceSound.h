#pragma once
// Ambience zones: one ambient sound plays at a time, shared by every zone; stepping into a
// zone whose sound is not the one playing fades the old one out while the zone's fades in
// (a zone with no sound fades to silence).
#include <string>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
class AudioSource;
}

namespace game {

class AmbienceSound : public engine::Behaviour {
public:
    bool _StartSound = false;  // this zone's ambience plays from the level's start
    float _MaxVolume = 0.0f;
    std::string _path;  // template of the ambience; "" is silence

    static inline engine::Ref<engine::AudioSource> _currentAmbienceSound;
    static inline std::string _currentPath;

    void ChangeAmbience();

protected:
    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnDestroy() override;

private:
    static void FadeOutCurrent();
};

void RegisterAmbienceSound();

}  // namespace game
