/*
 * Builds a shader program once and draws a single triangle with it, without vertex buffers, after
 * loading the view's shared uniforms and the colour.
 */
#include "engine/render/BackgroundPass.h"

#include <epoxy/gl.h>

#include "engine/render/ShaderSources.h"

namespace engine {

std::unique_ptr<BackgroundPass> BackgroundPass::Create() {
    const ShaderSource source = BackgroundShader();
    auto program = ShaderProgram::Build("background", source.vertex, source.fragment);
    if (!program) return nullptr;
    std::unique_ptr<BackgroundPass> pass(new BackgroundPass);
    pass->shared_.Locate(*program);
    pass->background_ = program->Uniform("uBackground");
    pass->program_ = std::move(program);
    // A core profile refuses to draw without a bound vertex array, even one with no attributes.
    glGenVertexArrays(1, &pass->emptyArray_);
    return pass;
}

BackgroundPass::~BackgroundPass() {
    glDeleteVertexArrays(1, &emptyArray_);
}

void BackgroundPass::Draw(const ViewContext& view, const RenderFrame& frame, glm::vec3 color) {
    // Must precede the uniform calls, which write to the program in use.
    glUseProgram(program_->handle());
    shared_.Apply(view, frame);
    glUniform3f(background_, color.r, color.g, color.b);
    // Keeps the background out of the depth buffer; writing is switched back on below for later
    // passes.
    glDepthMask(GL_FALSE);
    glBindVertexArray(emptyArray_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindVertexArray(0);
    glDepthMask(GL_TRUE);
}

}  // namespace engine
