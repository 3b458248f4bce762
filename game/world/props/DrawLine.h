#pragma once
// A tripwire drawn between two world points.
#include <glm/vec3.hpp>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
class LineRenderer;
}

namespace game {

class DrawLine : public engine::Behaviour {
public:
    glm::vec3 startPoint{0.0f};
    glm::vec3 endPoint{0.0f};
    engine::Ref<engine::LineRenderer> lineRenderer;
    float lineWidth = 0.02f;  // units, at both ends

protected:
    void Start() override;
};

void RegisterDrawLine();

}  // namespace game
