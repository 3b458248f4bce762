/*
 * Reads and writes single pixels, averages rectangles, saves and loads image files through stb,
 * and builds mipmap chains. All of it relies on one layout: four bytes per pixel, rows from the
 * top with no padding between them. Colours are floats from 0 to 1 at the interface and bytes in
 * storage. The file functions log a failure and report it in their result instead of throwing it.
 */
#include "engine/render/Image.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include <stb_image.h>
#include <stb_image_write.h>

#include "engine/log/Log.h"

namespace engine {

glm::vec4 Image::At(int x, int y) const {
    HM_ASSERT(x >= 0 && y >= 0 && x < width && y < height, "read pixels inside the image");
    // The cast comes before the multiplication so that large images are indexed in size_t, not
    // int. In a picture 10 wide, pixel (3, 2) starts at byte (2 * 10 + 3) * 4 = 92.
    const std::uint8_t* p = &pixels[(static_cast<std::size_t>(y) * width + x) * 4];
    return glm::vec4(p[0], p[1], p[2], p[3]) / 255.0f;
}

void Image::Set(int x, int y, glm::vec4 rgba) {
    HM_ASSERT(x >= 0 && y >= 0 && x < width && y < height, "write pixels inside the image");
    std::uint8_t* p = &pixels[(static_cast<std::size_t>(y) * width + x) * 4];
    for (int c = 0; c < 4; ++c) {
        // Values are clamped, then rounded to the nearest byte: 0.5 gives 127.5 and is stored as
        // 128, so reading it back yields about 0.502.
        p[c] = static_cast<std::uint8_t>(std::lround(std::clamp(rgba[c], 0.0f, 1.0f) * 255.0f));
    }
}

glm::vec4 Image::Average(int x, int y, int w, int h) const {
    // Only the part inside the image is summed and counted: x = -1 with w = 3 covers columns 0 and
    // 1. A rectangle wholly outside counts nothing and gives transparent black instead of dividing
    // by zero.
    const int x0 = std::max(0, x), y0 = std::max(0, y);
    const int x1 = std::min(width, x + w), y1 = std::min(height, y + h);
    glm::vec4 sum(0.0f);
    int count = 0;
    for (int j = y0; j < y1; ++j) {
        for (int i = x0; i < x1; ++i) {
            sum += At(i, j);
            ++count;
        }
    }
    return count > 0 ? sum / static_cast<float>(count) : glm::vec4(0.0f);
}

bool WritePng(const std::filesystem::path& file, const Image& image) {
    if (image.empty()) {
        LogError("Render", "cannot write an empty image to {}", file.string());
        return false;
    }
    if (!stbi_write_png(file.string().c_str(), image.width, image.height, 4, image.pixels.data(),
                        image.width * 4)) {
        LogError("Render", "cannot write PNG {}", file.string());
        return false;
    }
    return true;
}

bool WriteJpeg(const std::filesystem::path& file, const Image& image, int quality) {
    if (image.empty()) {
        LogError("Render", "cannot write an empty image to {}", file.string());
        return false;
    }
    if (!stbi_write_jpg(file.string().c_str(), image.width, image.height, 4, image.pixels.data(), quality)) {
        LogError("Render", "cannot write JPEG {}", file.string());
        return false;
    }
    return true;
}

bool WriteImage(const std::filesystem::path& file, const Image& image) {
    std::string ext = file.extension().string();
    // Lower-cased so that .JPG counts as JPEG too; tolower needs the unsigned char cast because a
    // negative char is undefined behaviour.
    for (char& c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (ext == ".jpg" || ext == ".jpeg") return WriteJpeg(file, image, 88);
    return WritePng(file, image);
}

std::optional<Image> ReadPng(const std::filesystem::path& file) {
    int w = 0, h = 0, channels = 0;
    // The last argument makes stb expand any channel count to four, so its buffer is exactly as
    // long as image.pixels; `channels` only receives the file's own count.
    stbi_uc* data = stbi_load(file.string().c_str(), &w, &h, &channels, 4);
    if (!data) {
        LogError("Render", "cannot read PNG {}: {}", file.string(), stbi_failure_reason());
        return std::nullopt;
    }
    Image image(w, h);
    std::copy(data, data + image.pixels.size(), image.pixels.begin());
    stbi_image_free(data);
    return image;
}

namespace {

// Sides are halved rounding down, so an odd side above 1 loses its last row or column: width 5
// becomes 2, made from columns 0 to 3.
Image HalfSize(const Image& above) {
    Image below(std::max(1, above.width / 2), std::max(1, above.height / 2));
    const auto texel = [&above](int x, int y, int c) {
        x = std::min(x, above.width - 1);
        y = std::min(y, above.height - 1);
        return static_cast<int>(above.pixels[(static_cast<std::size_t>(y) * above.width + x) * 4 + c]);
    };
    for (int y = 0; y < below.height; ++y) {
        for (int x = 0; x < below.width; ++x) {
            for (int c = 0; c < 4; ++c) {
                const int sum = texel(2 * x, 2 * y, c) + texel(2 * x + 1, 2 * y, c) +
                                texel(2 * x, 2 * y + 1, c) + texel(2 * x + 1, 2 * y + 1, c);
                // Adding 2 before dividing rounds to nearest, where plain division would darken
                // each level: a sum of 3 gives 5 / 4 = 1, not 0.
                below.pixels[(static_cast<std::size_t>(y) * below.width + x) * 4 + c] =
                    static_cast<std::uint8_t>((sum + 2) / 4);
            }
        }
    }
    return below;
}

}  // namespace

std::vector<Image> MipChain(Image base) {
    std::vector<Image> levels;
    // An empty picture gives an empty chain. Otherwise level 0 is the picture itself: 5 x 2 is
    // followed by 2 x 1 and 1 x 1.
    if (base.empty()) return levels;
    levels.push_back(std::move(base));
    while (levels.back().width > 1 || levels.back().height > 1) levels.push_back(HalfSize(levels.back()));
    return levels;
}

}  // namespace engine
