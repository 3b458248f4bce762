#pragma once
// One playing sound: a clip with volume, pitch, looping and a place in the world.
#include <memory>

#include <glm/vec3.hpp>

#include "engine/audio/AudioClip.h"

namespace engine {

class AudioDevice;

class AudioVoice {
public:
    // The device must outlive the voice.
    explicit AudioVoice(AudioDevice& device);
    ~AudioVoice();
    AudioVoice(const AudioVoice&) = delete;
    AudioVoice& operator=(const AudioVoice&) = delete;

    // Stops the voice and puts `clip` in it (none empties it).
    void setClip(std::shared_ptr<const AudioClip> clip);
    const std::shared_ptr<const AudioClip>& clip() const { return clip_; }

    // Linear gain, 0 (mute) upwards; 1 plays the clip as recorded. Takes effect at once.
    void setVolume(float volume);
    float volume() const { return volume_; }
    // Playback speed (and tone): 1 as recorded, must be above 0.
    void setPitch(float pitch);
    void setLoop(bool loop);
    bool loop() const { return loop_; }

    // Position in the engine's world, in metres; only the placed (3D) part uses it.
    void setPosition(glm::vec3 position);
    // 0: heard the same from anywhere, like interface sounds; 1: placed at the position,
    // panned and quieter with distance; values between mix the two. Clamped to [0, 1].
    void setSpatialBlend(float blend);
    float spatialBlend() const { return blend_; }
    // Metres: full volume up to minDistance, then min/distance, no further fall beyond
    // maxDistance. Requires 0 < minDistance <= maxDistance.
    void setDistanceRange(float minDistance, float maxDistance);

    // Starts the clip from its beginning (restarts a playing voice). Nothing without a clip.
    void Play();
    void Stop();
    // True from Play() until a non-looping clip has been mixed to its end, or Stop().
    // Always false on a silent device.
    bool isPlaying() const;

private:
    void applyGains();

    AudioDevice& device_;
    unsigned flat_;    // listener-relative source at the listener: the 2D part
    unsigned placed_;  // source at the voice's world position: the 3D part
    std::shared_ptr<const AudioClip> clip_;
    float volume_ = 1.0f;
    float blend_ = 0.0f;
    bool loop_ = false;
};

}  // namespace engine
