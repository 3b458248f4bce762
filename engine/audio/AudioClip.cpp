/*
 * Decodes a whole sound file through libsndfile into interleaved 16-bit samples, turning away
 * files that cannot be opened, have more than two channels or hold no frames.
 */
#include "engine/audio/AudioClip.h"

#include <sndfile.h>

#include "engine/log/Log.h"

namespace engine {

std::optional<ClipSamples> ReadClipFile(const std::filesystem::path& file) {
    SF_INFO info{};
    SNDFILE* sf = sf_open(file.c_str(), SFM_READ, &info);
    if (!sf) {
        LogWarning("Audio", "cannot read sound '{}': {}", file.string(), sf_strerror(nullptr));
        return std::nullopt;
    }
    if (info.channels < 1 || info.channels > 2 || info.frames <= 0) {
        LogWarning("Audio", "sound '{}' has {} channels and {} frames; need 1 or 2 channels", file.string(),
                   info.channels, static_cast<long long>(info.frames));
        sf_close(sf);
        return std::nullopt;
    }
    ClipSamples clip;
    clip.channels = info.channels;
    clip.sampleRate = info.samplerate;
    clip.frames.resize(static_cast<size_t>(info.frames) * info.channels);
    const sf_count_t read = sf_readf_short(sf, clip.frames.data(), info.frames);
    sf_close(sf);
    // The read may yield fewer frames than the header promises; cutting to the count read drops
    // the zero-filled tail. 900 of 1000 stereo frames leave 1800 samples.
    clip.frames.resize(static_cast<size_t>(read) * info.channels);
    if (read <= 0) {
        LogWarning("Audio", "sound '{}' holds no readable samples", file.string());
        return std::nullopt;
    }
    return clip;
}

}  // namespace engine
