#pragma once
// Draws particle batches as textured sprites, one instanced draw per batch, after opaque things.
#include <memory>
#include <vector>

#include "engine/render/ShaderProgram.h"
#include "engine/render/ShaderSources.h"
#include "engine/render/TextureLibrary.h"
#include "engine/render/ViewContext.h"

namespace engine {

class ParticlePass {
public:
    static std::unique_ptr<ParticlePass> Create(TextureLibrary& textures);
    ~ParticlePass();

    // Blending and depth writes are set here and restored to "opaque" after. Returns draw calls made.
    int Draw(const ViewContext& view, const RenderFrame& frame, TextureLibrary& textures,
             int& particlesDrawn);

private:
    struct Instance {
        glm::vec4 positionSize;
        glm::vec4 color;
        float rotation;
    };

    std::unique_ptr<ShaderProgram> program_;
    SharedUniforms shared_;
    int right_ = -1, up_ = -1, sprite_ = -1, additive_ = -1;
    unsigned vertexArray_ = 0, cornerBuffer_ = 0, instanceBuffer_ = 0;
    TextureId softDot_;              // sprite for batches without one
    std::vector<Instance> scratch_;  // one batch, sorted far to near
    std::vector<int> order_;         // batches, far to near
};

}  // namespace engine
