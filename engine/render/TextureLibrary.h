#pragma once
// GPU textures by name. A name is painted on first use from the recipe <folder>/<name>.json
// (see TextureRecipe.h) and kept for the library's life. Painting runs on worker threads: Find
// only queues it, and the picture is uploaded when its handle is first asked for (so a first frame
// compiles its shaders while its textures are painted). Texels hold display (sRGB-like) values
// that shaders square back into light: cheaper than sRGB formats on software rasterisers.
// Needs a current GL context throughout; call it from that context's thread only.
#include <cstdint>
#include <filesystem>
#include <future>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/render/Image.h"
#include "engine/render/PaintQueue.h"
#include "engine/render/RenderIds.h"
#include "engine/render/TextureCache.h"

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
    // The GL texture for an id, waiting for its painting if that is still under way (the upload
    // leaves it bound to the active unit); a white texel for none.
    unsigned Handle(TextureId id);
    // Filtering for every texture, now and later: blending between mipmap levels, and anisotropic
    // filtering (1 = off; clamped to what the driver offers).
    void SetFiltering(bool trilinear, float anisotropy);

private:
    struct Painting {
        std::future<std::vector<Image>> levels;
        bool repeat = true;
    };

    unsigned Upload(const std::vector<Image>& levels, bool repeat) const;
    void ApplyFiltering(unsigned texture) const;
    void FinishPainting(TextureId id);

    std::filesystem::path folder_;
    TextureCache cache_;
    std::vector<unsigned> textures_;                        // id - 1; 0 while still being painted
    std::unordered_map<std::uint32_t, Painting> painting_;  // by id, until uploaded
    PaintQueue painters_{PaintQueue::DefaultWorkers()};     // last: its workers stop before the rest goes
    std::unordered_map<std::string, TextureId> byName_;     // none recorded for names that failed
    unsigned white_ = 0;
    float anisotropy_ = 1.0f;
    bool trilinear_ = false;
};

}  // namespace engine
