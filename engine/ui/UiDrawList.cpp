/*
 * Collects quads as vertices and indices, and groups neighbouring quads with the same texture into
 * draw commands. Clipping is done here on the corners, so the renderer needs no scissor state.
 * Quads are kept in the order they are added, which is what puts later ones on top.
 */
#include "engine/ui/UiDrawList.h"

namespace engine {

void UiDrawList::Clear() {
    vertices.clear();
    indices.clear();
    commands.clear();
}

std::uint32_t UiDrawList::SpriteIndex(const std::string& name) {
    // The size is taken before the push, so the third new name gets index 2, its place in
    // `sprites`.
    auto [it, added] = spriteIndex_.try_emplace(name, static_cast<std::uint32_t>(sprites.size()));
    if (added) sprites.push_back(name);
    return it->second;
}

void UiDrawList::AddQuad(const UiRect& rect, glm::vec2 uvTopLeft, glm::vec2 uvBottomRight, glm::vec4 color,
                         UiTextureKind kind, std::uint32_t texture) {
    // Only the last command is compared, to keep the drawing order: sprites 0, 1, 0 make three
    // commands.
    if (commands.empty() || commands.back().kind != kind || commands.back().texture != texture) {
        commands.push_back({kind, texture, static_cast<std::uint32_t>(indices.size()), 0});
    }
    const auto base = static_cast<std::uint32_t>(vertices.size());
    vertices.push_back({{rect.min.x, rect.max.y}, uvTopLeft, color});
    vertices.push_back({{rect.max.x, rect.max.y}, {uvBottomRight.x, uvTopLeft.y}, color});
    vertices.push_back({{rect.max.x, rect.min.y}, uvBottomRight, color});
    vertices.push_back({{rect.min.x, rect.min.y}, {uvTopLeft.x, uvBottomRight.y}, color});
    // Triangles 0-1-2 and 0-2-3, clockwise on screen with y up.
    for (std::uint32_t corner : {0u, 1u, 2u, 0u, 2u, 3u}) indices.push_back(base + corner);
    commands.back().indexCount += 6;
}

void UiDrawList::AddClippedQuad(const UiRect& rect, const UiRect& clip, glm::vec2 uvTopLeft, glm::vec2 uvBottomRight,
                                glm::vec4 color, UiTextureKind kind, std::uint32_t texture) {
    const UiRect kept = rect.Intersect(clip);
    if (kept.Empty()) return;
    if (kept == rect) return AddQuad(rect, uvTopLeft, uvBottomRight, color, kind, texture);
    // Fractions of the quad kept, measured from its top-left corner (where uvTopLeft is).
    const glm::vec2 size = rect.size();
    // A quad from x 0 to 100 clipped at 25 keeps 0.25 to 1; a flipped u then runs from 0.75 to 0.
    const glm::vec2 from((kept.min.x - rect.min.x) / size.x, (rect.max.y - kept.max.y) / size.y);
    const glm::vec2 to((kept.max.x - rect.min.x) / size.x, (rect.max.y - kept.min.y) / size.y);
    const glm::vec2 span = uvBottomRight - uvTopLeft;
    AddQuad(kept, uvTopLeft + span * from, uvTopLeft + span * to, color, kind, texture);
}

}  // namespace engine
