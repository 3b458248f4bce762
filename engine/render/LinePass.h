#pragma once
// Ribbons for two-point lines (wires) inside the scene, and one-pixel debug lines over it.
#include <memory>
#include <vector>

#include "engine/render/ShaderProgram.h"
#include "engine/render/ShaderSources.h"
#include "engine/render/ViewContext.h"

namespace engine {

class LinePass {
public:
    static std::unique_ptr<LinePass> Create();
    ~LinePass();

    // Ribbons of the lines on layers the camera draws; returns draw calls made (0 or 1).
    int DrawRibbons(const ViewContext& view, const RenderFrame& frame, int& linesDrawn);
    // Debug segments without depth test; returns draw calls made (0 or 1).
    int DrawDebug(const ViewContext& view, const RenderFrame& frame);

private:
    struct ColorVertex {
        glm::vec3 position;
        glm::vec4 color;
    };

    void Stream(const std::vector<ColorVertex>& vertices) const;

    std::unique_ptr<ShaderProgram> ribbon_;
    std::unique_ptr<ShaderProgram> debug_;
    SharedUniforms ribbonShared_;
    int debugViewProjection_ = -1;
    unsigned vertexArray_ = 0, buffer_ = 0;
    std::vector<ColorVertex> scratch_;
};

}  // namespace engine
