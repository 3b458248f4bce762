/*
 * Steps a particle effect forward and turns its particles into renderer input. Simulate ages,
 * removes and moves what is alive and only then emits, so a new particle ends its first step at
 * age 0 where it was born. Fill changes nothing in the emitter. Random numbers all come from rng_,
 * so adding or reordering a draw changes what a given seed produces.
 */
#include "engine/render/ParticleEmitter.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>
#include <glm/trigonometric.hpp>

namespace engine {

ParticleEmitter::ParticleEmitter(ParticleSettings settings, std::uint64_t seed)
    : settings_(std::move(settings)), rng_(seed) {
    if (settings_.colors.empty()) settings_.colors.push_back(glm::vec4(1.0f));
}

// Restarts the cycle, burst included, but leaves living particles and the random sequence as they
// are.
void ParticleEmitter::Play() {
    emitting_ = true;
    cycleTime_ = 0.0f;
    emitBudget_ = 0.0f;
    burstDone_ = false;
}

void ParticleEmitter::Simulate(float dt, const glm::mat4& world) {
    // Age and move what is out.
    for (Live& p : particles_) p.age += dt;
    particles_.erase(std::remove_if(particles_.begin(), particles_.end(),
                                    [](const Live& p) { return p.age >= p.lifetime; }),
                     particles_.end());
    // Clamped at 0 so that a long step or strong drag stops a particle instead of reversing it.
    const float keep = std::max(0.0f, 1.0f - settings_.drag * dt);
    for (Live& p : particles_) {
        const glm::vec3 jitter =
            settings_.turbulence > 0.0f ? RandomDirection() * settings_.turbulence : glm::vec3(0.0f);
        p.velocity = (p.velocity + (settings_.gravity + jitter) * dt) * keep;
        p.position += p.velocity * dt;
        p.rotation += p.spin * dt;
    }
    if (!emitting_) return;

    // Emit: the cycle's burst first, then the steady rate.
    if (!burstDone_) {
        Emit(settings_.burst, world);
        burstDone_ = true;
    }
    const float emitTime = std::min(dt, std::max(0.0f, settings_.duration - cycleTime_));
    emitBudget_ += settings_.rate * emitTime;
    // Whole particles go out and the fraction carries over: rate 10 with 0.05 s steps adds 0.5, so
    // one comes out every second step.
    const int due = static_cast<int>(emitBudget_);
    emitBudget_ -= static_cast<float>(due);
    Emit(due, world);

    cycleTime_ += dt;
    if (cycleTime_ >= settings_.duration) {
        if (settings_.looping) {
            // Time past the end counts towards the next cycle: 1.02 s into a 1 s cycle becomes
            // 0.02. The floor keeps a zero duration out of fmod, which would give NaN.
            cycleTime_ = std::fmod(cycleTime_, std::max(settings_.duration, 1e-3f));
            burstDone_ = false;
        } else {
            emitting_ = false;
        }
    }
}

glm::vec3 ParticleEmitter::RandomDirection() {
    // An even z and an even angle spread points evenly over the sphere, with no crowding at the
    // poles.
    const float z = rng_.Range(-1.0f, 1.0f), a = rng_.Range(0.0f, glm::two_pi<float>());
    const float r = std::sqrt(std::max(0.0f, 1.0f - z * z));
    return {r * std::cos(a), r * std::sin(a), z};
}

void ParticleEmitter::Emit(int count, const glm::mat4& world) {
    const glm::vec3 axis = glm::normalize(settings_.direction);
    const float cosSpread = std::cos(glm::radians(std::clamp(settings_.spread, 0.0f, 180.0f)));
    // Any vector not parallel to the axis gives the cone its frame.
    const glm::vec3 side =
        glm::normalize(glm::cross(axis, std::abs(axis.y) < 0.9f ? glm::vec3(0, 1, 0) : glm::vec3(1, 0, 0)));
    const glm::vec3 up = glm::cross(side, axis);
    for (int i = 0; i < count && particles_.size() < static_cast<std::size_t>(settings_.maxParticles); ++i) {
        // Even in cosine rather than in angle, so directions do not bunch around the axis; a
        // spread of 180 gives the range -1 to 1, the whole sphere.
        const float cosT = rng_.Range(cosSpread, 1.0f), sinT = std::sqrt(std::max(0.0f, 1.0f - cosT * cosT));
        const float phi = rng_.Range(0.0f, glm::two_pi<float>());
        const glm::vec3 dir = cosT * axis + sinT * (std::cos(phi) * side + std::sin(phi) * up);
        // The cube root fills the volume evenly: half the radius holds an eighth of it, and a draw
        // of 0.125 gives 0.5.
        glm::vec3 position = RandomDirection() * settings_.radius * std::cbrt(rng_.Unit());
        glm::vec3 velocity = dir * rng_.Range(settings_.speed.x, settings_.speed.y);
        if (settings_.worldSpace) {
            position = glm::vec3(world * glm::vec4(position, 1.0f));
            velocity = glm::vec3(world * glm::vec4(velocity, 0.0f));
        }
        particles_.push_back({position, velocity, 0.0f,
                              std::max(1e-3f, rng_.Range(settings_.lifetime.x, settings_.lifetime.y)),
                              settings_.randomRotation ? rng_.Range(0.0f, glm::two_pi<float>()) : 0.0f,
                              rng_.Range(settings_.spin.x, settings_.spin.y)});
    }
}

glm::vec4 ParticleEmitter::ColorAt(float t) const {
    const auto& keys = settings_.colors;
    if (keys.size() == 1) return keys.front();
    const float scaled = std::clamp(t, 0.0f, 1.0f) * static_cast<float>(keys.size() - 1);
    // The cap makes t = 1 land on the last key with full weight rather than read past the end.
    // With three keys, t = 0.75 scales to 1.5, halfway between the second and third.
    const auto index = std::min(static_cast<std::size_t>(scaled), keys.size() - 2);
    return glm::mix(keys[index], keys[index + 1], scaled - static_cast<float>(index));
}

void ParticleEmitter::Fill(std::vector<Particle>& out, const glm::mat4& world) const {
    for (const Live& p : particles_) {
        const float t = p.age / p.lifetime;
        const glm::vec3 position =
            settings_.worldSpace ? p.position : glm::vec3(world * glm::vec4(p.position, 1.0f));
        out.push_back({position, glm::mix(settings_.size.x, settings_.size.y, t), ColorAt(t), p.rotation});
    }
}

}  // namespace engine
