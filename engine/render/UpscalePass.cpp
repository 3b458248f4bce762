/*
 * Builds one shader program per FXAA setting up front, and each Draw picks one of the two by its
 * flag. Create returns null when either fails to build, so a pass that callers hold has both.
 * Creating, drawing and destroying all call GL, so the context must be current for each.
 */
#include "engine/render/UpscalePass.h"

#include <epoxy/gl.h>

#include "engine/render/ShaderSources.h"

namespace engine {

std::unique_ptr<UpscalePass> UpscalePass::Create() {
    std::unique_ptr<UpscalePass> pass(new UpscalePass);
    for (bool fxaa : {false, true}) {
        const ShaderSource source = UpscaleShader(fxaa);
        Program& p = fxaa ? pass->fxaa_ : pass->plain_;
        p.program = ShaderProgram::Build(fxaa ? "upscale fxaa" : "upscale", source.vertex, source.fragment);
        // Returning here destroys the half-built pass while emptyArray_ is still 0, a name
        // glDeleteVertexArrays ignores.
        if (!p.program) return nullptr;
        p.scene = p.program->Uniform("uScene");
        p.texel = p.program->Uniform("uTexel");
    }
    glGenVertexArrays(1, &pass->emptyArray_);
    return pass;
}

UpscalePass::~UpscalePass() {
    glDeleteVertexArrays(1, &emptyArray_);
}

void UpscalePass::Draw(unsigned sceneTexture, glm::ivec2 sceneSize, bool fxaa) {
    const Program& p = fxaa ? fxaa_ : plain_;
    glUseProgram(p.program->handle());
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, sceneTexture);
    glUniform1i(p.scene, 0);
    glUniform2f(p.texel, 1.0f / static_cast<float>(sceneSize.x), 1.0f / static_cast<float>(sceneSize.y));
    // The triangle has to land whatever depth the target holds; the test is left on afterwards,
    // whatever it was before.
    glDisable(GL_DEPTH_TEST);
    glBindVertexArray(emptyArray_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindVertexArray(0);
    glEnable(GL_DEPTH_TEST);
}

}  // namespace engine
