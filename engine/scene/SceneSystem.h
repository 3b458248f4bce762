#pragma once
// A per-scene service of an engine subsystem (the physics world, the audio mixer of a
// scene, …). Created on first use with scene.system<T>(), destroyed with the scene after
// every object is gone, so components may unregister in OnDisable without checks.
namespace engine {

class Scene;

// Where in the frame a system runs. Engine::Frame calls the phases in this order; within one
// phase systems run in the order they were created. See docs/engine.md.
enum class FramePhase {
    FixedStep,   // each physics step, after the behaviours' FixedUpdate (physics and triggers)
    Update,      // after the behaviours' Update and the timed routines
    Animation,   // poses from animators and timelines
    Navigation,  // agents steer along their paths
    Ui,          // layout, pointer and button dispatch
    Audio,       // after the behaviours' LateUpdate: listener, sources, one-shots
    Late,        // last look at the finished frame (cameras and lights gathered for drawing)
};
inline constexpr FramePhase kFramePhases[] = {
    FramePhase::FixedStep, FramePhase::Update, FramePhase::Animation, FramePhase::Navigation,
    FramePhase::Ui,        FramePhase::Audio,  FramePhase::Late};
const char* FramePhaseName(FramePhase phase);

class SceneSystem {
public:
    explicit SceneSystem(Scene& scene) : scene_(scene) {}
    virtual ~SceneSystem() = default;
    SceneSystem(const SceneSystem&) = delete;
    SceneSystem& operator=(const SceneSystem&) = delete;

    // The phase this system's Update belongs to; fixed for the system's life.
    virtual FramePhase phase() const = 0;
    // The system's work for one pass of its phase: `dt` is the frame's length, or the physics
    // step's for FramePhase::FixedStep (which runs once per step, possibly several times a frame).
    virtual void Update(float dt) = 0;

    Scene& scene() const { return scene_; }

private:
    Scene& scene_;
};

}  // namespace engine
