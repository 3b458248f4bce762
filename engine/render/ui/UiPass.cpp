/*
 * Draws a UI draw list with OpenGL using one shader, one vertex array and two buffers refilled on
 * each draw. Create builds the program and records the vertex layout; Draw first brings the glyph
 * textures up to date, then uploads the geometry and issues one indexed call per non-empty
 * command. Texture indices in glyph commands refer to pages_, so that vector has to keep the
 * atlas's page order.
 */
#include "engine/render/ui/UiPass.h"

#include <cstddef>

#include <epoxy/gl.h>

#include "engine/render/ShaderSources.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/ui/UiDrawList.h"

namespace engine {

std::unique_ptr<UiPass> UiPass::Create() {
    const ShaderSource source = UiShader();
    auto program = ShaderProgram::Build("ui", source.vertex, source.fragment);
    // Checked before any GL object is generated, so a failed build leaves nothing to release.
    if (!program) return nullptr;
    std::unique_ptr<UiPass> pass(new UiPass);
    pass->screen_ = program->Uniform("uScreen");
    pass->texture_ = program->Uniform("uTexture");
    pass->kind_ = program->Uniform("uKind");
    pass->program_ = std::move(program);
    glGenVertexArrays(1, &pass->vertexArray_);
    glGenBuffers(1, &pass->vertexBuffer_);
    glGenBuffers(1, &pass->indexBuffer_);
    glBindVertexArray(pass->vertexArray_);
    glBindBuffer(GL_ARRAY_BUFFER, pass->vertexBuffer_);
    // The vertex array records this element buffer binding along with the attribute layout, so
    // Draw gets the index buffer back by binding the array alone. The GL_ARRAY_BUFFER binding is
    // not recorded, which is why Draw binds the vertex buffer itself.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, pass->indexBuffer_);
    const auto stride = static_cast<GLsizei>(sizeof(UiVertex));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(UiVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(UiVertex, uv)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(UiVertex, color)));
    glBindVertexArray(0);
    return pass;
}

UiPass::~UiPass() {
    glDeleteVertexArrays(1, &vertexArray_);
    glDeleteBuffers(1, &vertexBuffer_);
    glDeleteBuffers(1, &indexBuffer_);
    glDeleteTextures(static_cast<GLsizei>(pages_.size()), pages_.data());
}

void UiPass::SyncPages(const GlyphAtlas& atlas) {
    // Pages have one byte per pixel and no row padding. With the default alignment of 4, a width
    // of 510 would be read as rows of 512 bytes and the glyphs would shear.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    for (std::size_t i = 0; i < atlas.pageCount(); ++i) {
        const AtlasPage& page = atlas.page(i);
        // Pages are visited in order and textures are only appended, so a new texture lands at
        // index i. It takes the whole page, whatever the dirty range says.
        const bool fresh = i >= pages_.size();
        if (fresh) {
            GLuint texture = 0;
            glGenTextures(1, &texture);
            glBindTexture(GL_TEXTURE_2D, texture);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
            glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, page.width, page.height, 0, GL_RED, GL_UNSIGNED_BYTE,
                         page.pixels.data());
            pages_.push_back(texture);
        } else if (page.dirty) {
            glBindTexture(GL_TEXTURE_2D, pages_[i]);
            // Only the changed rows go up; whole rows keep the source pitch simple.
            const int y0 = page.dirtyY0, rows = page.dirtyY1 - page.dirtyY0;
            if (rows > 0) {
                // With dirtyY0 = 10, dirtyY1 = 14 and width 512, this sends 4 rows starting at
                // byte 5120; dirtyY1 itself is excluded.
                glTexSubImage2D(GL_TEXTURE_2D, 0, 0, y0, page.width, rows, GL_RED, GL_UNSIGNED_BYTE,
                                page.pixels.data() + static_cast<std::size_t>(y0) * page.width);
            }
        }
        // The draw list lends the atlas read-only, yet its contract leaves clearing the flag to
        // whoever uploaded the page.
        if (page.dirty) const_cast<GlyphAtlas&>(atlas).clearDirty(i);
    }
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
}

int UiPass::Draw(const UiDrawList& list, glm::ivec2 screen, TextureLibrary& textures) {
    if (list.commands.empty()) return 0;
    if (list.atlas) SyncPages(*list.atlas);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, screen.x, screen.y);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glUseProgram(program_->handle());
    // Vertex positions are scaled by the size the list was laid out for, which may differ from the
    // viewport; a list without a size uses the real pixels.
    const glm::vec2 size = list.screenSize.x > 0.0f ? list.screenSize : glm::vec2(screen);
    glUniform2f(screen_, size.x, size.y);
    glUniform1i(texture_, 0);
    glActiveTexture(GL_TEXTURE0);
    glBindVertexArray(vertexArray_);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(list.vertices.size() * sizeof(UiVertex)),
                 list.vertices.data(), GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(list.indices.size() * sizeof(std::uint32_t)), list.indices.data(),
                 GL_STREAM_DRAW);
    int draws = 0;
    for (const UiDrawCommand& c : list.commands) {
        if (c.indexCount == 0) continue;
        // The handle for a default TextureId is the fallback when a command's index is out of
        // range or its kind uses no texture of its own.
        GLuint texture = textures.Handle(TextureId{});
        if (c.kind == UiTextureKind::Sprite && c.texture < list.sprites.size()) {
            texture = textures.Handle(textures.Find(list.sprites[c.texture]));
        } else if (c.kind == UiTextureKind::GlyphPage && c.texture < pages_.size()) {
            texture = pages_[c.texture];
        }
        glBindTexture(GL_TEXTURE_2D, texture);
        glUniform1i(kind_, static_cast<int>(c.kind));
        // With an element buffer bound, the last argument is a byte offset, not an address:
        // firstIndex 6 becomes 24.
        glDrawElements(
            GL_TRIANGLES, static_cast<GLsizei>(c.indexCount), GL_UNSIGNED_INT,
            reinterpret_cast<void*>(static_cast<std::size_t>(c.firstIndex) * sizeof(std::uint32_t)));
        ++draws;
    }
    glBindVertexArray(0);
    // Puts back the state this pass switched: blending off, depth test and face culling on.
    glDisable(GL_BLEND);
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_CULL_FACE);
    return draws;
}

}  // namespace engine
