/*
 * Cuts a line into separate straight segments for the renderer, one between each two neighbouring
 * points. RenderSystem passes the same output list to the lines enabled in the scene, so Fill must
 * append and never clear it.
 */
#include "engine/render/scene/LineRenderer.h"

#include <glm/common.hpp>

#include "engine/render/scene/Colors.h"
#include "engine/render/scene/RenderSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace engine {

void LineRenderer::Fill(std::vector<LineDraw>& out) const {
    // This also keeps size() - 1 below from wrapping round on an empty list.
    if (positions.size() < 2) return;
    const glm::vec4 linear = LinearFromDisplay(color);
    const auto segments = static_cast<float>(positions.size() - 1);
    for (std::size_t i = 0; i + 1 < positions.size(); ++i) {
        glm::vec3 a = positions[i], b = positions[i + 1];
        if (!useWorldSpace) {
            a = transform().TransformPoint(a);
            b = transform().TransformPoint(b);
        }
        // Three points make two segments, with middles at 0.25 and 0.75. Segments count equally,
        // however long they are, so the width changes per point and not per metre.
        const float middle = (static_cast<float>(i) + 0.5f) / segments;
        out.push_back({a, b, glm::mix(startWidth, endWidth, middle), linear, gameObject().layer()});
    }
}

void LineRenderer::OnEnable() {
    scene().system<RenderSystem>().Add(*this);
}
void LineRenderer::OnDisable() {
    scene().system<RenderSystem>().Remove(*this);
}

}  // namespace engine
