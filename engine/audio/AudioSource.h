#pragma once
// A sound on a scene object. Its fields are plain data: templates set them by name and
// game code may change them at any time (a fade writes `volume` every frame); the audio
// system applies them, and the object's position, once per frame after LateUpdate.
#include <memory>
#include <string>

#include "engine/scene/Component.h"

namespace engine {

class AudioVoice;

class AudioSource : public Component {
public:
    // Clip file, e.g. "sounds/Door.wav" (see ResolveClipPath); "" plays nothing.
    std::string clip;
    // Linear gain: 0 silent, 1 as recorded; the player's levels (AudioMix) apply on top, a looping
    // source counting as ambience and any other as an effect.
    float volume = 1.0f;
    float pitch = 1.0f;  // playback speed; kept above 0
    bool loop = false;
    // Starts by itself each time the source becomes active and enabled.
    bool playOnAwake = true;
    // 0: heard the same everywhere (interface, music); 1: placed at the object.
    float spatialBlend = 0.0f;
    // Metres: full volume within minDistance, falling as min/distance out to maxDistance.
    float minDistance = 1.0f;
    float maxDistance = 500.0f;

    AudioSource();
    ~AudioSource() override;

    // Starts the clip from its beginning at this frame's audio update (restarts it if playing).
    void Play();
    void Stop();
    // True from Play() until a non-looping clip has finished, or Stop().
    bool isPlaying() const;
    // Length of the loaded clip at pitch 1, in seconds; 0 while none is loaded (inactive
    // source, empty or unreadable `clip`).
    double clipSeconds() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class AudioSystem;
    // Applies the fields and the position to the voice and starts a requested play.
    void Apply();
    void LoadClipIfChanged();

    std::unique_ptr<AudioVoice> voice_;  // only while active and enabled
    std::string loadedClip_;             // the `clip` the voice holds, loaded or not
    bool playRequested_ = false;
};

}  // namespace engine
