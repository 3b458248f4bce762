#include "game/player/ModelsSounds.h"

#include <glm/geometric.hpp>

#include "engine/audio/AudioListener.h"
#include "engine/scene/ClassRegistry.h"
#include "engine/time/Random.h"
#include "game/core/PrefabManager.h"
#include "game/player/DetectTextureForSounds.h"
#include "game/player/FPSController.h"

namespace game {
namespace {

// Beyond this distance from a listening player a step is not worth a sound object.
constexpr float kHearingDistance = 20.0f;
constexpr int kStepSounds = 6;

bool PlayerListensFromAfar(glm::vec3 source) {
    FPSController* player = FPSController::instance.get();
    if (!player) return false;
    const engine::AudioListener* ears = player->_AudioListener.get();
    if (!ears || !ears->isActiveAndEnabled()) return false;
    return glm::distance(source, player->transform().position()) > kHearingDistance;
}

}  // namespace

std::string ModelsSounds::StepFolder(const std::optional<std::string>& floorName) {
    if (floorName && *floorName == "Grass") return "E/Sounds/Steps/Ground/step";
    return "E/Sounds/Steps/Concrete/step";
}

void ModelsSounds::Start() {
    EnsureRegistered();
}

void ModelsSounds::OnDestroy() {
    if (DetectTextureForSounds* detector = DetectTextureForSounds::instance.get())
        detector->Unregister(*this);
}

void ModelsSounds::EnsureRegistered() {
    // The player starts before the level creates the detector: a source that found none at
    // its start joins at its first step instead of keeping the concrete sound for good.
    if (registered_) return;
    if (DetectTextureForSounds* detector = DetectTextureForSounds::instance.get()) detector->Register(*this);
}

void ModelsSounds::_Steps() {
    EnsureRegistered();
    const glm::vec3 where = transform().position();
    if (PlayerListensFromAfar(where)) return;
    n = engine::Random::Range(0, kStepSounds);
    InstantiateCached(StepFolder(nameTexture) + std::to_string(n), where, glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
}

void RegisterModelsSounds() {
    engine::ClassRegistry::Global()
        .Add<ModelsSounds>("ModelsSounds")
        .Field("n", &ModelsSounds::n)
        .Operation("_Steps", &ModelsSounds::_Steps);
}

}  // namespace game
