/*
 * Carries a source's plain fields into a voice that exists only between OnEnable and OnDisable.
 * Play just records a request; the next Apply loads a changed clip, pushes the settings and then
 * starts the voice. Stop drops the request and silences the voice at once.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioMix.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/AudioVoice.h"
#include "engine/audio/ClipPath.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"

namespace engine {

AudioSource::AudioSource() = default;
AudioSource::~AudioSource() = default;

void AudioSource::OnEnable() {
    voice_ = std::make_unique<AudioVoice>(SharedAudioDevice());
    // Forces a non-empty clip to load into the new voice; an unchanged name would otherwise match
    // and leave that voice empty.
    loadedClip_.clear();
    LoadClipIfChanged();
    scene().system<AudioSystem>().Add(*this);
    if (playOnAwake) Play();
}

void AudioSource::OnDisable() {
    scene().system<AudioSystem>().Remove(*this);
    voice_.reset();
    playRequested_ = false;
}

void AudioSource::Play() {
    if (voice_) playRequested_ = true;
}

void AudioSource::Stop() {
    playRequested_ = false;
    if (voice_) voice_->Stop();
}

bool AudioSource::isPlaying() const {
    return playRequested_ || (voice_ && voice_->isPlaying());
}

double AudioSource::clipSeconds() const {
    return voice_ && voice_->clip() ? voice_->clip()->seconds() : 0.0;
}

void AudioSource::LoadClipIfChanged() {
    if (clip == loadedClip_) return;  // also after a failed load: that was logged once
    loadedClip_ = clip;
    std::optional<std::filesystem::path> file = clip.empty() ? std::nullopt : ResolveClipPath(clip);
    voice_->setClip(file ? SharedAudioDevice().LoadClip(*file) : nullptr);
}

void AudioSource::Apply() {
    if (!voice_) return;
    LoadClipIfChanged();
    voice_->setVolume(volume * AudioMix::Gain(loop ? AudioChannel::Ambience : AudioChannel::Effects));
    voice_->setPitch(std::max(pitch, 0.01f));
    voice_->setLoop(loop);
    voice_->setSpatialBlend(spatialBlend);
    // Keeps 0 < min <= max as the voice requires: fields of 0 and 0 become 0.01 and 0.01.
    const float nearest = std::max(minDistance, 0.01f);
    voice_->setDistanceRange(nearest, std::max(maxDistance, nearest));
    voice_->setPosition(transform().position());
    // Comes last because setClip stops the voice, and so the sound starts with this frame's gain
    // and position.
    if (playRequested_) {
        playRequested_ = false;
        voice_->Play();
    }
}

}  // namespace engine
