#pragma once
// An RGBA8 picture in memory, top row first, and PNG files.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

#include <glm/vec4.hpp>

namespace engine {

struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;  // width * height * 4 bytes, rows from the top

    Image() = default;
    Image(int w, int h) : width(w), height(h), pixels(static_cast<std::size_t>(w) * h * 4, 0) {}

    bool empty() const { return width <= 0 || height <= 0; }
    // Colour at (x, y) from the top-left, 0..1 per channel. Coordinates must be inside.
    glm::vec4 At(int x, int y) const;
    void Set(int x, int y, glm::vec4 rgba);
    // Mean colour of a rectangle (clipped to the image), 0..1 per channel.
    glm::vec4 Average(int x, int y, int w, int h) const;
};

// The picture and each smaller level of its mipmap chain down to 1 x 1, every texel of a level
// the mean of the 2 x 2 texels above it (a side already 1 texel long repeats its texel).
std::vector<Image> MipChain(Image base);

// Writes a PNG; logs one line and returns false when the file cannot be written.
bool WritePng(const std::filesystem::path& file, const Image& image);
// quality 1..100; the alpha channel is dropped.
bool WriteJpeg(const std::filesystem::path& file, const Image& image, int quality);
// By the file's extension: .jpg / .jpeg as JPEG (small enough for docs), anything else as PNG.
bool WriteImage(const std::filesystem::path& file, const Image& image);
// Reads any PNG as RGBA8; none (and one log line) when the file is missing or broken.
std::optional<Image> ReadPng(const std::filesystem::path& file);

}  // namespace engine
