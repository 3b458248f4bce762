/*
 * Each call of _Step passes through a chain of filters before a sound is made: valid settings,
 * enough ground covered since the last accepted step, and closeness to the player's camera. Only a
 * step that passes them all draws a variant number and instantiates that template at the foot.
 */
#include "game/enemy/BotFootsteps.h"

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/log/Log.h"
#include "engine/scene/ClassRegistry.h"
#include "engine/scene/GameObject.h"
#include "game/core/PrefabManager.h"
#include "game/player/FPSController.h"

namespace game {
namespace {

float FlatDistance(glm::vec3 a, glm::vec3 b) {
    return glm::length(glm::vec2(a.x - b.x, a.z - b.z));
}

}  // namespace

void BotFootsteps::Start() {
    if (_Sound.empty() || _Variants < 1)
        engine::LogWarning("Enemy", "{}: footsteps need a _Sound and at least one variant",
                           gameObject().name());
}

bool BotFootsteps::Heard(glm::vec3 where) const {
    const FPSController* player = FPSController::instance.get();
    const engine::GameObject* ears = player ? player->MainCamera.get() : nullptr;
    return ears && glm::distance(ears->transform().position(), where) <= kHeard;
}

// Needs _Variants of at least 1, since it is the divisor. The multiplication wraps at 32 bits by
// design, and the upper half is used because the low bits of such a generator repeat quickly.
int BotFootsteps::NextVariant() {
    pick_ = pick_ * 1664525u + 1013904223u;
    return static_cast<int>((pick_ >> 16) % static_cast<std::uint32_t>(_Variants));
}

void BotFootsteps::_Step(int foot) {
    if (_Sound.empty() || _Variants < 1) return;
    const glm::vec3 body = transform().position();
    // lastStep_ moves only with an accepted step, so short moves add up: 0.10 m is dropped, 0.20 m
    // from the same spot passes.
    if (stepped_ && FlatDistance(body, lastStep_) < kMinStride) return;
    stepped_ = true;
    lastStep_ = body;
    const engine::GameObject* sole = (foot == 1 ? _FootR : _FootL).get();
    const glm::vec3 where = sole ? sole->transform().position() : body;
    if (!Heard(where)) return;
    InstantiateCached(_Sound + std::to_string(NextVariant()), where, glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
}

void RegisterBotFootsteps() {
    engine::ClassRegistry::Global()
        .Add<BotFootsteps>("BotFootsteps")
        .Field("_Sound", &BotFootsteps::_Sound)
        .Field("_Variants", &BotFootsteps::_Variants)
        .Field("_FootL", &BotFootsteps::_FootL)
        .Field("_FootR", &BotFootsteps::_FootR)
        .Operation("_Step", &BotFootsteps::_Step);
}

}  // namespace game
