#pragma once
// What one camera draws this frame, worked out on the CPU: the items that pass the layer mask,
// the draw distance and the view frustum, each with the lights that reach it, in drawing order.
#include <array>
#include <span>
#include <vector>

#include "engine/render/Culling.h"
#include "engine/render/OcclusionBuffer.h"
#include "engine/render/Quality.h"
#include "engine/render/RenderFrame.h"
#include "engine/render/ShaderSources.h"

namespace engine {

// The index of a light that gives nothing, which pads a list of lights (see BuildDrawList).
inline constexpr int kDarkLight = kMaxFrameLights;

struct VisibleItem {
    int item = 0;        // index into RenderFrame::items
    MeshId mesh;         // the item's mesh, or its plainer stand-in when it is small on screen
    float depth = 0.0f;  // distance from the camera to the item's bounds centre
    int lightCount = 0;  // always even: an odd count is padded with kDarkLight
    std::array<int, kMaxLightsPerObject> lights{};  // indices into CameraLights::local, or kDarkLight
};

struct CameraLights {
    std::vector<RenderLight> local;  // point and spot lights, the nearest kMaxFrameLights to the camera
    std::vector<RenderLight> suns;   // directional, at most kMaxDirectionalLights
};

// How large a thing looks: its bounding sphere's radius on screen as a fraction of half the
// screen's height. Below kCoarseSize a round shape is drawn with its plainer stand-in; above
// kOccluderSize an opaque thing hides enough to lay its depth before shading.
inline constexpr float kCoarseSize = 0.08f;
inline constexpr float kOccluderSize = 0.15f;

struct DrawList {
    std::vector<VisibleItem> opaque;       // grouped by texture, mesh, material, light count; near to far
    std::vector<VisibleItem> occluders;    // the opaque things large on screen, by mesh, near to far
    std::vector<VisibleItem> transparent;  // far to near
    CameraLights lights;
    int culled = 0;             // items left out by mask, distance, frustum or occlusion
    int occluded = 0;           // of those, the ones wholly behind large boxes
    OcclusionBuffer occlusion;  // kept to reuse its memory

    void Clear();
};

// World-space camera position from a view matrix.
glm::vec3 CameraPosition(const glm::mat4& view);

// The meshes the list draws with: `bounds[id - 1]` is the local bounding sphere of mesh id and
// `coarse[id - 1]` its plainer stand-in (none: it has none). `box` is the unit cube, the one shape
// that fills its box whole: large opaque ones hide what lies behind them (none: nothing is hidden).
struct MeshShapes {
    std::span<const BoundingSphere> bounds;
    std::span<const MeshId> coarse;
    MeshId box;
};

// Items with unknown meshes are skipped.
void BuildDrawList(const RenderFrame& frame, const CameraView& camera, const MeshShapes& meshes,
                   const QualitySettings& quality, DrawList& out);

}  // namespace engine
