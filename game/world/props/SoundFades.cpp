/*
 * Moves an AudioSource's volume a little each frame, scaled by the frame time, so the speed does
 * not depend on the frame rate. Both fades look up the source beside them once in Start and then
 * work from that reference.
 */
#include "game/world/props/SoundFades.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/scene/ClassRegistry.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"

namespace game {

void SoftMute::Start() {
    _audioSource = gameObject().GetComponent<engine::AudioSource>();
    // A fade-in still running would work against this one.
    for (SoftTurnOnSound* rising : gameObject().GetComponents<SoftTurnOnSound>()) scene().Destroy(*rising);
}

void SoftMute::Update() {
    engine::AudioSource* source = _audioSource.get();
    if (source) source->volume -= kPerSecond * engine::Time::deltaTime();
    // Without a source the fade counts as finished, so the object is still removed.
    if (source && source->volume > 0.0f) return;
    gameObject().SetActive(false);
    scene().Destroy(gameObject());
}

void SoftTurnOnSound::Start() {
    _audioSource = gameObject().GetComponent<engine::AudioSource>();
}

void SoftTurnOnSound::Update() {
    engine::AudioSource* source = _audioSource.get();
    // A source already louder than _MaxVolume is cut down to it on the first frame.
    if (source)
        source->volume = std::min(_MaxVolume, source->volume + kPerSecond * engine::Time::deltaTime());
    if (!source || source->volume >= _MaxVolume) scene().Destroy(*this);
}

void RegisterSoundFades() {
    auto& r = engine::ClassRegistry::Global();
    r.Add<SoftMute>("SoftMute");
    r.Add<SoftTurnOnSound>("SoftTurnOnSound").Field("_MaxVolume", &SoftTurnOnSound::_MaxVolume);
}

}  // namespace game
