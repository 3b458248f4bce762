/*
 * Turns a camera into the values a pass draws with and hands them, with the frame's fog and
 * finishing settings, to a shader program. Locate must run on a linked program before Apply sends
 * anything useful: until then the locations are -1, which OpenGL silently ignores.
 */
#include "engine/render/ViewContext.h"

#include <epoxy/gl.h>
#include <glm/common.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <glm/matrix.hpp>

#include "engine/render/ShaderProgram.h"

namespace engine {

ViewContext ViewContext::From(const CameraView& camera, glm::vec2 targetSize) {
    // The inverse view matrix maps camera space to the world, so its columns hold the camera's
    // axes and, last, its position.
    const glm::mat4 inverse = glm::inverse(camera.view);
    ViewContext view;
    view.viewProjection = camera.projection * camera.view;
    view.position = glm::vec3(inverse[3]);
    view.right = glm::vec3(inverse[0]);
    view.up = glm::vec3(inverse[1]);
    view.cullingMask = camera.cullingMask;
    view.targetSize = targetSize;
    return view;
}

// Brightness 2 gives -0.5 and 0.5 gives 1; the clamp also keeps zero out of the division.
float BrightnessBias(const PostEffects& post) {
    return 1.0f / glm::clamp(post.brightness, 0.5f, 2.0f) - 1.0f;
}

void SharedUniforms::Locate(ShaderProgram& program) {
    viewProjection = program.Uniform("uViewProjection");
    cameraPos = program.Uniform("uCameraPos");
    fogMode = program.Uniform("uFogMode");
    fogColor = program.Uniform("uFogColor");
    fogParams = program.Uniform("uFogParams");
    grade = program.Uniform("uGrade");
    target = program.Uniform("uTarget");
    brightness = program.Uniform("uBrightnessBias");
}

void SharedUniforms::Apply(const ViewContext& view, const RenderFrame& frame) const {
    glUniformMatrix4fv(viewProjection, 1, GL_FALSE, glm::value_ptr(view.viewProjection));
    glUniform3fv(cameraPos, 1, glm::value_ptr(view.position));
    glUniform1i(fogMode, static_cast<int>(frame.fog.mode));
    glUniform3fv(fogColor, 1, glm::value_ptr(frame.fog.color));
    // Sends the reciprocal of the fog's depth, 0.02 for 10 to 60; the floor covers an end at or
    // before the start.
    glUniform3f(fogParams, frame.fog.start, 1.0f / glm::max(frame.fog.end - frame.fog.start, 1e-3f),
                frame.fog.density);
    const PostEffects& p = frame.post;
    glUniform4f(grade, p.exposure, glm::clamp(p.saturation, 0.0f, 2.0f), glm::clamp(p.vignette, 0.0f, 1.0f),
                glm::clamp(p.grain, 0.0f, 0.2f));
    glUniform3f(target, 1.0f / view.targetSize.x, 1.0f / view.targetSize.y, frame.time);
    glUniform1f(brightness, BrightnessBias(p));
}

}  // namespace engine
