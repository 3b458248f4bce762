#pragma once
// A per-scene service of an engine subsystem (the physics world, the audio mixer of a
// scene, …). Created on first use with scene.system<T>(), destroyed with the scene after
// every object is gone, so components may unregister in OnDisable without checks.
namespace engine {

class Scene;

class SceneSystem {
public:
    explicit SceneSystem(Scene& scene) : scene_(scene) {}
    virtual ~SceneSystem() = default;
    SceneSystem(const SceneSystem&) = delete;
    SceneSystem& operator=(const SceneSystem&) = delete;

    // One physics step of `dt` seconds, after the behaviours' FixedUpdate.
    virtual void FixedStep(float /*dt*/) {}
    // Once per frame after the behaviours' Update and the timed routines.
    virtual void Update(float /*dt*/) {}
    // Once per frame after the behaviours' LateUpdate (cameras, listeners, sounds).
    virtual void LateUpdate(float /*dt*/) {}

    Scene& scene() const { return scene_; }

private:
    Scene& scene_;
};

}  // namespace engine
