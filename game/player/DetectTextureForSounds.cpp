#include "game/player/DetectTextureForSounds.h"

#include <algorithm>

#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/scene/ClassRegistry.h"
#include "engine/scene/Scene.h"
#include "game/player/ModelsSounds.h"

namespace game {

void DetectTextureForSounds::Start() {
    instance = engine::Ref<DetectTextureForSounds>(*this);
    layerMask = engine::Layers::AllExcept({"Player", "Ignore Raycast", "Enemy", "FPS"});
}

void DetectTextureForSounds::OnDestroy() {
    if (instance.get() == this) instance = nullptr;
    for (const auto& source : modelsSounds) {
        if (ModelsSounds* s = source.get()) s->registered_ = false;
    }
}

void DetectTextureForSounds::Register(ModelsSounds& source) {
    if (source.registered_) return;
    source.registered_ = true;
    modelsSounds.emplace_back(source);
}

template <class Pred>
void DetectTextureForSounds::RemoveWhere(Pred gone) {
    // The sources after a removed one move down a place; so does the turn, so the next
    // source to be examined is still the one that was due.
    for (std::size_t i = modelsSounds.size(); i-- > 0;) {
        if (!gone(modelsSounds[i].get())) continue;
        modelsSounds.erase(modelsSounds.begin() + static_cast<std::ptrdiff_t>(i));
        if (static_cast<int>(i) < currentModelIndex) --currentModelIndex;
    }
}

void DetectTextureForSounds::Unregister(const ModelsSounds& source) {
    RemoveWhere([&](const ModelsSounds* s) { return s == &source; });
}

void DetectTextureForSounds::Update() {
    // Sources destroyed since the last frame read as none: drop them before choosing one.
    RemoveWhere([](const ModelsSounds* s) { return s == nullptr; });
    if (modelsSounds.empty()) return;
    if (currentModelIndex >= static_cast<int>(modelsSounds.size())) currentModelIndex = 0;
    ModelsSounds& source = *modelsSounds[static_cast<std::size_t>(currentModelIndex)];
    // The hit's collider is only good for this frame: its name is all that is kept.
    const auto hit = scene().system<engine::PhysicsSystem>().Raycast(
        source.transform().position(), -transform().up(), kRayLength, layerMask, engine::TriggerHits::Ignore);
    if (hit) source.nameTexture = hit->collider->gameObject().name();
    currentModelIndex = (currentModelIndex + 1) % static_cast<int>(modelsSounds.size());
}

void RegisterDetectTextureForSounds() {
    engine::ClassRegistry::Global()
        .Add<DetectTextureForSounds>("DetectTextureForSounds")
        .Field("currentModelIndex", &DetectTextureForSounds::currentModelIndex);
}

}  // namespace game
