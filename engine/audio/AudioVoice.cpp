/*
 * Plays one clip through two OpenAL sources, a flat one fixed to the listener and a placed one in
 * the world. Clip, pitch and looping go to both, while applyGains() shares the volume between them
 * by the blend. They start and stop together, so the flat one can report the state for both.
 */
#include "engine/audio/AudioVoice.h"

#include <AL/al.h>

#include <algorithm>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/OpenAlSpace.h"
#include "engine/log/Log.h"

namespace engine {

AudioVoice::AudioVoice(AudioDevice& device)
    : device_(device), flat_(device.createSource()), placed_(device.createSource()) {
    if (flat_) {
        // At the listener's own position and moving with it: no panning, no distance fall.
        alSourcei(flat_, AL_SOURCE_RELATIVE, AL_TRUE);
        alSource3f(flat_, AL_POSITION, 0.0f, 0.0f, 0.0f);
    }
    setDistanceRange(1.0f, 500.0f);
    applyGains();
}

AudioVoice::~AudioVoice() {
    // Both sources go before clip_ is released, because OpenAL will not delete a buffer that a
    // source still holds.
    Stop();
    device_.deleteSource(flat_);
    device_.deleteSource(placed_);
}

void AudioVoice::setClip(std::shared_ptr<const AudioClip> clip) {
    // OpenAL rejects a new buffer on a playing source, so the voice stops first. Buffer 0 detaches
    // the old clip.
    Stop();
    clip_ = std::move(clip);
    const ALint buffer = clip_ ? static_cast<ALint>(clip_->buffer()) : 0;
    for (unsigned source : {flat_, placed_})
        if (source) alSourcei(source, AL_BUFFER, buffer);
}

void AudioVoice::setVolume(float volume) {
    volume_ = std::max(volume, 0.0f);
    applyGains();
}

void AudioVoice::setPitch(float pitch) {
    HM_ASSERT(pitch > 0.0f, "pitch is a playback speed and must be above 0");
    for (unsigned source : {flat_, placed_})
        if (source) alSourcef(source, AL_PITCH, pitch);
}

void AudioVoice::setLoop(bool loop) {
    loop_ = loop;
    for (unsigned source : {flat_, placed_})
        if (source) alSourcei(source, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
}

void AudioVoice::setPosition(glm::vec3 position) {
    const glm::vec3 p = ToOpenAl(position);
    if (placed_) alSource3f(placed_, AL_POSITION, p.x, p.y, p.z);
}

void AudioVoice::setSpatialBlend(float blend) {
    blend_ = std::clamp(blend, 0.0f, 1.0f);
    applyGains();
}

void AudioVoice::setDistanceRange(float minDistance, float maxDistance) {
    HM_ASSERT(minDistance > 0.0f && minDistance <= maxDistance,
              "distance range needs 0 < minDistance <= maxDistance (metres)");
    if (!placed_) return;
    alSourcef(placed_, AL_REFERENCE_DISTANCE, minDistance);
    alSourcef(placed_, AL_MAX_DISTANCE, maxDistance);
}

void AudioVoice::applyGains() {
    // The two gains add up to the volume: 0.8 with blend 0.25 gives 0.6 flat and 0.2 placed.
    if (flat_) alSourcef(flat_, AL_GAIN, volume_ * (1.0f - blend_));
    if (placed_) alSourcef(placed_, AL_GAIN, volume_ * blend_);
}

void AudioVoice::Play() {
    // With one source missing nothing starts, so the pair never runs half.
    if (!clip_ || !flat_ || !placed_) return;
    // Both halves start in the same mix so they stay sample-aligned.
    const ALuint sources[] = {flat_, placed_};
    alSourceRewindv(2, sources);
    alSourcePlayv(2, sources);
}

void AudioVoice::Stop() {
    for (unsigned source : {flat_, placed_})
        if (source) alSourceStop(source);
}

bool AudioVoice::isPlaying() const {
    // The flat source keeps playing even at blend 1, where its gain is 0, so its state still
    // counts.
    if (!flat_) return false;
    ALint state = AL_STOPPED;
    alGetSourcei(flat_, AL_SOURCE_STATE, &state);
    return state == AL_PLAYING;
}

}  // namespace engine
