/*
 * Sets up the object's LineRenderer once at start, with two end points and one width for both
 * ends. Without that component it does nothing, and later changes to the fields do not reach the
 * line.
 */
#include "game/world/props/DrawLine.h"

#include "engine/render/scene/LineRenderer.h"
#include "engine/scene/ClassRegistry.h"
#include "engine/scene/GameObject.h"

namespace game {

void DrawLine::Start() {
    lineRenderer = gameObject().GetComponent<engine::LineRenderer>();
    engine::LineRenderer* line = lineRenderer.get();
    if (!line) return;
    line->SetPositions({startPoint, endPoint});
    line->startWidth = lineWidth;
    line->endWidth = lineWidth;
}

void RegisterDrawLine() {
    engine::ClassRegistry::Global()
        .Add<DrawLine>("DrawLine")
        .Field("startPoint", &DrawLine::startPoint)
        .Field("endPoint", &DrawLine::endPoint)
        .Field("lineWidth", &DrawLine::lineWidth);
}

}  // namespace game
