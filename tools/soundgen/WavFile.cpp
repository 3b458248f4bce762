/*
 * Stores a sound through libsndfile. An error from creating the folders is not reported on its
 * own, because opening a file in a missing folder fails too.
 */
#include "tools/soundgen/WavFile.h"

#include <sndfile.h>

#include <cstdio>
#include <system_error>

namespace soundgen {

bool WriteWav(const std::filesystem::path& file, const Sound& sound) {
    std::error_code error;
    std::filesystem::create_directories(file.parent_path(), error);
    SF_INFO info{};
    info.samplerate = sound.sampleRate;
    info.channels = 1;
    info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    SNDFILE* sf = sf_open(file.c_str(), SFM_WRITE, &info);
    if (!sf) {
        std::fprintf(stderr, "soundgen: cannot write %s: %s\n", file.c_str(), sf_strerror(nullptr));
        return false;
    }
    // In mono one frame is one sample. The file is closed before the result is reported, on
    // success and failure alike.
    const auto frames = static_cast<sf_count_t>(sound.samples.size());
    const bool written = sf_writef_short(sf, sound.samples.data(), frames) == frames;
    sf_close(sf);
    if (!written) std::fprintf(stderr, "soundgen: short write to %s\n", file.c_str());
    return written;
}

}  // namespace soundgen
