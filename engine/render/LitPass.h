#pragma once
// Draws meshes with per-pixel lighting, fog and the finishing grade: the bulk of every frame.
// Runs of things with the same mesh and material go to the GPU as one instanced draw.
#include <bitset>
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
    // lit by the lights the list chose for it. Returns the draw calls made.
    int Draw(const ViewContext& view, const RenderFrame& frame, const DrawList& list,
             std::span<const VisibleItem> items, const MeshLibrary& meshes, TextureLibrary& textures);
    // Writes only the depth of `items` (colour writes are the caller's to switch off), so the
    // lit pass that follows shades each pixel once, not once per surface behind it.
    int DrawDepth(const ViewContext& view, const RenderFrame& frame, std::span<const VisibleItem> items,
                  const MeshLibrary& meshes);
    // Draws nothing with each shader build this camera may come to need, opaque and blended, for
    // every light count up to `maxLights`, so that none is compiled in the middle of play:
    // software rasterisers compile a shader for each new combination at its first draw, tens of
    // milliseconds each. Those drawn once already are skipped, so it costs nothing after.
    void Warm(const ViewContext& view, const RenderFrame& frame, const DrawList& list, int maxLights,
              const GpuMesh& mesh);

private:
    struct Instance {
        glm::vec4 model[4];
        glm::vec3 normal[3];
        int lights[kMaxLightsPerObject];
    };
    // One build of the shader for each combination of light count, sun count, fog and unlit.
    struct Variant {
        std::unique_ptr<ShaderProgram> program;
        SharedUniforms shared;
        int texture, color, tiling, worldMapping, emissive, specular, ambient;
        int lightPosRange, lightColor, lightDir, sunDir, sunColor;
        int preparedFor = -1;  // the Draw call whose camera and lights the program holds
    };

    static std::unique_ptr<Variant> Build(const LitOptions& options);
    static std::size_t Key(const LitOptions& options);
    Variant* VariantFor(const LitOptions& options);
    void Prepare(Variant& v, const ViewContext& view, const RenderFrame& frame, const CameraLights& lights);
    static void UploadLights(const Variant& v, const CameraLights& lights);
    static void UploadMaterial(const Variant& v, const Material& material, TextureLibrary& textures);
    void PointInstancesAt(std::size_t first, unsigned buffer) const;
    void DrawNothingWith(Variant& v, const ViewContext& view, const RenderFrame& frame, const DrawList& list,
                         const GpuMesh& mesh);
    void UploadInstances(const RenderFrame& frame, std::span<const VisibleItem> items);

    static constexpr std::size_t kVariants = 4 * (kMaxLightsPerObject + 1) * (kMaxDirectionalLights + 1) * 4;
    std::unique_ptr<Variant> variants_[kVariants];  // by Key, built on first use
    int drawCount_ = 0;                             // Draw calls so far, to tell them apart
    std::unique_ptr<ShaderProgram> depth_;
    SharedUniforms depthShared_;
    unsigned instanceBuffer_ = 0;
    unsigned nothingBuffer_ = 0;            // one instance folded to a point: a draw that covers no pixel
    std::bitset<kVariants * 2> drawnOnce_;  // by Key, then opaque or blended
    std::vector<Instance> instances_;  // this pass's items, in drawing order
};

}  // namespace engine
