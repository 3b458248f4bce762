/*
 * Turns the lists of live components into a RenderFrame and advances particle effects. Gather
 * resets the frame, applies the first settings object, then adds cameras, lights, mesh items and
 * effects, resolving mesh and texture names through the caller's RenderResources. The lists hold
 * plain pointers, so a component has to leave its list before it dies.
 */
#include "engine/render/scene/RenderSystem.h"

#include <algorithm>

#include "engine/log/Log.h"
#include "engine/render/Graphics.h"
#include "engine/render/scene/Camera.h"
#include "engine/render/scene/Light.h"
#include "engine/render/scene/LineRenderer.h"
#include "engine/render/scene/MeshRenderer.h"
#include "engine/render/scene/ParticleSystem.h"
#include "engine/render/scene/RenderSettings.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace engine {

void RenderSystem::Hide(GameObject& object, bool hidden) {
    // A missing entry starts at 0. Two hides give 2, so one unhide leaves 1 and the object stays
    // hidden; the second reaches 0 and drops the entry, which lets GatherItems skip the lookup
    // when nothing is hidden.
    int& count = hidden_[object.id()];
    count += hidden ? 1 : -1;
    if (count <= 0) hidden_.erase(object.id());
}

void RenderSystem::Update(float dt) {
    // A copy: finishing an effect switches its object off, which takes it out of the list.
    const std::vector<ParticleSystem*> live = particles_;
    for (ParticleSystem* p : live) {
        p->Simulate(dt);
        if (p->destroyWhenDone && !p->isAlive()) {
            p->gameObject().SetActive(false);
            scene().Destroy(p->gameObject());
        }
    }
}

Camera* RenderSystem::mainCamera() const {
    Camera* last = nullptr;
    for (Camera* c : cameras_) {
        if (c->gameObject().CompareTag("MainCamera")) return c;
        // On equal depth the later camera wins, matching the stable sort in Gather, where it is
        // also drawn last.
        if (!last || c->depth >= last->depth) last = c;
    }
    return last;
}

MeshId RenderSystem::Mesh(const std::string& name, RenderResources& resources) {
    const MeshId id = resources.FindMesh(name);
    // insert reports true just for a new name, so a missing mesh is logged once rather than every
    // frame.
    if (!id && reportedMeshes_.insert(name).second) LogError("Render", "no mesh named \"{}\"", name);
    return id;
}

void RenderSystem::GatherItems(RenderFrame& frame, RenderResources& resources) {
    for (const MeshRenderer* r : renderers_) {
        if (!hidden_.empty() && hidden_.count(r->gameObject().id())) continue;
        DrawItem item;
        item.mesh = Mesh(r->mesh, resources);
        if (!item.mesh) continue;
        item.material = r->MaterialWithoutTexture();
        if (!r->texture.empty()) item.material.texture = resources.FindTexture(r->texture);
        item.world = r->transform().localToWorldMatrix();
        item.layer = r->gameObject().layer();
        frame.items.push_back(item);
    }
}

void RenderSystem::GatherEffects(RenderFrame& frame, RenderResources& resources) {
    for (const ParticleSystem* p : particles_) {
        // Tested before emplace_back so that an effect without particles leaves no empty batch in
        // the frame.
        if (p->particleCount() == 0) continue;
        ParticleBatch& batch = frame.particles.emplace_back();
        p->Fill(batch);
        if (!p->sprite.empty()) batch.sprite = resources.FindTexture(p->sprite);
    }
    for (const LineRenderer* l : lines_) l->Fill(frame.lines);
}

void RenderSystem::Gather(RenderFrame& frame, glm::ivec2 screen, RenderResources& resources, float time) {
    frame.Clear();
    frame.time = time;
    // Starting from defaults keeps the look of a removed or disabled settings object from
    // lingering in a reused frame.
    const RenderFrame defaults;
    frame.ambient = defaults.ambient;
    frame.fog = defaults.fog;
    frame.post = defaults.post;
    frame.post.brightness = Graphics::brightness();
    if (!settings_.empty()) settings_.front()->Apply(frame);

    // Sorting a copy leaves cameras_ in the order the cameras joined.
    std::vector<const Camera*> order(cameras_.begin(), cameras_.end());
    std::stable_sort(order.begin(), order.end(),
                     [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
    for (const Camera* c : order) frame.cameras.push_back(c->View(screen));
    for (const Light* l : lights_) frame.lights.push_back(l->ToRenderLight(time));
    GatherItems(frame, resources);
    GatherEffects(frame, resources);
}

}  // namespace engine
