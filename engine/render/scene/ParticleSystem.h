#pragma once
// A particle effect on its object (fire, smoke, explosion, markers). Its fields mirror
// ParticleSettings; colours are written as they look, times `brightness` (above 1 for glowing fire).
// The scene's render system moves it once per frame after the behaviours' LateUpdate.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/render/ParticleEmitter.h"
#include "engine/scene/Component.h"

namespace engine {

class ParticleSystem : public Component {
public:
    float duration = 1.0f;
    bool looping = true;
    float rate = 10.0f;
    int burst = 0;
    int maxParticles = 256;
    glm::vec2 lifetime{1.0f, 1.0f};
    glm::vec2 speed{1.0f, 1.0f};
    glm::vec3 direction{0.0f, 1.0f, 0.0f};
    float spread = 25.0f;
    float radius = 0.0f;
    glm::vec3 gravity{0.0f};
    float drag = 0.0f;
    float turbulence = 0.0f;
    glm::vec2 size{0.2f, 0.2f};
    glm::vec2 spin{0.0f, 0.0f};
    bool randomRotation = true;
    std::vector<glm::vec4> colors{glm::vec4(1.0f)};
    float brightness = 1.0f;
    bool worldSpace = true;
    std::string sprite;             // texture recipe name, "" for a soft dot
    std::string blend = "Alpha";    // or "Additive" (fire, sparks, glows)
    std::string facing = "Camera";  // or "Horizontal" (rings on the floor)
    bool playOnAwake = true;
    bool prewarm = false;          // start as if it had run one whole cycle (a fire already burning)
    bool destroyWhenDone = false;  // a one-shot effect removes its object once its last particle dies

    // Starts over with the field values as they are at the next frame's step.
    void Play() { playPending_ = true; }
    // Stops emitting; particles out keep going.
    void Stop();
    bool isPlaying() const { return playPending_ || (emitter_ && emitter_->emitting()); }
    bool isAlive() const { return playPending_ || (emitter_ && emitter_->alive()); }
    std::size_t particleCount() const { return emitter_ ? emitter_->count() : 0; }

    // Render system only.
    void Simulate(float dt);
    void Fill(ParticleBatch& batch) const;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    ParticleSettings Settings() const;
    void Start();

    std::optional<ParticleEmitter> emitter_;
    // Asked to play (on awake, or by Play) but not yet started: starting at the first step lets
    // code that adds the component set its fields first.
    bool playPending_ = false;
};

}  // namespace engine
