/*
 * Turns a camera's fields into the matrices and clear settings the renderer draws with, and
 * projects world points to pixels through the same matrices. View works everything out afresh from
 * the object's transform, so a changed field counts from the next call. While enabled, the camera
 * is listed with the scene's RenderSystem, which calls View as it gathers a frame.
 */
#include "engine/render/scene/Camera.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/render/scene/Colors.h"
#include "engine/render/scene/RenderSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace engine {

CameraView Camera::View(glm::ivec2 screen) const {
    CameraView view;
    // The world is left-handed with +Z forward, like the view space of a left-handed projection.
    const glm::mat4 placement =
        glm::translate(glm::mat4(1.0f), transform().position()) * glm::mat4_cast(transform().rotation());
    // The placement takes camera space to the world, and the view matrix goes the other way. The
    // object's scale is left out of it, so a scaled object does not distort the picture.
    view.view = glm::inverse(placement);
    // At least one pixel each way, so an empty viewport or screen cannot put a zero into the
    // aspect ratio.
    const float width = std::max(1.0f, viewport.z * static_cast<float>(screen.x));
    const float height = std::max(1.0f, viewport.w * static_cast<float>(screen.y));
    view.projection =
        glm::perspectiveLH_NO(glm::radians(std::clamp(fieldOfView, 1.0f, 179.0f)), width / height,
                              std::max(nearClip, 1e-3f), std::max(farClip, nearClip + 1e-2f));
    view.cullingMask = cullingMask;
    view.viewport = viewport;
    // Any other string, "SolidColor" included, clears both colour and depth.
    view.clear = clearFlags == "Depth"     ? ClearMode::DepthOnly
                 : clearFlags == "Nothing" ? ClearMode::Nothing
                                           : ClearMode::ColorAndDepth;
    view.clearColor = LinearFromDisplay(glm::vec3(backgroundColor));
    return view;
}

glm::vec3 Camera::WorldToScreenPoint(glm::vec3 world, glm::ivec2 screen) const {
    const CameraView v = View(screen);
    const glm::vec4 viewSpace = v.view * glm::vec4(world, 1.0f);
    const glm::vec4 clip = v.projection * viewSpace;
    const glm::vec2 ndc = glm::vec2(clip) / (clip.w != 0.0f ? clip.w : 1e-6f);
    // From -1..1 to 0..1, then into the viewport's part of the screen: with viewport (0.5, 0, 0.5,
    // 1) on 800 x 600 pixels, the centre of the view gives (0.75, 0.5), which is pixel (600, 300).
    const glm::vec2 unit = (ndc * 0.5f + 0.5f) * glm::vec2(viewport.z, viewport.w) + glm::vec2(viewport);
    // z is negative behind the camera, where dividing by w mirrors x and y, so look at z before
    // using the pixels.
    return {unit * glm::vec2(screen), viewSpace.z};
}

void Camera::OnEnable() {
    scene().system<RenderSystem>().Add(*this);
}
void Camera::OnDisable() {
    scene().system<RenderSystem>().Remove(*this);
}

}  // namespace engine
