#pragma once
// Writes small WAV fixtures for the audio tests.
#include <filesystem>
#include <string>

namespace testing_audio {

// A mono 16-bit sine of `seconds` at `freq` Hz and amplitude `level` (0..1), 22050 Hz.
// Returns the file's path inside the test's temporary folder.
std::filesystem::path WriteTone(const std::string& name, double seconds, double freq = 440.0,
                                double level = 0.5);

}  // namespace testing_audio
