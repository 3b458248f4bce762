#pragma once
// The scene's list of everything drawable, kept by the components themselves (they join in
// OnEnable and leave in OnDisable), and the gathering of it into a RenderFrame once per frame.
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/render/RenderFrame.h"
#include "engine/scene/SceneSystem.h"

namespace engine {

class Camera;
class GameObject;
class Light;
class LineRenderer;
class MeshRenderer;
class ParticleSystem;
class RenderSettings;

// Finds GPU resources by name for the gathering; the renderer is one, tests bring their own.
class RenderResources {
public:
    virtual ~RenderResources() = default;
    virtual MeshId FindMesh(std::string_view name) = 0;
    virtual TextureId FindTexture(std::string_view name) = 0;
};

class RenderSystem : public SceneSystem {
public:
    explicit RenderSystem(Scene& scene) : SceneSystem(scene) {}

    void Add(MeshRenderer& r) { renderers_.push_back(&r); }
    void Remove(MeshRenderer& r) { Erase(renderers_, &r); }
    void Add(Light& l) { lights_.push_back(&l); }
    void Remove(Light& l) { Erase(lights_, &l); }
    void Add(Camera& c) { cameras_.push_back(&c); }
    void Remove(Camera& c) { Erase(cameras_, &c); }
    void Add(ParticleSystem& p) { particles_.push_back(&p); }
    void Remove(ParticleSystem& p) { Erase(particles_, &p); }
    void Add(LineRenderer& l) { lines_.push_back(&l); }
    void Remove(LineRenderer& l) { Erase(lines_, &l); }
    void Add(RenderSettings& s) { settings_.push_back(&s); }
    void Remove(RenderSettings& s) { Erase(settings_, &s); }
    // Renderers of a hidden object draw nothing (NoRender); hiding nests.
    void Hide(GameObject& object, bool hidden);

    // Moves the particle effects by one frame and removes the finished one-shot ones.
    FramePhase phase() const override { return FramePhase::Late; }
    void Update(float dt) override;

    // Refills `frame` with what the live cameras see on a screen of `screen` pixels;
    // `time` (game seconds) drives flickering lights and the film grain.
    void Gather(RenderFrame& frame, glm::ivec2 screen, RenderResources& resources, float time);

    // The live camera tagged "MainCamera", else the live one drawn last; nullptr when none is on.
    Camera* mainCamera() const;
    const std::vector<Camera*>& cameras() const { return cameras_; }
    std::size_t rendererCount() const { return renderers_.size(); }

private:
    template <class T>
    static void Erase(std::vector<T*>& list, T* item) {
        for (std::size_t i = 0; i < list.size(); ++i) {
            if (list[i] == item) {
                list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
                return;
            }
        }
    }
    void GatherItems(RenderFrame& frame, RenderResources& resources);
    void GatherEffects(RenderFrame& frame, RenderResources& resources);
    MeshId Mesh(const std::string& name, RenderResources& resources);

    // Creation order is kept so frames are the same from run to run.
    std::vector<MeshRenderer*> renderers_;
    std::vector<Light*> lights_;
    std::vector<Camera*> cameras_;
    std::vector<ParticleSystem*> particles_;
    std::vector<LineRenderer*> lines_;
    std::vector<RenderSettings*> settings_;
    std::unordered_map<std::uint64_t, int> hidden_;   // object id -> NoRender count
    std::unordered_set<std::string> reportedMeshes_;  // unknown names already logged
};

}  // namespace engine
