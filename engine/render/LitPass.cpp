/*
 * Draws lists of visible items with instancing, either shaded or depth only. Each list is uploaded
 * as one instance buffer in list order, then split into runs of neighbours that can share a draw,
 * and each run points the mesh's instance attributes at its own part of the buffer. Shaded runs
 * pick a shader variant by light count, suns, fog and brightness; variants are built on first need
 * and kept. A counter raised by each shaded pass tells a variant when its view and light uniforms
 * are stale. Warm draws variants invisibly ahead of time, so their first-use cost does not fall on
 * a visible draw.
 */
#include "engine/render/LitPass.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include <epoxy/gl.h>
#include <glm/gtc/matrix_inverse.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <glm/trigonometric.hpp>

namespace engine {
namespace {

// Compares exactly, so the slightest difference in a value splits a run. That costs one more draw
// but never gives an item its neighbour's look.
bool SameMaterial(const Material& a, const Material& b) {
    return a.texture == b.texture && a.color == b.color && a.tiling == b.tiling &&
           a.worldMapping == b.worldMapping && a.emissive == b.emissive && a.specular == b.specular &&
           a.shininess == b.shininess && a.unlit == b.unlit;
}

}  // namespace

// Uniform locations are looked up once here and kept with the program, so drawing needs no lookups
// by name. Null when the program does not build.
std::unique_ptr<LitPass::Variant> LitPass::Build(const LitOptions& options) {
    const ShaderSource source = LitShader(options);
    auto program = ShaderProgram::Build("lit", source.vertex, source.fragment);
    if (!program) return nullptr;
    auto v = std::make_unique<Variant>();
    ShaderProgram& p = *program;
    v->shared.Locate(p);
    v->texture = p.Uniform("uTexture");
    v->color = p.Uniform("uColor");
    v->tiling = p.Uniform("uTiling");
    v->worldMapping = p.Uniform("uWorldMapping");
    v->emissive = p.Uniform("uEmissive");
    v->specular = p.Uniform("uSpecular");
    v->ambient = p.Uniform("uAmbient");
    v->lightPosRange = p.Uniform("uLightPosRange");
    v->lightColor = p.Uniform("uLightColor");
    v->lightDir = p.Uniform("uLightDir");
    v->sunDir = p.Uniform("uSunDir");
    v->sunColor = p.Uniform("uSunColor");
    v->program = std::move(program);
    return v;
}

std::unique_ptr<LitPass> LitPass::Create() {
    std::unique_ptr<LitPass> pass(new LitPass);
    // Building the heaviest now tells at once whether the driver takes the shader at all.
    if (!pass->VariantFor(
            {kMaxLightsPerObject, kMaxDirectionalLights, FogMode::ExponentialSquared, false, true})) {
        return nullptr;
    }
    const ShaderSource depth = DepthShader();
    pass->depth_ = ShaderProgram::Build("depth", depth.vertex, depth.fragment);
    if (!pass->depth_) return nullptr;
    pass->depthShared_.Locate(*pass->depth_);
    glGenBuffers(1, &pass->instanceBuffer_);
    glGenBuffers(1, &pass->nothingBuffer_);
    // One instance is enough: DrawNothingWith draws a single copy, and triangles shrunk to a point
    // cover no pixels.
    const Instance nothing{};  // a zero placement puts every corner at one point
    glBindBuffer(GL_ARRAY_BUFFER, pass->nothingBuffer_);
    glBufferData(GL_ARRAY_BUFFER, sizeof nothing, &nothing, GL_STATIC_DRAW);
    return pass;
}

LitPass::~LitPass() {
    glDeleteBuffers(1, &instanceBuffer_);
    glDeleteBuffers(1, &nothingBuffer_);
}

// Packs the options into one number, each with its own range of digits, so different builds never
// share a slot in variants_. No lights, one sun, fog mode 0, lit, with brightness gives ((1 * 4 +
// 0) * 2 + 0) * 2 + 1 = 17. Unlit options drop their lights and suns, so unlit materials share one
// build per fog mode and brightness flag. The clamps keep the index bounded.
std::size_t LitPass::Key(const LitOptions& o) {
    const auto lights = static_cast<std::size_t>(std::clamp(o.unlit ? 0 : o.lights, 0, kMaxLightsPerObject));
    const auto suns = static_cast<std::size_t>(std::clamp(o.unlit ? 0 : o.suns, 0, kMaxDirectionalLights));
    const auto fog = static_cast<std::size_t>(o.fog) & 3u;
    return (((lights * (kMaxDirectionalLights + 1) + suns) * 4 + fog) * 2 + (o.unlit ? 1 : 0)) * 2 +
           (o.brightness ? 1 : 0);
}

// The pass keeps ownership of the variant. A failed build leaves the slot empty, so the result is
// null and the next call tries again.
LitPass::Variant* LitPass::VariantFor(const LitOptions& options) {
    std::unique_ptr<Variant>& slot = variants_[Key(options)];
    if (!slot) slot = Build(options);
    return slot.get();
}

// Makes the variant's program current and, once per pass, fills the uniforms that all its runs
// share. It must come before UploadMaterial, because glUniform calls write to the current program.
void LitPass::Prepare(Variant& v, const ViewContext& view, const RenderFrame& frame,
                      const CameraLights& lights) {
    glUseProgram(v.program->handle());
    // The program is bound even when this returns early, since another variant may have been used
    // in between. Uniform values stay with their program, so a second run in the same pass needs
    // no more.
    if (v.preparedFor == drawCount_) return;
    v.preparedFor = drawCount_;
    v.shared.Apply(view, frame);
    glUniform3fv(v.ambient, 1, glm::value_ptr(frame.ambient));
    // Texture unit 0, the one Draw makes active before materials bind their textures.
    glUniform1i(v.texture, 0);
    UploadLights(v, lights);
}

void LitPass::UploadLights(const Variant& v, const CameraLights& lights) {
    // Real lights fill the slots from 0 and the last slot, kDarkLight, stays dark. The local list
    // must therefore hold no more than kDarkLight lights.
    glm::vec4 posRange[kDarkLight + 1], color[kDarkLight + 1];
    glm::vec3 dir[kDarkLight + 1];
    const auto count = static_cast<int>(lights.local.size());
    for (int i = 0; i < count; ++i) {
        const RenderLight& l = lights.local[static_cast<std::size_t>(i)];
        posRange[i] = glm::vec4(l.position, std::max(l.range, 1e-3f));
        // The cosine of half the full cone angle: 60 degrees gives cos(30) = 0.866. No cosine is
        // as low as -2, so a point light passes any cone test against it.
        const float cone = l.type == LightType::Spot ? std::cos(glm::radians(0.5f * l.spotAngle)) : -2.0f;
        color[i] = glm::vec4(l.color * l.intensity, cone);
        // Any unit vector will do for a point light: its cone lets every direction through.
        const float length = glm::length(l.direction);
        dir[i] = length > 1e-6f ? l.direction / length : glm::vec3(0.0f, -1.0f, 0.0f);
    }
    // Unused slots and the dark light that pads light lists: black, reaching a millimetre.
    for (int i = count; i <= kDarkLight; ++i) {
        posRange[i] = glm::vec4(0.0f, 0.0f, 0.0f, 1e-3f);
        color[i] = glm::vec4(0.0f, 0.0f, 0.0f, -2.0f);
        dir[i] = glm::vec3(0.0f, -1.0f, 0.0f);
    }
    glUniform4fv(v.lightPosRange, kDarkLight + 1, glm::value_ptr(posRange[0]));
    glUniform4fv(v.lightColor, kDarkLight + 1, glm::value_ptr(color[0]));
    glUniform3fv(v.lightDir, kDarkLight + 1, glm::value_ptr(dir[0]));
    glm::vec3 sunDir[kMaxDirectionalLights], sunColor[kMaxDirectionalLights];
    const auto suns = static_cast<int>(lights.suns.size());
    for (int i = 0; i < suns; ++i) {
        const RenderLight& l = lights.suns[static_cast<std::size_t>(i)];
        // Negated, so the shader receives the direction towards the sun rather than the one its
        // light travels in.
        sunDir[i] = -glm::normalize(l.direction);
        sunColor[i] = l.color * l.intensity;
    }
    if (suns > 0) {
        glUniform3fv(v.sunDir, suns, glm::value_ptr(sunDir[0]));
        glUniform3fv(v.sunColor, suns, glm::value_ptr(sunColor[0]));
    }
}

// Sets what changes from run to run. The texture goes to whichever unit is active, so the caller
// selects unit 0 first.
void LitPass::UploadMaterial(const Variant& v, const Material& m, TextureLibrary& textures) {
    glBindTexture(GL_TEXTURE_2D, textures.Handle(m.texture));
    glUniform4fv(v.color, 1, glm::value_ptr(m.color));
    glUniform2fv(v.tiling, 1, glm::value_ptr(m.tiling));
    glUniform1i(v.worldMapping, m.worldMapping ? 1 : 0);
    glUniform3fv(v.emissive, 1, glm::value_ptr(m.emissive));
    glUniform2f(v.specular, std::clamp(m.specular, 0.0f, 1.0f), std::max(m.shininess, 1.0f));
}

// Makes instance 0 of the next draw read element `first` of the buffer, as OpenGL 3.3 has no
// base-instance draw call. The mesh's vertex array must already be bound, because the pointers are
// recorded in it. Attributes 3 to 6 take the model matrix's columns, 7 to 9 the normal matrix's
// and 10 and 11 the light indices.
void LitPass::PointInstancesAt(std::size_t first, unsigned buffer) const {
    const auto stride = static_cast<GLsizei>(sizeof(Instance));
    const auto at = [first](std::size_t offset) {
        return reinterpret_cast<void*>(first * sizeof(Instance) + offset);
    };
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    for (GLuint i = 0; i < 4; ++i) {
        glVertexAttribPointer(3 + i, 4, GL_FLOAT, GL_FALSE, stride,
                              at(offsetof(Instance, model) + i * sizeof(glm::vec4)));
    }
    for (GLuint i = 0; i < 3; ++i) {
        glVertexAttribPointer(7 + i, 3, GL_FLOAT, GL_FALSE, stride,
                              at(offsetof(Instance, normal) + i * sizeof(glm::vec3)));
    }
    // The integer form keeps the indices as ints; glVertexAttribPointer would turn them into
    // floats. An attribute holds at most four values, so eight indices need two.
    glVertexAttribIPointer(10, 4, GL_INT, stride, at(offsetof(Instance, lights)));
    glVertexAttribIPointer(11, 4, GL_INT, stride, at(offsetof(Instance, lights) + 4 * sizeof(int)));
    for (GLuint a = 3; a <= 11; ++a) {
        glEnableVertexAttribArray(a);
        // A divisor of 1 moves on once per instance instead of once per vertex.
        glVertexAttribDivisor(a, 1);
    }
}

void LitPass::UploadInstances(const RenderFrame& frame, std::span<const VisibleItem> items) {
    // Every item's placement and lights, in one upload.
    instances_.resize(items.size());
    for (std::size_t i = 0; i < items.size(); ++i) {
        const VisibleItem& visible = items[i];
        const glm::mat4& world = frame.items[static_cast<std::size_t>(visible.item)].world;
        // The inverse transpose keeps normals at right angles to surfaces under uneven scale.
        // Stretching x by 2 turns the slope (1, -1, 0) into (2, -1, 0) and the normal (1, 1, 0)
        // into (0.5, 1, 0), whose dot product is still 0.
        const glm::mat3 normal = glm::inverseTranspose(glm::mat3(world));
        Instance& out = instances_[i];
        for (int c = 0; c < 4; ++c) out.model[c] = world[c];
        for (int c = 0; c < 3; ++c) out.normal[c] = normal[c];
        std::copy(visible.lights.begin(), visible.lights.end(), out.lights);
    }
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
    // Replaces the buffer's whole storage, so draws already queued keep the old contents.
    // Instances keep the order of `items`, which lets a run's first index serve for both.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instances_.size() * sizeof(Instance)),
                 instances_.data(), GL_STREAM_DRAW);
}

void LitPass::DrawNothingWith(Variant& v, const ViewContext& view, const RenderFrame& frame,
                              const DrawList& list, const GpuMesh& mesh) {
    Prepare(v, view, frame, list.lights);
    glBindVertexArray(mesh.vertexArray);
    PointInstancesAt(0, nothingBuffer_);
    glDrawElementsInstanced(GL_TRIANGLES, mesh.indexCount, GL_UNSIGNED_INT, nullptr, 1);
}

// Covers the variants this frame's suns, fog and brightness can call for, up to maxLights, each
// once without and once with blending. A driver may finish preparing a program only when it first
// draws with a given state, so building alone is not enough.
void LitPass::Warm(const ViewContext& view, const RenderFrame& frame, const DrawList& list, int maxLights,
                   const GpuMesh& mesh) {
    const int suns = static_cast<int>(list.lights.suns.size());
    const bool brightness = BrightnessBias(frame.post) != 0.0f;
    const int most = std::min(maxLights + maxLights % 2, kMaxLightsPerObject);  // counts are padded to even
    // Makes Prepare upload the view and lights again for each variant used below.
    ++drawCount_;
    for (const bool blended : {false, true}) {
        bool stateSet = false;
        // With most = 4 this runs through -2, 0, 2 and 4: the unlit build, then three lit ones.
        for (int lights = -2; lights <= most; lights += 2) {
            const bool unlit = lights < 0;  // one unlit build besides the lit ones
            const LitOptions options{std::max(lights, 0), suns, frame.fog.mode, unlit, brightness};
            const std::size_t slot = Key(options) * 2 + (blended ? 1 : 0);
            // Draw marks the same slots, so combinations already seen on screen are skipped and
            // repeated calls soon have nothing left to draw.
            if (drawnOnce_.test(slot)) continue;
            Variant* v = VariantFor(options);
            if (!v) continue;
            // Blending is switched on only once something needs drawing, and stateSet makes sure
            // it is undone afterwards.
            if (blended && !stateSet) {
                glEnable(GL_BLEND);
                glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
                glDepthMask(GL_FALSE);
                stateSet = true;
            }
            DrawNothingWith(*v, view, frame, list, mesh);
            drawnOnce_.set(slot);
        }
        if (stateSet) {
            glDepthMask(GL_TRUE);
            glDisable(GL_BLEND);
        }
    }
    glBindVertexArray(0);
}

// Lays depth only and returns the number of draw calls. Only neighbours are merged, so the list
// should be ordered by mesh: meshes A, A, B, A take three draws, A, A, A, B two. Each mesh must
// exist in the library, as its entry is used unchecked.
int LitPass::DrawDepth(const ViewContext& view, const RenderFrame& frame, std::span<const VisibleItem> items,
                       const MeshLibrary& meshes) {
    if (items.empty()) return 0;
    UploadInstances(frame, items);
    glUseProgram(depth_->handle());
    depthShared_.Apply(view, frame);
    int draws = 0;
    // Runs of one mesh become one draw: materials do not matter to depth.
    for (std::size_t first = 0; first < items.size();) {
        const MeshId mesh = items[first].mesh;
        std::size_t end = first + 1;
        while (end < items.size() && items[end].mesh == mesh) ++end;
        const GpuMesh* gpu = meshes.Get(mesh);
        glBindVertexArray(gpu->vertexArray);
        PointInstancesAt(first, instanceBuffer_);
        glDrawElementsInstanced(GL_TRIANGLES, gpu->indexCount, GL_UNSIGNED_INT, nullptr,
                                static_cast<GLsizei>(end - first));
        ++draws;
        first = end;
    }
    glBindVertexArray(0);
    return draws;
}

// Draws the items shaded and returns the number of draw calls. Runs are made of neighbours only,
// so the list's order is kept, which far-to-near transparent items depend on. Blending and depth
// state are left to the caller.
int LitPass::Draw(const ViewContext& view, const RenderFrame& frame, const DrawList& list,
                  std::span<const VisibleItem> items, const MeshLibrary& meshes,
                  TextureLibrary& textures) {
    if (items.empty()) return 0;
    // A new number makes each variant's first run in this call upload the view and lights again,
    // as they may belong to another camera.
    ++drawCount_;
    UploadInstances(frame, items);
    glActiveTexture(GL_TEXTURE0);

    // Runs of one mesh, one material and one light count become one draw.
    const int suns = static_cast<int>(list.lights.suns.size());
    const bool brightness = BrightnessBias(frame.post) != 0.0f;
    int draws = 0;
    for (std::size_t first = 0; first < items.size();) {
        const DrawItem& head = frame.items[static_cast<std::size_t>(items[first].item)];
        const int lightCount = items[first].lightCount;
        std::size_t end = first + 1;
        while (end < items.size()) {
            const DrawItem& next = frame.items[static_cast<std::size_t>(items[end].item)];
            // The light count is part of the shader variant, so items that differ in it cannot
            // share a draw even with the same mesh and material.
            if (!(items[end].mesh == items[first].mesh) || !SameMaterial(next.material, head.material) ||
                items[end].lightCount != lightCount) {
                break;
            }
            ++end;
        }
        const LitOptions options{lightCount, suns, frame.fog.mode, head.material.unlit, brightness};
        Variant* v = VariantFor(options);
        // When the variant cannot be built, its run is left out and not counted, and the rest of
        // the list is still drawn.
        if (v) {
            // Uses the slot numbering of Warm, where the lowest bit tells blended from opaque.
            drawnOnce_.set(Key(options) * 2 + (head.material.transparent ? 1 : 0));
            Prepare(*v, view, frame, list.lights);
            const GpuMesh* mesh = meshes.Get(items[first].mesh);
            UploadMaterial(*v, head.material, textures);
            glBindVertexArray(mesh->vertexArray);
            PointInstancesAt(first, instanceBuffer_);
            glDrawElementsInstanced(GL_TRIANGLES, mesh->indexCount, GL_UNSIGNED_INT, nullptr,
                                    static_cast<GLsizei>(end - first));
            ++draws;
        }
        first = end;
    }
    // Unbound so that later vertex setup elsewhere cannot alter the last mesh's vertex array.
    glBindVertexArray(0);
    return draws;
}

}  // namespace engine
