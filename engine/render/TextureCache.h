#pragma once
// Painted textures kept on disk, so a start with warm caches skips painting. An entry is keyed by
// the recipe's text and the painter's version: editing a recipe or the painter makes a new entry,
// and an entry that does not read back whole is painted again (and rewritten).
#include <filesystem>
#include <optional>
#include <string_view>

#include "engine/render/Image.h"

namespace engine {

class TextureCache {
public:
    // No folder: nothing is read or written.
    explicit TextureCache(std::filesystem::path folder) : folder_(std::move(folder)) {}

    std::optional<Image> Load(std::string_view name, std::string_view recipeText) const;
    // Written beside and renamed into place, so a crash mid-write leaves no half entry.
    void Store(std::string_view name, std::string_view recipeText, const Image& image) const;

private:
    std::filesystem::path EntryFile(std::string_view name, std::string_view recipeText) const;

    std::filesystem::path folder_;
};

}  // namespace engine
