#pragma once
// The one audio output of the process: an OpenAL Soft device and context, the
// listener, and the cache of loaded clips.
#include <filesystem>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/audio/AudioClip.h"

namespace engine {

enum class AudioOutput {
    Speakers,  // the system's default output device
    Loopback,  // mixed only when asked (Advance/Render): headless runs and tests, deterministic
};

class AudioDevice {
public:
    // Mix rate of the loopback device, in Hz.
    static constexpr int kLoopbackRate = 44100;

    // Opens the requested output. If the speakers cannot be opened (no sound card) the
    // device falls back to a loopback mix that Advance() keeps in step with the game, so
    // sounds still start and end on time, silently. If nothing opens at all, every call
    // works and does nothing. Either fallback logs one line. Only one device may exist
    // at a time, and it must outlive every voice made on it.
    explicit AudioDevice(AudioOutput output);
    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    // True when nothing could be opened: voices never play.
    bool isSilent() const;
    bool isLoopback() const { return loopback_; }

    // Listener pose in the engine's left-handed world (+X right, +Y up, +Z forward);
    // `forward` and `up` need not be normalised but must not be parallel.
    void setListenerPose(glm::vec3 position, glm::vec3 forward, glm::vec3 up);
    glm::vec3 listenerPosition() const { return listenerPosition_; }
    // A switched-off listener hears nothing (its gain is 0); voices keep running.
    void setListenerEnabled(bool enabled);
    bool listenerEnabled() const { return listenerEnabled_; }

    // Loads a clip once and returns the cached copy afterwards. A file that cannot be
    // read logs one line and gives none, then and on every later ask.
    std::shared_ptr<const AudioClip> LoadClip(const std::filesystem::path& file);

    // Moves a loopback mix on by `seconds` of sound (the rendered samples are dropped);
    // nothing on the speakers, whose own clock drives them.
    void Advance(double seconds);

    // Loopback only: mixes the next `frames` frames (at kLoopbackRate) and returns them
    // as interleaved stereo floats in [-1, 1]. Gives none on any other device.
    std::vector<float> Render(int frames);

private:
    friend class AudioVoice;
    unsigned createSource();
    void deleteSource(unsigned source);

    bool openSpeakers();
    bool openLoopback();
    bool createContext(const int* attributes);
    void applyListenerGain();

    struct Handles;  // the OpenAL device and context, kept out of this header
    std::unique_ptr<Handles> al_;
    bool loopback_ = false;
    double pendingFrames_ = 0.0;  // fraction of a frame left over by Advance()
    std::vector<float> scratch_;  // Advance() renders into this and throws it away
    glm::vec3 listenerPosition_{0.0f};
    bool listenerEnabled_ = true;
    int liveSources_ = 0;  // sources still held by voices; must be 0 at destruction
    std::unordered_map<std::string, std::shared_ptr<AudioClip>> clips_;  // none for unreadable files
};

// The process's audio output, which the scene's audio components play on. The game
// opens it once at start-up (speakers, or loopback when headless); if nothing opened
// it, the first use opens a loopback device, so tests and tools need no set-up.
AudioDevice& SharedAudioDevice();
// Replaces the shared device; every voice on the old one must be gone.
AudioDevice& OpenSharedAudioDevice(AudioOutput output);
void CloseSharedAudioDevice();

}  // namespace engine
