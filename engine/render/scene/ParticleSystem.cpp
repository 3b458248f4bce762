/*
 * Runs a particle effect by handing its fields to a ParticleEmitter, stepping that emitter and
 * copying its particles into a batch for drawing. Play only raises playPending_; the next Simulate
 * calls Start, which builds a fresh emitter. Fields that go into the settings therefore wait for
 * the next Play when changed, while blend, facing and the object's layer are read at each Fill.
 * Before the first start there is no emitter, so the methods that use it check for one.
 */
#include "engine/render/scene/ParticleSystem.h"

#include "engine/render/scene/Colors.h"
#include "engine/render/scene/RenderSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace engine {

ParticleSettings ParticleSystem::Settings() const {
    ParticleSettings s;
    s.duration = duration;
    s.looping = looping;
    s.rate = rate;
    s.burst = burst;
    s.maxParticles = maxParticles;
    s.lifetime = lifetime;
    s.speed = speed;
    s.direction = direction;
    s.spread = spread;
    s.radius = radius;
    s.gravity = gravity;
    s.drag = drag;
    s.turbulence = turbulence;
    s.size = size;
    s.spin = spin;
    s.randomRotation = randomRotation;
    s.colors.clear();
    for (const glm::vec4& c : colors) {
        const glm::vec4 linear = LinearFromDisplay(c);
        // Brightness leaves alpha alone, so a glowing effect is no more opaque than a dim one.
        s.colors.push_back(glm::vec4(glm::vec3(linear) * brightness, linear.a));
    }
    s.worldSpace = worldSpace;
    return s;
}

void ParticleSystem::Awake() {
    playPending_ = playOnAwake;
}

// Replaces the emitter of an earlier run, so particles still out from it vanish.
void ParticleSystem::Start() {
    playPending_ = false;
    // Each object gets its own stream, so two fires side by side do not flicker in step.
    emitter_.emplace(Settings(), gameObject().id() * 0x9E3779B97F4A7C15ull + 1);
    if (!prewarm) return;
    const glm::mat4 world = transform().localToWorldMatrix();
    // Steps of a thirtieth of a second, about 60 of them for a duration of 2, all run within this
    // one call and at the object's present place.
    for (float t = 0.0f; t < duration; t += 1.0f / 30.0f) emitter_->Simulate(1.0f / 30.0f, world);
}

void ParticleSystem::Stop() {
    // Cancels a Play not yet carried out, or the effect would still start at the next step.
    playPending_ = false;
    if (emitter_) emitter_->Stop();
}

void ParticleSystem::Simulate(float dt) {
    if (playPending_) Start();
    if (emitter_) emitter_->Simulate(dt, transform().localToWorldMatrix());
}

void ParticleSystem::Fill(ParticleBatch& batch) const {
    batch.blend = blend == "Additive" ? ParticleBlend::Additive : ParticleBlend::Alpha;
    batch.facing = facing == "Horizontal" ? ParticleFacing::Horizontal : ParticleFacing::Camera;
    batch.layer = gameObject().layer();
    batch.particles.clear();
    if (emitter_) emitter_->Fill(batch.particles, transform().localToWorldMatrix());
}

void ParticleSystem::OnEnable() {
    scene().system<RenderSystem>().Add(*this);
}
void ParticleSystem::OnDisable() {
    scene().system<RenderSystem>().Remove(*this);
}

}  // namespace engine
