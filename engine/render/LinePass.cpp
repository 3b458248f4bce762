/*
 * Builds line geometry on the CPU each frame and streams it through one vertex array and buffer
 * shared by both kinds of line. Each draw method refills the scratch list, sets its program and
 * uniforms, uploads, draws at once and puts the GL state it changed to fixed values. Nothing is
 * kept from one draw to the next except the allocated memory.
 */
#include "engine/render/LinePass.h"

#include <cstddef>

#include <epoxy/gl.h>
#include <glm/geometric.hpp>
#include <glm/gtc/type_ptr.hpp>

namespace engine {

std::unique_ptr<LinePass> LinePass::Create() {
    const ShaderSource ribbonSource = LineShader();
    const ShaderSource debugSource = DebugLineShader();
    auto ribbon = ShaderProgram::Build("lines", ribbonSource.vertex, ribbonSource.fragment);
    auto debug = ShaderProgram::Build("debug lines", debugSource.vertex, debugSource.fragment);
    // Checked before any buffer or vertex array exists, so a failed build has nothing more to
    // release.
    if (!ribbon || !debug) return nullptr;
    std::unique_ptr<LinePass> pass(new LinePass);
    pass->ribbonShared_.Locate(*ribbon);
    pass->debugViewProjection_ = debug->Uniform("uViewProjection");
    pass->ribbon_ = std::move(ribbon);
    pass->debug_ = std::move(debug);
    glGenVertexArrays(1, &pass->vertexArray_);
    glGenBuffers(1, &pass->buffer_);
    glBindVertexArray(pass->vertexArray_);
    glBindBuffer(GL_ARRAY_BUFFER, pass->buffer_);
    const auto stride = static_cast<GLsizei>(sizeof(ColorVertex));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(ColorVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(ColorVertex, color)));
    glBindVertexArray(0);
    return pass;
}

LinePass::~LinePass() {
    glDeleteVertexArrays(1, &vertexArray_);
    glDeleteBuffers(1, &buffer_);
}

// Replaces the buffer's whole contents and leaves the vertex array bound, which the draw call that
// follows relies on.
void LinePass::Stream(const std::vector<ColorVertex>& vertices) const {
    glBindVertexArray(vertexArray_);
    glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(ColorVertex)),
                 vertices.data(), GL_STREAM_DRAW);
}

int LinePass::DrawRibbons(const ViewContext& view, const RenderFrame& frame, int& linesDrawn) {
    scratch_.clear();
    for (const LineDraw& line : frame.lines) {
        if (!LayerInMask(view.cullingMask, line.layer)) continue;
        const glm::vec3 along = line.end - line.start;
        const glm::vec3 toEye = view.position - 0.5f * (line.start + line.end);
        // Perpendicular to both the line and the direction to the eye, so the flat ribbon turns
        // its face to the camera. The eye direction is taken from the line's middle and serves
        // both ends.
        glm::vec3 side = glm::cross(along, toEye);
        // A line of no length also gives a zero cross product and stops here, before the normalise
        // that could not handle it.
        if (glm::length(side) < 1e-6f) continue;  // seen end-on: nothing to draw
        // Half the width goes to each side: a width of 0.2 puts the edges 0.1 from the line.
        side = glm::normalize(side) * (0.5f * line.width);
        const ColorVertex a{line.start - side, line.color}, b{line.start + side, line.color};
        const ColorVertex c{line.end + side, line.color}, d{line.end - side, line.color};
        // Two triangles sharing the diagonal from a to c, six vertices per line.
        scratch_.insert(scratch_.end(), {a, b, c, a, c, d});
        ++linesDrawn;
    }
    if (scratch_.empty()) return 0;
    glUseProgram(ribbon_->handle());
    ribbonShared_.Apply(view, frame);
    Stream(scratch_);
    glDisable(GL_CULL_FACE);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(scratch_.size()));
    // Culling is on after this call whatever it was before; a caller that wants it off must set
    // that again.
    glEnable(GL_CULL_FACE);
    glBindVertexArray(0);
    return 1;
}

int LinePass::DrawDebug(const ViewContext& view, const RenderFrame& frame) {
    if (frame.debugLines.empty()) return 0;
    scratch_.clear();
    for (const DebugLine& line : frame.debugLines) {
        scratch_.push_back({line.from, line.color});
        scratch_.push_back({line.to, line.color});
    }
    glUseProgram(debug_->handle());
    glUniformMatrix4fv(debugViewProjection_, 1, GL_FALSE, glm::value_ptr(view.viewProjection));
    Stream(scratch_);
    // Without the depth test the segments show through whatever was drawn earlier, so this belongs
    // after the scene. Blending lets the colour's alpha fade them.
    glDisable(GL_DEPTH_TEST);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDrawArrays(GL_LINES, 0, static_cast<GLsizei>(scratch_.size()));
    glDisable(GL_BLEND);
    glEnable(GL_DEPTH_TEST);
    glBindVertexArray(0);
    return 1;
}

}  // namespace engine
