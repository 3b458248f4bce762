#pragma once
// GPU textures by name. A name is painted on first use from the recipe <folder>/<name>.json
// (see TextureRecipe.h) and kept for the library's life. Texels hold display (sRGB-like) values
// that shaders square back into light: cheaper than sRGB formats on software rasterisers.
// Needs a current GL context throughout.
#include <filesystem>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/render/Image.h"
#include "engine/render/TextureCache.h"
#include "engine/render/RenderIds.h"

namespace engine {

class TextureLibrary {
public:
    // `cacheFolder` keeps painted pictures between runs (none: every start paints).
    explicit TextureLibrary(std::filesystem::path recipeFolder, std::filesystem::path cacheFolder = {});
    ~TextureLibrary();
    TextureLibrary(const TextureLibrary&) = delete;
    TextureLibrary& operator=(const TextureLibrary&) = delete;

    // None (logged once per name) when there is no usable recipe; materials then show plain colour.
    TextureId Find(std::string_view name);
    // Adds or replaces a texture made in code.
    TextureId Add(const std::string& name, const Image& image, bool repeat = true);
    // The GL texture for an id; a white texel for none.
    unsigned Handle(TextureId id) const;
    // Filtering for every texture, now and later: blending between mipmap levels, and anisotropic
    // filtering (1 = off; clamped to what the driver offers).
    void SetFiltering(bool trilinear, float anisotropy);

private:
    unsigned Upload(const Image& image, bool repeat) const;
    void ApplyFiltering(unsigned texture) const;

    std::filesystem::path folder_;
    TextureCache cache_;
    std::vector<unsigned> textures_;                     // id - 1
    std::unordered_map<std::string, TextureId> byName_;  // none recorded for names that failed
    unsigned white_ = 0;
    float anisotropy_ = 1.0f;
    bool trilinear_ = false;
};

}  // namespace engine
