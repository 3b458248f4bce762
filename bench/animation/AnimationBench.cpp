// Cost of one frame of animation: 100 animators, each driving 20 keyframed tracks on
// the children of its object (goal: under 0.1 ms a frame).
#include <memory>
#include <string>

#include <benchmark/benchmark.h>

#include "engine/animation/AnimationSystem.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"

namespace {

// Together these set the load of one frame: 100 * 20 = 2,000 track samples, or twice that while
// every animator is fading.
constexpr int kAnimators = 100;
constexpr int kTracks = 20;
constexpr int kKeys = 8;

// 20 looping tracks over 20 children, cycling position, rotation and scale, `kKeys` keys each.
std::shared_ptr<const engine::AnimationClip> MakeClip(float phase) {
    auto clip = std::make_shared<engine::AnimationClip>();
    clip->length = 2.0f;
    clip->loop = true;
    for (int t = 0; t < kTracks; ++t) {
        engine::Track& track = clip->tracks.emplace_back();
        // Must spell the same names as the children made in Crowd ("Part0" to "Part19"), which are
        // what the tracks are meant to drive.
        track.target = "Part" + std::to_string(t);
        // The cast relies on the first three enumerators having the values 0 to 2. As 2 and 3
        // share no factor, six tracks in a row cover each property with both interpolations: t = 0
        // and t = 3 share a property, but one is Linear and the other Smooth.
        track.property = static_cast<engine::TrackProperty>(t % 3);
        track.interpolation = t % 2 ? engine::Interpolation::Smooth : engine::Interpolation::Linear;
        // Floats per key. It has to agree with what the key loop appends, because Track::Sample
        // finds key k at k * width.
        track.width = track.property == engine::TrackProperty::Rotation ? 4 : 3;
        for (int k = 0; k < kKeys; ++k) {
            const float v = phase + 0.1f * float(k);
            // Dividing by kKeys - 1 puts the first key at 0 and the last exactly at the clip's
            // end; the keys between are 2 / 7, about 0.286 s, apart.
            track.times.push_back(clip->length * float(k) / float(kKeys - 1));
            if (track.width == 4) {
                const glm::quat q = engine::QuatFromEuler({10.0f * v, 5.0f * v, 0.0f});
                // The order w, x, y, z is the one Track::Sample reads rotations in.
                track.values.insert(track.values.end(), {q.w, q.x, q.y, q.z});
            } else {
                track.values.insert(track.values.end(), {1.0f + v, v, 0.5f * v});
            }
        }
    }
    return clip;
}

// The raw pointers refer to objects that belong to the scene, so they are valid only as long as
// this struct is. The controller and its two clips are shared by all the animators.
struct Crowd {
    Crowd() : scene("Bench") {
        auto controller = std::make_shared<engine::AnimatorController>();
        controller->states.push_back({"a", MakeClip(0.0f), 1.0f});
        controller->states.push_back({"b", MakeClip(1.0f), 1.0f});
        for (int a = 0; a < kAnimators; ++a) {
            auto& root = scene.CreateObject("Figure" + std::to_string(a));
            for (int t = 0; t < kTracks; ++t)
                scene.CreateObject("Part" + std::to_string(t), &root.transform());
            auto& animator = root.AddComponent<engine::Animator>();
            animator.SetController(controller);
            animators.push_back(&animator);
        }
        scene.RunPendingStarts();
        system = &scene.system<engine::AnimationSystem>();
        system->Update(0.0f);  // binds
    }
    engine::Scene scene;
    std::vector<engine::Animator*> animators;
    engine::AnimationSystem* system = nullptr;
};

void BM_AnimateFrame(benchmark::State& state) {
    Crowd crowd;
    for (auto _ : state) crowd.system->Update(1.0f / 60.0f);
    state.SetItemsProcessed(state.iterations() * kAnimators * kTracks);
}
BENCHMARK(BM_AnimateFrame)->Unit(benchmark::kMicrosecond);

// Every animator mid cross-fade, so each track is sampled twice and blended.
void BM_AnimateFrameCrossFading(benchmark::State& state) {
    Crowd crowd;
    // The huge duration keeps the fade from finishing however many iterations the benchmark runs,
    // so no later frame falls back to sampling one clip.
    for (engine::Animator* a : crowd.animators) a->CrossFade("b", 1e9f);
    for (auto _ : state) crowd.system->Update(1.0f / 60.0f);
    state.SetItemsProcessed(state.iterations() * kAnimators * kTracks);
}
BENCHMARK(BM_AnimateFrameCrossFading)->Unit(benchmark::kMicrosecond);

}  // namespace
