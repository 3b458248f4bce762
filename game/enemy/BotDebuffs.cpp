#include "game/core/Removal.h"
#include "game/enemy/BotDebuffs.h"

#include <algorithm>

#include <glm/gtc/quaternion.hpp>

#include "engine/scene/ClassRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"
#include "game/core/PrefabManager.h"
#include "game/enemy/BotController.h"

namespace game {
BotDebuff* BotDebuff::OtherActive() const {
    for (BotDebuff* debuff : gameObject().GetComponents<BotDebuff>()) {
        if (debuff != this && debuff->on_) return debuff;
    }
    return nullptr;
}

void BotDebuff::Start() {
    BotController* bot = gameObject().GetComponent<BotController>();
    if (!bot || std::count(bot->_Buffs.begin(), bot->_Buffs.end(), DebuffName()) > 0) {
        // Not on an enemy, or that enemy already has one: the first is neither renewed nor doubled.
        scene().Destroy(*this);
        return;
    }
    _BotController = engine::Ref<BotController>(*bot);
    const glm::vec3 at = bot->transform().position() + glm::vec3(0.0f, 0.5f, 0.0f);
    if (engine::GameObject* effect = InstantiateCached(EffectPath(), at, glm::quat(1.0f, 0.0f, 0.0f, 0.0f))) {
        effect->transform().SetParent(&bot->transform(), true);
        _SmokeBoom = engine::Ref<engine::GameObject>(*effect);
    }
    bot->_Buffs.emplace_back(DebuffName());
    // With the other debuff already on, the range it found is the enemy's own; the current one
    // is that debuff's.
    const BotDebuff* other = OtherActive();
    _viewDistanceSave = other ? other->_viewDistanceSave : bot->_viewDistance;
    bot->_viewDistance = SightRange();
    on_ = true;
    Began();
}

void BotDebuff::Update() {
    if (!on_) return;
    const float dt = engine::Time::deltaTime();
    _TimeLeft -= dt;
    Tick(dt);
    if (_TimeLeft < 0.0f) End();
}

void BotDebuff::End() {
    on_ = false;
    RemoveFromPlay(_SmokeBoom.get());
    scene().Destroy(*this);
    BotController* bot = _BotController.get();
    if (!bot) return;
    if (auto it = std::find(bot->_Buffs.begin(), bot->_Buffs.end(), DebuffName()); it != bot->_Buffs.end()) {
        bot->_Buffs.erase(it);
    }
    // Worked out from the enemy's own range and what is still on it, so fire ending under smoke
    // neither clears the smoke nor, later, leaves the enemy half-blind for good.
    const BotDebuff* other = OtherActive();
    bot->_viewDistance = other ? other->SightRange() : _viewDistanceSave;
}

void BuffDownBotFire::Began() {
    engine::GameObject* effect = _SmokeBoom.get();
    if (!effect) return;
    if (engine::GameObject* sound = InstantiateCached("E/Sounds/FireplaceLoop")) {
        sound->transform().SetParent(&effect->transform(), false);
        sound->transform().setLocalPosition(glm::vec3(0.0f));
    }
}

void BuffDownBotFire::Tick(float dt) {
    _TimeWalk -= dt;
    if (_TimeWalk >= 0.0f) return;
    if (BotController* bot = _BotController.get()) bot->_State = 0;
    _TimeWalk = 2.0f;
}

void RegisterBotDebuffs() {
    auto& registry = engine::ClassRegistry::Global();
    registry.Add<BuffDownBotFire>("BuffDownBotFire")
        .Field("_TimeLeft", &BuffDownBotFire::_TimeLeft)
        .Field("_TimeWalk", &BuffDownBotFire::_TimeWalk);
    registry.Add<BuffDownBotSmoke>("BuffDownBotSmoke").Field("_TimeLeft", &BuffDownBotSmoke::_TimeLeft);
}

}  // namespace game
