#pragma once
// Draws meshes with per-pixel lighting, fog and the finishing grade: the bulk of every frame.
// Runs of things with the same mesh and material go to the GPU as one instanced draw.
#include <memory>
#include <vector>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/render/DrawList.h"
#include "engine/render/MeshLibrary.h"
#include "engine/render/ShaderProgram.h"
#include "engine/render/TextureLibrary.h"
#include "engine/render/ViewContext.h"

namespace engine {

class LitPass {
public:
    // None when the shader does not build (logged).
    static std::unique_ptr<LitPass> Create();
    ~LitPass();

    // Draws `items` in their order (opaque or transparent, as the caller has set blending), each
    // lit by at most `lightsPerObject` of the list's lights. Returns the draw calls made.
    int Draw(const ViewContext& view, const RenderFrame& frame, const DrawList& list,
             std::span<const VisibleItem> items, int lightsPerObject, const MeshLibrary& meshes,
             const TextureLibrary& textures);

private:
    struct Instance {
        glm::vec4 model[4];
        glm::vec3 normal[3];
        int lights[kMaxLightsPerObject];
        int lightCount;
    };
    // One build of the shader per light budget: fixed loops are what software rasterisers run fast.
    struct Variant {
        std::unique_ptr<ShaderProgram> program;
        SharedUniforms shared;
        int texture, color, tiling, worldMapping, emissive, specular, unlit, ambient;
        int lightPosRange, lightColor, lightDir, sunDir, sunColor, sunCount;
    };

    static std::unique_ptr<Variant> Build(int lightsPerObject);
    Variant* VariantFor(int lightsPerObject);
    static void UploadLights(const Variant& v, const CameraLights& lights);
    static void UploadMaterial(const Variant& v, const Material& material, const TextureLibrary& textures);
    void PointInstancesAt(std::size_t first) const;

    std::unique_ptr<Variant> variants_[kMaxLightsPerObject + 1];  // by light budget, built on first use
    unsigned instanceBuffer_ = 0;
    std::vector<Instance> instances_;  // this pass's items, in drawing order
};

}  // namespace engine
