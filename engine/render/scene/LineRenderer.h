#pragma once
// A line through two or more points, drawn as a flat ribbon turned to the camera (tripwires).
// Points are world positions, or local to the object when useWorldSpace is off.
#include <vector>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/render/RenderFrame.h"
#include "engine/scene/Component.h"

namespace engine {

class LineRenderer : public Component {
public:
    std::vector<glm::vec3> positions;
    float startWidth = 0.02f;                    // metres at the first point
    float endWidth = 0.02f;                      // metres at the last point
    glm::vec4 color{0.75f, 0.72f, 0.65f, 1.0f};  // as it looks
    bool useWorldSpace = true;

    void SetPositions(std::vector<glm::vec3> points) { positions = std::move(points); }
    // Appends the ribbon's segments, each as wide as the line is at its middle.
    void Fill(std::vector<LineDraw>& out) const;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
