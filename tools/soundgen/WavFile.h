#pragma once
// Writes a synthesised sound as a mono 16-bit WAV file.
#include <filesystem>

#include "tools/soundgen/Recipe.h"

namespace soundgen {

// Creates missing folders. Returns false (after printing why) if the file cannot be written.
bool WriteWav(const std::filesystem::path& file, const Sound& sound);

}  // namespace soundgen
