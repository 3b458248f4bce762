#pragma once
// The level's one footstep-surface detector: each frame it looks under one registered
// footstep source with a short ray down and records the name of the floor object it hits,
// so k walkers cost one ray a frame and each is refreshed every k frames.
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Ref.h"

namespace game {

class ModelsSounds;

class DetectTextureForSounds : public engine::Behaviour {
public:
    static inline engine::Ref<DetectTextureForSounds> instance;

    std::vector<engine::Ref<ModelsSounds>> modelsSounds;  // registration order
    int currentModelIndex = 0;
    engine::LayerMask layerMask = 0;

    // How far below a source the floor is looked for, in units.
    static constexpr float kRayLength = 3.0f;

    void Register(ModelsSounds& source);
    void Unregister(const ModelsSounds& source);

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    template <class Pred>
    void RemoveWhere(Pred gone);
};

void RegisterDetectTextureForSounds();

}  // namespace game
