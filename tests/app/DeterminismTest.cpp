/*
 * Plays the same randomised scene in separate engines and compares hashes of the end states: one
 * seed must give one hash, another seed a different one. Frames use a fixed 1/60 s step, so no
 * measured time enters the run.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/app/Engine.h"
#include "engine/time/Random.h"

namespace {

// Wanders at random, and now and then leaves a copy of itself or removes one.
class Wanderer : public engine::Behaviour {
protected:
    void Update() override {
        transform().Translate(glm::vec3(engine::Random::Range(-1.0f, 1.0f), 0.0f, engine::Random::Range(-1.0f, 1.0f)));
        const int roll = engine::Random::Range(0, 100);
        // The roll covers creation and removal as well as movement, and the limit of 64 objects
        // stops the copies, which wander and copy themselves too, from multiplying without end.
        if (roll == 0 && scene().objectCount() < 64) scene().CreateObject("Trail").AddComponent<Wanderer>();
        if (roll == 1 && transform().position().x > 0.0f) scene().Destroy(gameObject());
    }
};

std::uint64_t RunAndHash(std::uint64_t seed, int frames) {
    engine::Engine engine(engine::EngineConfig{seed});
    engine::Scene& scene = engine.NewEmptyScene("Run");
    for (int i = 0; i < 8; ++i) scene.CreateObject(fmt::format("W{}", i)).AddComponent<Wanderer>();
    for (int i = 0; i < frames; ++i) engine.Frame(1.0f / 60.0f);
    return scene.StateHash();
}

TEST(Determinism, TwoHeadlessRunsWithOneSeedEndInTheSameState) {
    const std::uint64_t first = RunAndHash(42, 2000);
    EXPECT_EQ(first, RunAndHash(42, 2000));
    EXPECT_NE(first, RunAndHash(43, 2000)) << "the hash must see the seed's effect";
}

}  // namespace
