/*
 * Computes a sine wave and writes it with libsndfile into a temporary folder of this process,
 * replacing an earlier file of the same name.
 */
#include "tests/audio/ToneFile.h"

#include <sndfile.h>

#include <cmath>
#include <numbers>
#include <string>

#include <unistd.h>
#include <vector>

namespace testing_audio {

std::filesystem::path WriteTone(const std::string& name, double seconds, double freq, double level) {
    const int rate = 22050;
    const auto dir = std::filesystem::temp_directory_path() / ("hm_audio_tests_" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    const auto file = dir / (name + ".wav");
    // The fraction is cut off: 0.25 s is 5512.5 samples and becomes 5512, so a clip can be
    // slightly shorter than asked.
    std::vector<short> samples(static_cast<size_t>(seconds * rate));
    for (size_t i = 0; i < samples.size(); ++i)
        samples[i] = static_cast<short>(level * 32767 * std::sin(2 * std::numbers::pi * freq * i / rate));
    SF_INFO info{};
    info.samplerate = rate;
    info.channels = 1;
    info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    SNDFILE* sf = sf_open(file.c_str(), SFM_WRITE, &info);
    // Counts frames, which equal samples here because there is one channel.
    sf_writef_short(sf, samples.data(), static_cast<sf_count_t>(samples.size()));
    sf_close(sf);
    return file;
}

}  // namespace testing_audio
