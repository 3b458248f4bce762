/*
 * Turns the particle batches of a RenderFrame into instanced quads blended over a scene already
 * drawn. Create builds the shader, a fallback sprite and a vertex array that pairs four shared
 * corners with per-particle data; Draw then runs once per camera. It picks the visible batches,
 * sorts them far to near, and for each one refills the same instance buffer and issues one draw.
 * The scratch lists are members so their memory carries over between calls.
 */
#include "engine/render/ParticlePass.h"

#include <algorithm>
#include <cstddef>

#include <epoxy/gl.h>
#include <glm/geometric.hpp>
#include <glm/gtc/type_ptr.hpp>

namespace engine {
namespace {

Image SoftDot() {
    constexpr int kSize = 32;
    Image image(kSize, kSize);
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            // Distance of the pixel's centre from the image's, scaled so 1 is the middle of an
            // edge. Pixel (16,16) gives about 0.04 and, squared below, alpha 0.91; corner pixel
            // (0,0) gives 1.37, which the clamp turns into alpha 0.
            const float d = glm::length(glm::vec2(x + 0.5f, y + 0.5f) / float(kSize) - 0.5f) * 2.0f;
            const float a = std::clamp(1.0f - d, 0.0f, 1.0f);
            image.Set(x, y, glm::vec4(1.0f, 1.0f, 1.0f, a * a));
        }
    }
    return image;
}

// Mean particle position, used as the batch's sort key. The divisor is at least 1, so an empty
// batch yields the origin instead of dividing by zero.
glm::vec3 BatchCentre(const ParticleBatch& batch) {
    glm::vec3 sum(0.0f);
    for (const Particle& p : batch.particles) sum += p.position;
    return sum / static_cast<float>(std::max<std::size_t>(1, batch.particles.size()));
}

}  // namespace

std::unique_ptr<ParticlePass> ParticlePass::Create(TextureLibrary& textures) {
    const ShaderSource source = ParticleShader();
    auto program = ShaderProgram::Build("particles", source.vertex, source.fragment);
    // A null result makes Renderer::Create fail as well.
    if (!program) return nullptr;
    std::unique_ptr<ParticlePass> pass(new ParticlePass);
    pass->shared_.Locate(*program);
    pass->right_ = program->Uniform("uRight");
    pass->up_ = program->Uniform("uUp");
    pass->sprite_ = program->Uniform("uSprite");
    pass->additive_ = program->Uniform("uAdditive");
    pass->program_ = std::move(program);
    pass->softDot_ = textures.Add("__soft_dot", SoftDot(), false);

    // Corners in triangle strip order, one unit wide and centred on the origin, so four vertices
    // make both triangles.
    const float corners[] = {-0.5f, -0.5f, 0.5f, -0.5f, -0.5f, 0.5f, 0.5f, 0.5f};
    glGenVertexArrays(1, &pass->vertexArray_);
    glGenBuffers(1, &pass->cornerBuffer_);
    glGenBuffers(1, &pass->instanceBuffer_);
    glBindVertexArray(pass->vertexArray_);
    glBindBuffer(GL_ARRAY_BUFFER, pass->cornerBuffer_);
    glBufferData(GL_ARRAY_BUFFER, sizeof(corners), corners, GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, nullptr);
    // glVertexAttribPointer records whichever buffer is bound at that moment, so this bind must
    // come before attributes 1 to 3 are described.
    glBindBuffer(GL_ARRAY_BUFFER, pass->instanceBuffer_);
    const auto stride = static_cast<GLsizei>(sizeof(Instance));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(Instance, positionSize)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(Instance, color)));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 1, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(Instance, rotation)));
    // These advance once per particle; attribute 0 keeps divisor 0 and steps through the corners.
    for (GLuint a = 1; a <= 3; ++a) glVertexAttribDivisor(a, 1);
    glBindVertexArray(0);
    return pass;
}

// Needs the GL context still current. The soft dot is left to the TextureLibrary it was added to.
ParticlePass::~ParticlePass() {
    glDeleteVertexArrays(1, &vertexArray_);
    glDeleteBuffers(1, &cornerBuffer_);
    glDeleteBuffers(1, &instanceBuffer_);
}

int ParticlePass::Draw(const ViewContext& view, const RenderFrame& frame, TextureLibrary& textures,
                       int& particlesDrawn) {
    order_.clear();
    for (int i = 0; i < static_cast<int>(frame.particles.size()); ++i) {
        const ParticleBatch& batch = frame.particles[static_cast<std::size_t>(i)];
        if (!batch.particles.empty() && LayerInMask(view.cullingMask, batch.layer)) order_.push_back(i);
    }
    // Leaves before any GL state is touched.
    if (order_.empty()) return 0;
    // Sorts indices, so no batch is copied. Whole batches are ordered by their centres; single
    // particles are ordered only within their own batch.
    std::sort(order_.begin(), order_.end(), [&](int a, int b) {
        return glm::distance(BatchCentre(frame.particles[static_cast<std::size_t>(a)]), view.position) >
               glm::distance(BatchCentre(frame.particles[static_cast<std::size_t>(b)]), view.position);
    });

    glUseProgram(program_->handle());
    shared_.Apply(view, frame);
    glUniform1i(sprite_, 0);
    glActiveTexture(GL_TEXTURE0);
    glBindVertexArray(vertexArray_);
    // The vertex array does not restore this binding, and glBufferData in the loop writes to
    // whatever is bound here.
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
    glEnable(GL_BLEND);
    // Depth testing stays on, so opaque things still hide particles, but sprites do not cut holes
    // in one another.
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    int draws = 0;
    for (int index : order_) {
        const ParticleBatch& batch = frame.particles[static_cast<std::size_t>(index)];
        const bool additive = batch.blend == ParticleBlend::Additive;
        const bool flat = batch.facing == ParticleFacing::Horizontal;
        // Horizontal sprites span world X and Z, so they lie flat whichever way the camera looks.
        glUniform3fv(right_, 1, glm::value_ptr(flat ? glm::vec3(1, 0, 0) : view.right));
        glUniform3fv(up_, 1, glm::value_ptr(flat ? glm::vec3(0, 0, 1) : view.up));
        glUniform1i(additive_, additive ? 1 : 0);
        if (additive) {
            // Source and target are simply summed, the same in any order: 0.3 over 0.2 gives 0.5.
            glBlendFunc(GL_ONE, GL_ONE);
        } else {
            glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        }
        glBindTexture(GL_TEXTURE_2D, textures.Handle(batch.sprite ? batch.sprite : softDot_));
        scratch_.clear();
        for (const Particle& p : batch.particles)
            scratch_.push_back({glm::vec4(p.position, p.size), p.color, p.rotation});
        if (!additive) {
            // Alpha blending needs far ones first; additive light does not care.
            std::sort(scratch_.begin(), scratch_.end(), [&](const Instance& a, const Instance& b) {
                return glm::distance(glm::vec3(a.positionSize), view.position) >
                       glm::distance(glm::vec3(b.positionSize), view.position);
            });
        }
        // Gives the buffer fresh storage for each batch, so earlier draws keep the data they were
        // issued with.
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(scratch_.size() * sizeof(Instance)),
                     scratch_.data(), GL_STREAM_DRAW);
        glDrawArraysInstanced(GL_TRIANGLE_STRIP, 0, 4, static_cast<GLsizei>(scratch_.size()));
        particlesDrawn += static_cast<int>(scratch_.size());
        ++draws;
    }
    // Puts back the state the opaque passes expect. The blend function stays as the last batch set
    // it, so later blending code must choose its own, as RenderCamera does for transparent items.
    glBindVertexArray(0);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glEnable(GL_CULL_FACE);
    return draws;
}

}  // namespace engine
