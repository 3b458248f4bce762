#include "engine/render/TextureLibrary.h"

#include <algorithm>
#include <exception>
#include <fstream>
#include <iterator>
#include <string>

#include <epoxy/gl.h>
#include <nlohmann/json.hpp>

#include "engine/log/Log.h"
#include "engine/render/GlContext.h"
#include "engine/render/TextureRecipe.h"

namespace engine {
namespace {

float MaxAnisotropy() {
    // On a CPU rasteriser anisotropic filtering costs seconds per frame (measured with llvmpipe).
    static const bool software = IsSoftwareRasteriser();
    if (software) return 1.0f;
    if (!epoxy_has_gl_extension("GL_EXT_texture_filter_anisotropic") && epoxy_gl_version() < 46) return 1.0f;
    float most = 1.0f;
    glGetFloatv(GL_MAX_TEXTURE_MAX_ANISOTROPY_EXT, &most);
    return most;
}

}  // namespace

TextureLibrary::TextureLibrary(std::filesystem::path recipeFolder, std::filesystem::path cacheFolder)
    : folder_(std::move(recipeFolder)), cache_(std::move(cacheFolder)) {
    Image white(1, 1);
    white.Set(0, 0, glm::vec4(1.0f));
    white_ = Upload(MipChain(std::move(white)), true);
}

TextureLibrary::~TextureLibrary() {
    glDeleteTextures(1, &white_);
    glDeleteTextures(static_cast<GLsizei>(textures_.size()), textures_.data());
}

// Leaves this texture bound to the active unit; the earlier binding is not restored.
void TextureLibrary::ApplyFiltering(unsigned texture) const {
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                    trilinear_ ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR_MIPMAP_NEAREST);
    if (MaxAnisotropy() > 1.0f) glTexParameterf(GL_TEXTURE_2D, GL_TEXTURE_MAX_ANISOTROPY_EXT, anisotropy_);
}

unsigned TextureLibrary::Upload(const std::vector<Image>& levels, bool repeat) const {
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    // The levels come made: a software rasteriser would compile a shader to make them, at the
    // cost of a second or so of start-up, and paint them one by one on this thread.
    std::vector<std::uint8_t> rows;
    for (std::size_t level = 0; level < levels.size(); ++level) {
        // GL's first row is the bottom one; images keep the top row first.
        const Image& image = levels[level];
        rows.resize(image.pixels.size());
        const std::size_t stride = static_cast<std::size_t>(image.width) * 4;
        for (int y = 0; y < image.height; ++y) {
            std::copy_n(&image.pixels[static_cast<std::size_t>(y) * stride], stride,
                        &rows[static_cast<std::size_t>(image.height - 1 - y) * stride]);
        }
        glTexImage2D(GL_TEXTURE_2D, static_cast<GLint>(level), GL_RGBA8, image.width, image.height, 0,
                     GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
    }
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, static_cast<GLint>(levels.size()) - 1);
    const GLint wrap = repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    ApplyFiltering(texture);
    return texture;
}

TextureId TextureLibrary::Find(std::string_view name) {
    const std::string key(name);
    if (auto it = byName_.find(key); it != byName_.end()) return it->second;
    const std::filesystem::path file = folder_ / (key + ".json");
    std::ifstream in(file, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    nlohmann::json recipe = in ? nlohmann::json::parse(text, nullptr, false) : nlohmann::json();
    if (!in || recipe.is_discarded() || !recipe.is_object()) {
        LogError("Render", "no usable texture recipe {}", file.string());
        byName_.emplace(key, TextureId{});
        return {};
    }
    std::optional<std::function<Image()>> paint = PrepareTexture(recipe, key);
    if (!paint) {
        byName_.emplace(key, TextureId{});
        return {};
    }
    // The worker reads the cache, or paints and fills it; it neither logs nor touches GL.
    std::future<std::vector<Image>> levels =
        painters_.Push([cache = cache_, key, text, paint = std::move(*paint)] {
            if (std::optional<Image> cached = cache.Load(key, text)) return MipChain(std::move(*cached));
            Image painted = paint();
            cache.Store(key, text, painted);
            return MipChain(std::move(painted));
        });
    textures_.push_back(0);
    const TextureId id{static_cast<std::uint32_t>(textures_.size())};
    byName_[key] = id;
    painting_[id.value] = {std::move(levels), recipe.value("wrap", "repeat") != "clamp"};
    return id;
}

void TextureLibrary::FinishPainting(TextureId id) {
    const auto it = painting_.find(id.value);
    if (it == painting_.end()) return;
    try {
        textures_[id.value - 1] = Upload(it->second.levels.get(), it->second.repeat);
    } catch (const std::exception& e) {
        // Out of memory on the worker, say: the material shows its plain colour.
        LogError("Render", "texture {} could not be painted: {}", id.value, e.what());
    }
    painting_.erase(it);
}

TextureId TextureLibrary::Add(const std::string& name, const Image& image, bool repeat) {
    const GLuint texture = Upload(MipChain(image), repeat);
    if (auto it = byName_.find(name); it != byName_.end() && it->second) {
        FinishPainting(it->second);  // so the painted picture cannot land over this one later
        glDeleteTextures(1, &textures_[it->second.value - 1]);
        textures_[it->second.value - 1] = texture;
        return it->second;
    }
    textures_.push_back(texture);
    const TextureId id{static_cast<std::uint32_t>(textures_.size())};
    byName_[name] = id;
    return id;
}

unsigned TextureLibrary::Handle(TextureId id) {
    if (!id || id.value > textures_.size()) return white_;
    FinishPainting(id);
    const unsigned texture = textures_[id.value - 1];
    return texture ? texture : white_;
}

void TextureLibrary::SetFiltering(bool trilinear, float anisotropy) {
    const float clamped = std::clamp(anisotropy, 1.0f, MaxAnisotropy());
    if (clamped == anisotropy_ && trilinear == trilinear_) return;
    anisotropy_ = clamped;
    trilinear_ = trilinear;
    ApplyFiltering(white_);
    for (GLuint texture : textures_) {
        if (texture) ApplyFiltering(texture);  // those still being painted get it on upload
    }
}

}  // namespace engine
