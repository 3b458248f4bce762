#pragma once
// Draws the canvases' draw list (engine/ui/UiDrawList.h) over the finished 3D picture: screen
// pixels from the bottom left, no depth, straight alpha blending, commands in order. Glyph atlas
// pages are uploaded when their dirty flag is set; sprites are texture recipe names.
#include <memory>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/render/ShaderProgram.h"
#include "engine/render/TextureLibrary.h"

namespace engine {

class GlyphAtlas;
struct UiDrawList;

class UiPass {
public:
    // None when the shader does not build (logged). Needs a current GL context for its life.
    static std::unique_ptr<UiPass> Create();
    ~UiPass();

    // Draws into the default framebuffer of `screen` pixels; returns the draw calls made.
    int Draw(const UiDrawList& list, glm::ivec2 screen, TextureLibrary& textures);

private:
    void SyncPages(const GlyphAtlas& atlas);

    std::unique_ptr<ShaderProgram> program_;
    int screen_ = -1, texture_ = -1, kind_ = -1;
    unsigned vertexArray_ = 0, vertexBuffer_ = 0, indexBuffer_ = 0;
    std::vector<unsigned> pages_;  // one R8 texture per atlas page
};

}  // namespace engine
