/*
 * Steps particle emitters through small fixed time steps and checks how many particles live and
 * what Fill hands to the renderer. Simulate advances the state and takes the emitter's transform,
 * while Fill reads the particles out for a given transform. Where a count or value must be exact,
 * the settings use equal lower and upper bounds or lifetimes longer than the test.
 */
#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/ParticleEmitter.h"

namespace engine {
namespace {

const glm::mat4 kHere(1.0f);

void Advance(ParticleEmitter& emitter, float seconds, float dt = 0.01f, const glm::mat4& world = kHere) {
    // The small slack stops rounding from adding a step: 25 additions of 0.01 may end just short
    // of 0.25.
    for (float t = 0.0f; t < seconds - 1e-4f; t += dt) emitter.Simulate(dt, world);
}

TEST(ParticleEmitter, BurstThenRateUntilTheLimit) {
    ParticleSettings s;
    s.burst = 5;
    s.rate = 20.0f;
    s.lifetime = {10.0f, 10.0f};
    s.duration = 10.0f;
    s.maxParticles = 15;
    ParticleEmitter emitter(s, 1);
    emitter.Simulate(0.01f, kHere);
    EXPECT_EQ(emitter.count(), 5u);  // the burst, nothing yet owed by the rate
    Advance(emitter, 0.25f);
    EXPECT_EQ(emitter.count(), 10u);  // 5 + 20 per second for a quarter second
    // Two more seconds would bring 40 particles, but maxParticles stops the count at 15. With a
    // lifetime of 10 seconds none has died to make room.
    Advance(emitter, 2.0f);
    EXPECT_EQ(emitter.count(), 15u);  // capped
}

TEST(ParticleEmitter, OneShotEffectEndsWhenItsParticlesDie) {
    ParticleSettings s;
    s.looping = false;
    s.duration = 0.5f;
    s.rate = 0.0f;
    s.burst = 30;
    s.lifetime = {0.8f, 1.0f};
    ParticleEmitter emitter(s, 7);
    // At 0.6 seconds emission has ended at 0.5, but the shortest life is 0.8, so all 30 remain. At
    // 1.1 seconds even the longest life of 1.0 is over.
    Advance(emitter, 0.6f);
    EXPECT_FALSE(emitter.emitting());
    EXPECT_EQ(emitter.count(), 30u);
    EXPECT_TRUE(emitter.alive());
    Advance(emitter, 0.5f);
    EXPECT_EQ(emitter.count(), 0u);
    EXPECT_FALSE(emitter.alive());
}

TEST(ParticleEmitter, LoopingRepeatsTheBurstEachCycle) {
    ParticleSettings s;
    s.duration = 1.0f;
    s.rate = 0.0f;
    s.burst = 4;
    s.lifetime = {10.0f, 10.0f};
    ParticleEmitter emitter(s, 3);
    Advance(emitter, 2.5f);
    EXPECT_EQ(emitter.count(), 12u);  // bursts at 0, 1 and 2 seconds
}

TEST(ParticleEmitter, SameSeedSameParticles) {
    ParticleSettings s;
    s.burst = 10;
    s.spread = 90.0f;
    s.turbulence = 2.0f;
    // Spread and turbulence give the seed something to vary; a and b share one, c differs.
    ParticleEmitter a(s, 42), b(s, 42), c(s, 43);
    Advance(a, 0.5f);
    Advance(b, 0.5f);
    Advance(c, 0.5f);
    std::vector<Particle> pa, pb, pc;
    a.Fill(pa, kHere);
    b.Fill(pb, kHere);
    c.Fill(pc, kHere);
    ASSERT_EQ(pa.size(), pb.size());
    for (std::size_t i = 0; i < pa.size(); ++i) EXPECT_EQ(pa[i].position, pb[i].position);
    EXPECT_NE(pa[0].position, pc[0].position);
}

// Smoke left by a moving grenade stays where it was made; a marker glued to an item moves with it.
TEST(ParticleEmitter, WorldSpaceParticlesStayBehindLocalOnesFollow) {
    ParticleSettings s;
    s.burst = 1;
    s.rate = 0.0f;
    s.speed = {0.0f, 0.0f};
    s.lifetime = {10.0f, 10.0f};
    for (bool world : {true, false}) {
        s.worldSpace = world;
        ParticleEmitter emitter(s, 5);
        emitter.Simulate(0.01f, kHere);
        const glm::mat4 moved = glm::translate(glm::mat4(1.0f), {10, 0, 0});
        // The particle is born at the origin in the first step. With no speed of its own, any
        // shift seen after this step comes from the emitter's move.
        emitter.Simulate(0.01f, moved);
        std::vector<Particle> out;
        emitter.Fill(out, moved);
        ASSERT_EQ(out.size(), 1u);
        EXPECT_NEAR(out[0].position.x, world ? 0.0f : 10.0f, 1e-4f) << (world ? "world" : "local");
    }
}

TEST(ParticleEmitter, ColourAndSizeFollowTheParticlesAge) {
    ParticleSettings s;
    s.burst = 1;
    s.rate = 0.0f;
    s.lifetime = {1.0f, 1.0f};
    s.size = {1.0f, 3.0f};
    s.colors = {glm::vec4(1, 0, 0, 1), glm::vec4(0, 1, 0, 1), glm::vec4(0, 0, 1, 0)};
    ParticleEmitter emitter(s, 9);
    // A step of zero length releases the burst without ageing it, so ten steps of 0.05 bring the
    // particle to exactly half its life: size halfway from 1 to 3, colour on the middle of three.
    emitter.Simulate(0.0f, kHere);
    Advance(emitter, 0.5f, 0.05f);
    std::vector<Particle> out;
    emitter.Fill(out, kHere);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_NEAR(out[0].size, 2.0f, 1e-3f);
    EXPECT_NEAR(out[0].color.g, 1.0f, 1e-3f);
    EXPECT_NEAR(out[0].color.r, 0.0f, 1e-3f);
}

}  // namespace
}  // namespace engine
