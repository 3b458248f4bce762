#include "engine/render/DrawList.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <tuple>

#include <glm/geometric.hpp>
#include <glm/matrix.hpp>

namespace engine {

void DrawList::Clear() {
    opaque.clear();
    occluders.clear();
    transparent.clear();
    lights.local.clear();
    lights.suns.clear();
    culled = 0;
    occluded = 0;
}

glm::vec3 CameraPosition(const glm::mat4& view) {
    // A view matrix maps world to camera, so the translation column of its inverse is the camera's
    // own place in the world.
    return glm::vec3(glm::inverse(view)[3]);
}

namespace {

void GatherLights(std::span<const RenderLight> lights, glm::vec3 eye, std::uint32_t cameraMask,
                  CameraLights& out) {
    for (const RenderLight& light : lights) {
        // Dark and masked-out lights go before the caps are applied, so they never take a slot
        // from a useful one.
        if (light.intensity <= 0.0f || (light.cullingMask & cameraMask) == 0) continue;
        if (light.type == LightType::Directional) {
            if (out.suns.size() < static_cast<std::size_t>(kMaxDirectionalLights)) out.suns.push_back(light);
        } else {
            out.local.push_back(light);
        }
    }
    if (out.local.size() <= static_cast<std::size_t>(kMaxFrameLights)) return;
    // Too many to upload: keep those whose reach comes closest to the camera.
    auto gap = [eye](const RenderLight& l) { return glm::distance(l.position, eye) - l.range; };
    // Only splits the nearest from the rest, which is all the resize needs; the kept lights are in
    // no particular order.
    std::nth_element(out.local.begin(), out.local.begin() + kMaxFrameLights, out.local.end(),
                     [&](const RenderLight& a, const RenderLight& b) { return gap(a) < gap(b); });
    out.local.resize(kMaxFrameLights);
}

// Equal for equal materials, so sorting by it gathers them into runs the GPU can draw at once.
std::uint64_t MaterialKey(const Material& m) {
    std::uint64_t h = 1469598103934665603ull;
    auto mix = [&h](float f) {
        std::uint32_t bits;
        std::memcpy(&bits, &f, sizeof bits);
        h = (h ^ bits) * 1099511628211ull;
    };
    for (int i = 0; i < 4; ++i) mix(m.color[i]);
    for (int i = 0; i < 3; ++i) mix(m.emissive[i]);
    mix(m.tiling.x);
    mix(m.tiling.y);
    mix(m.specular);
    mix(m.shininess);
    mix(m.worldMapping ? 1.0f : 0.0f);
    mix(m.unlit ? 1.0f : 0.0f);
    return h;
}

// The lit shader is built for even light counts only: with no shader cache each build costs a
// software rasteriser a few hundred milliseconds of compiling, more than a dark light costs to shade.
void PadToEvenLights(VisibleItem& visible) {
    if (visible.lightCount % 2 == 0) return;
    visible.lights[static_cast<std::size_t>(visible.lightCount++)] = kDarkLight;
}

// The radius on screen as a fraction of half its height; anything around the camera counts as huge.
float ScreenSize(const BoundingSphere& bounds, float depth, const glm::mat4& projection) {
    if (depth <= bounds.radius) return 1e6f;
    return bounds.radius * std::abs(projection[1][1]) / depth;
}

// Leaves out what lies wholly behind the large boxes in view (walls, floors, furniture): from inside
// a house most of the other rooms are in the frustum, and each hidden thing would still cost the
// rasteriser its triangles and its depth tests.
void LeaveOutHidden(const RenderFrame& frame, const CameraView& camera, const MeshShapes& meshes,
                    DrawList& out) {
    out.occlusion.Reset(camera.projection * camera.view, CameraPosition(camera.view));
    for (const VisibleItem& v : out.occluders) {
        const DrawItem& item = frame.items[static_cast<std::size_t>(v.item)];
        if (item.mesh == meshes.box) out.occlusion.AddBox(item.world);
    }
    auto hidden = [&](const VisibleItem& v) {
        const DrawItem& item = frame.items[static_cast<std::size_t>(v.item)];
        return !out.occlusion.MayShow(TransformSphere(meshes.bounds[item.mesh.value - 1], item.world));
    };
    const std::size_t before = out.opaque.size() + out.transparent.size();
    std::erase_if(out.opaque, hidden);
    std::erase_if(out.transparent, hidden);
    std::erase_if(out.occluders, hidden);
    out.occluded = static_cast<int>(before - out.opaque.size() - out.transparent.size());
    out.culled += out.occluded;
}

}  // namespace

void BuildDrawList(const RenderFrame& frame, const CameraView& camera, const MeshShapes& meshes,
                   const QualitySettings& quality, DrawList& out) {
    out.Clear();
    const glm::vec3 eye = CameraPosition(camera.view);
    GatherLights(frame.lights, eye, camera.cullingMask, out.lights);
    const Frustum frustum(camera.projection * camera.view);
    const int maxLights = std::min(quality.maxLightsPerObject, kMaxLightsPerObject);
    for (int i = 0; i < static_cast<int>(frame.items.size()); ++i) {
        const DrawItem& item = frame.items[static_cast<std::size_t>(i)];
        if (!item.mesh || item.mesh.value > meshes.bounds.size()) continue;
        const BoundingSphere bounds = TransformSphere(meshes.bounds[item.mesh.value - 1], item.world);
        const float depth = glm::distance(bounds.centre, eye);
        if (!LayerInMask(camera.cullingMask, item.layer) || depth - bounds.radius > quality.drawDistance ||
            !frustum.Intersects(bounds)) {
            ++out.culled;
            continue;
        }
        const float size = ScreenSize(bounds, depth, camera.projection);
        VisibleItem visible{i, item.mesh, depth, 0, {}};
        if (size < kCoarseSize && item.mesh.value <= meshes.coarse.size()) {
            if (const MeshId coarse = meshes.coarse[item.mesh.value - 1]) visible.mesh = coarse;
        }
        if (!item.material.unlit) {
            visible.lightCount =
                SelectLights(out.lights.local, bounds, item.layer, maxLights, visible.lights);
            PadToEvenLights(visible);
        }
        (item.material.transparent ? out.transparent : out.opaque).push_back(visible);
        if (!item.material.transparent && size > kOccluderSize) out.occluders.push_back(visible);
    }
    if (meshes.box) LeaveOutHidden(frame, camera, meshes, out);
    // Opaque things: grouped by texture, mesh, material and light count, near to far within a
    // group, so each group is one draw and hidden pixels are mostly rejected before shading.
    // Ties go by the item's place in the frame: surfaces at one depth then always land in the same
    // order, whatever else is in the list, so leaving hidden things out changes no pixel.
    auto key = [&frame](const VisibleItem& v) {
        const DrawItem& item = frame.items[static_cast<std::size_t>(v.item)];
        return std::make_tuple(item.material.texture.value, v.mesh.value, MaterialKey(item.material),
                               v.lightCount, v.depth, v.item);
    };
    std::sort(out.opaque.begin(), out.opaque.end(),
              [&key](const VisibleItem& a, const VisibleItem& b) { return key(a) < key(b); });
    std::sort(out.occluders.begin(), out.occluders.end(), [](const VisibleItem& a, const VisibleItem& b) {
        return std::tie(a.mesh.value, a.depth, a.item) < std::tie(b.mesh.value, b.depth, b.item);
    });
    std::sort(out.transparent.begin(), out.transparent.end(), [](const VisibleItem& a, const VisibleItem& b) {
        return std::tie(b.depth, a.item) < std::tie(a.depth, b.item);
    });
}

}  // namespace engine
