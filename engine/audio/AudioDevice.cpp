/*
 * Owns the process's OpenAL device and context, and hands out clips and sources on them.
 * Construction tries the speakers if asked, then a loopback mix, and otherwise leaves both handles
 * null, a state the other methods check for and treat as silence. On loopback, sound time moves
 * only when Advance or Render pulls frames. Voices take their sources from createSource and give
 * them back through deleteSource, and the count of live ones must reach zero before the device
 * goes. The shared device at the end is created on first use or replaced on request.
 */
#include "engine/audio/AudioDevice.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <algorithm>

#include "engine/audio/OpenAlSpace.h"
#include "engine/log/Log.h"

namespace engine {
namespace {

// Enough for every footstep, one-shot and ambience a level can have going at once
// (each voice takes two sources).
constexpr int kMonoSources = 512;
// Caps scratch_ at 8192 floats however long a time Advance is given.
constexpr int kAdvanceChunk = 4096;  // frames rendered per call while advancing

bool g_deviceExists = false;

// The loopback calls are an OpenAL Soft extension, so they are looked up at run time; a null
// result makes openLoopback give up.
LPALCLOOPBACKOPENDEVICESOFT LoopbackOpen() {
    return reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(
        alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
}

LPALCRENDERSAMPLESSOFT RenderSamples() {
    return reinterpret_cast<LPALCRENDERSAMPLESSOFT>(alcGetProcAddress(nullptr, "alcRenderSamplesSOFT"));
}

ALenum BufferFormat(int channels) {
    return channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16;
}

std::unique_ptr<AudioDevice>& Shared() {
    static std::unique_ptr<AudioDevice> device;
    return device;
}

}  // namespace

struct AudioDevice::Handles {
    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
};

// A failed openSpeakers leaves both handles null again, so openLoopback starts from a clean state.
AudioDevice::AudioDevice(AudioOutput output) : al_(std::make_unique<Handles>()) {
    HM_ASSERT(!g_deviceExists, "only one AudioDevice may exist at a time; play on SharedAudioDevice()");
    g_deviceExists = true;
    if (output == AudioOutput::Speakers) {
        if (openSpeakers()) return;
        LogWarning("Audio", "no audio output device; sounds are mixed silently");
    }
    if (openLoopback()) return;
    LogError("Audio", "OpenAL could not open any device; the game runs without sound");
}

AudioDevice::~AudioDevice() {
    HM_ASSERT(liveSources_ == 0, "destroy every AudioVoice before the AudioDevice it plays on");
    // Order matters here: buffers can only be deleted while the context is current and no source
    // uses them, and the context has to go before its device.
    if (al_->context) {
        for (auto& [name, clip] : clips_) {
            ALuint buffer = clip ? clip->buffer() : 0;
            if (buffer) alDeleteBuffers(1, &buffer);
        }
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(al_->context);
    }
    if (al_->device) alcCloseDevice(al_->device);
    g_deviceExists = false;
}

// The device pointer alone is enough, because createContext closes and clears it when no context
// can be made.
bool AudioDevice::isSilent() const {
    return al_->device == nullptr;
}

bool AudioDevice::openSpeakers() {
    al_->device = alcOpenDevice(nullptr);
    if (!al_->device) return false;
    const ALCint attributes[] = {ALC_MONO_SOURCES, kMonoSources, 0};
    return createContext(attributes);
}

bool AudioDevice::openLoopback() {
    auto open = LoopbackOpen();
    if (!open || !RenderSamples()) return false;
    al_->device = open(nullptr);
    if (!al_->device) return false;
    // A fixed, effect-free format: HRTF and the output limiter would make measured
    // levels depend on the machine's configuration.
    const ALCint attributes[] = {ALC_FORMAT_CHANNELS_SOFT,
                                 ALC_STEREO_SOFT,
                                 ALC_FORMAT_TYPE_SOFT,
                                 ALC_FLOAT_SOFT,
                                 ALC_FREQUENCY,
                                 kLoopbackRate,
                                 ALC_HRTF_SOFT,
                                 ALC_FALSE,
                                 ALC_OUTPUT_LIMITER_SOFT,
                                 ALC_FALSE,
                                 ALC_MONO_SOURCES,
                                 kMonoSources,
                                 0};
    loopback_ = createContext(attributes);
    return loopback_;
}

// Takes over the device the caller has just opened: on failure it closes that device and nulls
// both handles, so there is never a device left without a context.
bool AudioDevice::createContext(const int* attributes) {
    al_->context = alcCreateContext(al_->device, attributes);
    if (!al_->context || !alcMakeContextCurrent(al_->context)) {
        if (al_->context) alcDestroyContext(al_->context);
        al_->context = nullptr;
        alcCloseDevice(al_->device);
        al_->device = nullptr;
        return false;
    }
    // Full volume within a voice's minimum distance, then falling as min/distance up to
    // its maximum distance, constant beyond.
    alDistanceModel(AL_INVERSE_DISTANCE_CLAMPED);
    return true;
}

void AudioDevice::setListenerPose(glm::vec3 position, glm::vec3 forward, glm::vec3 up) {
    // Stored in engine coordinates and before the context check, so listenerPosition() answers on
    // a silent device too.
    listenerPosition_ = position;
    if (!al_->context) return;
    const glm::vec3 f = ToOpenAl(forward), u = ToOpenAl(up), p = ToOpenAl(position);
    const ALfloat orientation[] = {f.x, f.y, f.z, u.x, u.y, u.z};
    alListener3f(AL_POSITION, p.x, p.y, p.z);
    alListenerfv(AL_ORIENTATION, orientation);
}

void AudioDevice::setListenerEnabled(bool enabled) {
    listenerEnabled_ = enabled;
    applyListenerGain();
}

void AudioDevice::applyListenerGain() {
    if (al_->context) alListenerf(AL_GAIN, listenerEnabled_ ? 1.0f : 0.0f);
}

std::shared_ptr<const AudioClip> AudioDevice::LoadClip(const std::filesystem::path& file) {
    // Normalising lets two spellings of a path share one entry: "a/../b.wav" and "b.wav" both
    // become "b.wav".
    const std::string key = file.lexically_normal().string();
    if (auto found = clips_.find(key); found != clips_.end()) return found->second;
    std::optional<ClipSamples> samples = ReadClipFile(file);
    if (!samples) {
        // The null entry remembers the failure, so later asks return at the lookup above without
        // reading the file or logging again.
        clips_.emplace(key, nullptr);
        return nullptr;
    }
    ALuint buffer = 0;
    // Without a context the buffer stays 0, but the clip still gets its real length and format.
    if (al_->context) {
        alGenBuffers(1, &buffer);
        alBufferData(buffer, BufferFormat(samples->channels), samples->frames.data(),
                     static_cast<ALsizei>(samples->frames.size() * sizeof(int16_t)), samples->sampleRate);
        if (alGetError() != AL_NO_ERROR) {
            LogWarning("Audio", "OpenAL refused the samples of '{}'", key);
            alDeleteBuffers(1, &buffer);
            clips_.emplace(key, nullptr);
            return nullptr;
        }
    }
    // The vector counts samples, not frames: 88200 stereo samples are 44100 frames.
    const int64_t frames = static_cast<int64_t>(samples->frames.size()) / samples->channels;
    auto clip = std::make_shared<AudioClip>(key, buffer, samples->channels, samples->sampleRate, frames);
    clips_.emplace(key, clip);
    return clip;
}

void AudioDevice::Advance(double seconds) {
    if (!loopback_ || seconds <= 0.0) return;
    // Whole frames are rendered and the fraction is carried, so short steps do not drift: 0.001 s
    // is 44.1 frames, of which 44 are rendered now and 0.1 waits. One second takes ten chunks of
    // 4096 and one of 3140.
    pendingFrames_ += seconds * kLoopbackRate;
    auto renderSamples = RenderSamples();
    while (pendingFrames_ >= 1.0) {
        const int frames = static_cast<int>(std::min<double>(pendingFrames_, kAdvanceChunk));
        scratch_.resize(static_cast<size_t>(frames) * 2);
        renderSamples(al_->device, scratch_.data(), frames);
        pendingFrames_ -= frames;
    }
}

// Pulls from the same mix as Advance, so these frames also move the sounds on, but pendingFrames_
// is left as it was.
std::vector<float> AudioDevice::Render(int frames) {
    if (!loopback_ || frames <= 0) return {};
    std::vector<float> mix(static_cast<size_t>(frames) * 2);
    RenderSamples()(al_->device, mix.data(), frames);
    return mix;
}

// Returns 0 for "no source", both on a silent device and when OpenAL has none left. Only real
// sources are counted, and deleteSource ignores 0, which keeps liveSources_ balanced.
unsigned AudioDevice::createSource() {
    if (!al_->context) return 0;
    ALuint source = 0;
    alGenSources(1, &source);
    if (alGetError() != AL_NO_ERROR) {
        LogWarning("Audio", "out of OpenAL sources; a sound will not play");
        return 0;
    }
    ++liveSources_;
    return source;
}

void AudioDevice::deleteSource(unsigned source) {
    if (!source) return;
    ALuint name = source;
    alDeleteSources(1, &name);
    --liveSources_;
}

AudioDevice& SharedAudioDevice() {
    if (!Shared()) Shared() = std::make_unique<AudioDevice>(AudioOutput::Loopback);
    return *Shared();
}

AudioDevice& OpenSharedAudioDevice(AudioOutput output) {
    // The old device must be gone before the new one is constructed, since the constructor asserts
    // that no other exists; a plain assignment would build the new one first.
    Shared().reset();
    Shared() = std::make_unique<AudioDevice>(output);
    return *Shared();
}

void CloseSharedAudioDevice() {
    Shared().reset();
}

}  // namespace engine
