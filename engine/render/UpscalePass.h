#pragma once
// Puts an off-screen scene image on the screen at the screen's size (render scales below 1),
// smoothing edges on the way when FXAA is asked for.
#include <memory>

#include <glm/vec2.hpp>

#include "engine/render/ShaderProgram.h"

namespace engine {

class UpscalePass {
public:
    static std::unique_ptr<UpscalePass> Create();
    ~UpscalePass();

    // Draws into the bound framebuffer over the current viewport.
    void Draw(unsigned sceneTexture, glm::ivec2 sceneSize, bool fxaa);

private:
    struct Program {
        std::unique_ptr<ShaderProgram> program;
        int scene = -1, texel = -1;
    };

    Program plain_, fxaa_;     // separate programs: a branch on a uniform would still pay for FXAA
    unsigned emptyArray_ = 0;  // core profile draws need a vertex array, even with no attributes
};

}  // namespace engine
