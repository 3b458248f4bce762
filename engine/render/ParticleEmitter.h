#pragma once
// A particle effect's simulation on the CPU: emission, motion and ageing of its particles.
// Deterministic for a given seed and sequence of steps; drawing is the renderer's business.
#include <cstdint>
#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/render/RenderFrame.h"
#include "engine/time/SplitMix.h"

namespace engine {

struct ParticleSettings {
    float duration = 1.0f;                  // seconds per emission cycle
    bool looping = true;                    // start a new cycle when one ends
    float rate = 10.0f;                     // particles per second while emitting
    int burst = 0;                          // particles released at once at the start of each cycle
    int maxParticles = 256;                 // alive at once; emission pauses at the limit
    glm::vec2 lifetime{1.0f};               // seconds, drawn between min and max
    glm::vec2 speed{1.0f};                  // metres per second at birth, min and max
    glm::vec3 direction{0.0f, 1.0f, 0.0f};  // emitter-local direction of the cone's axis
    float spread = 25.0f;                   // cone half-angle in degrees; 180 sends particles everywhere
    float radius = 0.0f;                    // particles are born anywhere inside this sphere (metres)
    glm::vec3 gravity{0.0f};                // world acceleration, m/s^2 (smoke rises with a positive y)
    float drag = 0.0f;                      // fraction of speed lost per second
    float turbulence = 0.0f;                // random acceleration, m/s^2, for flicker and wander
    glm::vec2 size{0.2f, 0.2f};             // metres at birth and at death
    glm::vec2 spin{0.0f};                   // radians per second, min and max
    bool randomRotation = true;  // born at any angle (smoke, flames); off keeps sprites upright (markers)
    std::vector<glm::vec4> colors{glm::vec4(1.0f)};  // over life, evenly spaced keys
    bool worldSpace = true;                          // particles stay behind when the emitter moves
};

class ParticleEmitter {
public:
    ParticleEmitter(ParticleSettings settings, std::uint64_t seed);

    // Advances by `dt` seconds; `world` places the emitter this step.
    void Simulate(float dt, const glm::mat4& world);
    // Stops emitting; particles already out live their lives.
    void Stop() { emitting_ = false; }
    void Play();
    bool emitting() const { return emitting_; }
    // Still emitting or with particles left.
    bool alive() const { return emitting_ || !particles_.empty(); }
    std::size_t count() const { return particles_.size(); }
    const ParticleSettings& settings() const { return settings_; }

    // Appends the particles as the renderer wants them, in world space.
    void Fill(std::vector<Particle>& out, const glm::mat4& world) const;

private:
    struct Live {
        glm::vec3 position;  // world or emitter-local, as settings say
        glm::vec3 velocity;
        float age;
        float lifetime;
        float rotation;
        float spin;
    };

    void Emit(int count, const glm::mat4& world);
    glm::vec3 RandomDirection();
    glm::vec4 ColorAt(float t) const;

    ParticleSettings settings_;
    SplitMix rng_;
    std::vector<Live> particles_;
    float cycleTime_ = 0.0f;   // seconds into the current cycle
    float emitBudget_ = 0.0f;  // fractional particles owed by the rate
    bool emitting_ = true;
    bool burstDone_ = false;  // this cycle's burst was released
};

}  // namespace engine
