/*
 * Keeps one ambience for all zones in two static members, the playing source and its path. A zone
 * takes over at its start or when the player enters and the paths differ; ChangeAmbience then
 * fades out the old sound, records the new path and starts the new sound at zero volume. Because
 * this state is shared, destroying any one zone ends the current ambience, whichever zone began
 * it.
 */
#include "game/world/props/AmbienceSound.h"

#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/scene/ClassRegistry.h"
#include "engine/scene/GameObject.h"
#include "game/core/PrefabManager.h"
#include "game/world/props/SoundFades.h"

namespace game {

void AmbienceSound::Start() {
    if (_StartSound) ChangeAmbience();
}

void AmbienceSound::OnTriggerEnter(engine::Collider& other) {
    if (other.gameObject().CompareTag("Player") && _currentPath != _path) ChangeAmbience();
}

void AmbienceSound::OnDestroy() {
    // Forgetting the sound without fading it would leave it playing for good, under the next
    // zone's sound.
    FadeOutCurrent();
    // With the path cleared, a zone with the same sound counts as different again and can start
    // it.
    _currentPath.clear();
}

void AmbienceSound::FadeOutCurrent() {
    if (engine::AudioSource* playing = _currentAmbienceSound.get()) {
        engine::GameObject& sound = playing->gameObject();
        // Already going (the level unloading, or a fade under way): nothing to add.
        if (!sound.destroyRequested() && !sound.GetComponent<SoftMute>()) sound.AddComponent<SoftMute>();
    }
    _currentAmbienceSound = nullptr;
}

void AmbienceSound::ChangeAmbience() {
    FadeOutCurrent();
    // The path is recorded even when no source comes of it, so re-entering does not retry until
    // another path has taken over.
    _currentPath = _path;
    if (_path.empty()) return;
    engine::GameObject* sound = InstantiateCached(_path);
    engine::AudioSource* source = sound ? sound->GetComponent<engine::AudioSource>() : nullptr;
    if (!source) return;
    _currentAmbienceSound = source;
    source->volume = 0.0f;
    sound->AddComponent<SoftTurnOnSound>()._MaxVolume = _MaxVolume;
}

void RegisterAmbienceSound() {
    engine::ClassRegistry::Global()
        .Add<AmbienceSound>("AmbienceSound")
        .Field("_StartSound", &AmbienceSound::_StartSound)
        .Field("_MaxVolume", &AmbienceSound::_MaxVolume)
        .Field("_path", &AmbienceSound::_path);
}

}  // namespace game
