#include "engine/render/TextureCache.h"

#include <cstdint>
#include <cstring>
#include <fstream>
#include <string>

#include <fmt/format.h>

#include "engine/render/TextureRecipe.h"

namespace engine {
namespace {

constexpr char kMagic[4] = {'H', 'M', 'T', 'X'};
constexpr std::uint32_t kLargest = 4096;  // a side no recipe paints beyond

// FNV-1a: stable from build to build, unlike std::hash.
std::uint64_t Fnv1a(std::string_view text, std::uint64_t h = 0xCBF29CE484222325ull) {
    for (unsigned char c : text) h = (h ^ c) * 0x100000001B3ull;
    return h;
}

}  // namespace

std::filesystem::path TextureCache::EntryFile(std::string_view name, std::string_view recipeText) const {
    const std::uint64_t key = Fnv1a(recipeText, Fnv1a(std::to_string(kTexturePainterVersion)));
    std::string safe(name);
    for (char& c : safe) {
        if (c == '/' || c == '\\') c = '_';
    }
    return folder_ / fmt::format("{}-{:016x}.rgba", safe, key);
}

std::optional<Image> TextureCache::Load(std::string_view name, std::string_view recipeText) const {
    if (folder_.empty()) return std::nullopt;
    std::ifstream in(EntryFile(name, recipeText), std::ios::binary);
    char magic[4];
    std::uint32_t size[2];
    if (!in.read(magic, 4) || std::memcmp(magic, kMagic, 4) != 0) return std::nullopt;
    if (!in.read(reinterpret_cast<char*>(size), sizeof size)) return std::nullopt;
    if (size[0] == 0 || size[1] == 0 || size[0] > kLargest || size[1] > kLargest) return std::nullopt;
    Image image(static_cast<int>(size[0]), static_cast<int>(size[1]));
    if (!in.read(reinterpret_cast<char*>(image.pixels.data()), static_cast<std::streamsize>(image.pixels.size())))
        return std::nullopt;
    // Anything after the pixels means the entry is not what this build wrote.
    if (in.peek() != std::char_traits<char>::eof()) return std::nullopt;
    return image;
}

void TextureCache::Store(std::string_view name, std::string_view recipeText, const Image& image) const {
    if (folder_.empty() || image.empty()) return;
    std::error_code ec;
    std::filesystem::create_directories(folder_, ec);
    const std::filesystem::path file = EntryFile(name, recipeText);
    std::filesystem::path partial = file;
    partial += ".partial";
    {
        std::ofstream out(partial, std::ios::binary | std::ios::trunc);
        const std::uint32_t size[2] = {static_cast<std::uint32_t>(image.width), static_cast<std::uint32_t>(image.height)};
        out.write(kMagic, 4);
        out.write(reinterpret_cast<const char*>(size), sizeof size);
        out.write(reinterpret_cast<const char*>(image.pixels.data()), static_cast<std::streamsize>(image.pixels.size()));
        if (!out) {
            std::filesystem::remove(partial, ec);
            return;
        }
    }
    std::filesystem::rename(partial, file, ec);
    if (ec) std::filesystem::remove(partial, ec);
}

}  // namespace engine
