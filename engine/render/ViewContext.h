#pragma once
// The camera a pass draws through, and the uniforms every shaded program shares.
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/render/RenderFrame.h"

namespace engine {

class ShaderProgram;

struct ViewContext {
    glm::mat4 viewProjection{1.0f};
    glm::vec3 position{0.0f};
    glm::vec3 right{1.0f, 0.0f, 0.0f};  // world directions of the screen's axes
    glm::vec3 up{0.0f, 1.0f, 0.0f};
    std::uint32_t cullingMask = ~0u;
    glm::vec2 targetSize{1.0f};  // pixels of the buffer drawn into (vignette and grain)

    static ViewContext From(const CameraView& camera, glm::vec2 targetSize);
};

// The player's brightness as the display exponent less one: 0 when the picture is shown as graded.
float BrightnessBias(const PostEffects& post);

// Locations of the camera, fog and finishing uniforms in one program.
struct SharedUniforms {
    int viewProjection = -1;
    int cameraPos = -1;
    int fogMode = -1;
    int fogColor = -1;
    int fogParams = -1;
    int grade = -1;
    int target = -1;
    int brightness = -1;

    void Locate(ShaderProgram& program);
    // The program must be in use.
    void Apply(const ViewContext& view, const RenderFrame& frame) const;
};

}  // namespace engine
