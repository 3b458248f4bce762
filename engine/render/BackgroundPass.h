#pragma once
// Fills what nothing covered with the camera's background colour, finished like the scene (so the
// sky meets fogged hills and the vignette runs across both). Drawn after opaque things, at the
// far plane, it costs only the uncovered pixels.
#include <memory>

#include "engine/render/ShaderProgram.h"
#include "engine/render/ViewContext.h"

namespace engine {

class BackgroundPass {
public:
    static std::unique_ptr<BackgroundPass> Create();
    ~BackgroundPass();

    // `color` is linear light.
    void Draw(const ViewContext& view, const RenderFrame& frame, glm::vec3 color);

private:
    std::unique_ptr<ShaderProgram> program_;
    SharedUniforms shared_;
    int background_ = -1;
    unsigned emptyArray_ = 0;
};

}  // namespace engine
