#pragma once
// Everything the canvases draw in one frame, for a renderer to put over the 3D view.
//
// Positions are screen pixels with the origin at the bottom-left corner, y up: draw with an
// orthographic projection over (0, 0)..screenSize, no depth test, straight alpha blending
// (src alpha, one minus src alpha), commands in order (lower canvases first). Per command:
//   None      — vertex colour only;
//   Sprite    — texture `sprites[texture]` (a texture name) times the vertex colour;
//   GlyphPage — `atlas->page(texture)`, 8-bit coverage: colour.rgb, colour.a * coverage.
// Upload atlas pages whose dirty flag is set, then clear it (GlyphAtlas::clearDirty).
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/text/GlyphAtlas.h"
#include "engine/ui/UiRect.h"

namespace engine {

struct UiVertex {
    glm::vec2 position{0.0f};
    glm::vec2 uv{0.0f};  // 0..1, v = 0 at the top row of the texture
    glm::vec4 color{1.0f};
};

enum class UiTextureKind : std::uint8_t { None, Sprite, GlyphPage };

struct UiDrawCommand {
    UiTextureKind kind = UiTextureKind::None;
    std::uint32_t texture = 0;  // index into sprites, or an atlas page
    std::uint32_t firstIndex = 0;
    std::uint32_t indexCount = 0;  // triangles times 3
};

struct UiDrawList {
    glm::vec2 screenSize{0.0f};
    std::vector<UiVertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<UiDrawCommand> commands;
    // Sprite names by index; kept across frames so an index always names the same sprite.
    std::vector<std::string> sprites;
    const GlyphAtlas* atlas = nullptr;

    // Empties the lists for a new frame, keeping their memory and the sprite names.
    void Clear();
    std::uint32_t SpriteIndex(const std::string& name);
    // A quad with corner uvs; joins the last command when it uses the same texture.
    void AddQuad(const UiRect& rect, glm::vec2 uvTopLeft, glm::vec2 uvBottomRight, glm::vec4 color,
                 UiTextureKind kind, std::uint32_t texture);
    // The part of the quad inside `clip`, its uvs cut to match; nothing when outside.
    void AddClippedQuad(const UiRect& rect, const UiRect& clip, glm::vec2 uvTopLeft, glm::vec2 uvBottomRight,
                        glm::vec4 color, UiTextureKind kind, std::uint32_t texture);

private:
    std::unordered_map<std::string, std::uint32_t> spriteIndex_;
};

}  // namespace engine
