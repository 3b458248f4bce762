#pragma once
// A decoded sound held by the audio device (one OpenAL buffer). Clips are shared:
// the device caches them by file and voices keep the ones they play alive.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// 16-bit PCM as read from a file, before it is handed to the device.
struct ClipSamples {
    std::vector<int16_t> frames;  // interleaved when channels == 2
    int channels = 1;             // 1 or 2; only mono clips are placed in 3D
    int sampleRate = 0;           // Hz
};

// Reads a WAV or OGG file (anything libsndfile decodes) with one or two channels.
// A missing or unreadable file logs one "Audio" line and returns none.
std::optional<ClipSamples> ReadClipFile(const std::filesystem::path& file);

class AudioClip {
public:
    AudioClip(std::string name, unsigned buffer, int channels, int sampleRate, int64_t frameCount)
        : name_(std::move(name)),
          buffer_(buffer),
          channels_(channels),
          sampleRate_(sampleRate),
          frameCount_(frameCount) {}

    const std::string& name() const { return name_; }
    // The OpenAL buffer; 0 on a silent device.
    unsigned buffer() const { return buffer_; }
    int channels() const { return channels_; }
    int sampleRate() const { return sampleRate_; }
    int64_t frameCount() const { return frameCount_; }
    // Length at pitch 1, in seconds.
    double seconds() const { return sampleRate_ > 0 ? double(frameCount_) / sampleRate_ : 0.0; }

private:
    std::string name_;
    unsigned buffer_;
    int channels_;
    int sampleRate_;
    int64_t frameCount_;
};

}  // namespace engine
