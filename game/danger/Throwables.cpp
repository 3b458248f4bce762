#include "game/core/Removal.h"
#include "game/danger/Throwables.h"

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/audio/AudioListener.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody.h"
#include "engine/resources/Instantiate.h"
#include "engine/scene/ClassRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/time/Random.h"
#include "engine/time/Time.h"
#include "game/core/EventManager.h"
#include "game/core/GameConstants.h"
#include "game/core/PrefabManager.h"
#include "game/danger/CameraDead.h"
#include "game/enemy/BotController.h"
#include "game/enemy/BotControllerBody.h"
#include "game/enemy/BotDebuffs.h"
#include "game/items/InteractableItem.h"
#include "game/player/CanvasFPSController.h"
#include "game/player/FPSController.h"

namespace game {
namespace {

constexpr glm::quat kNoRotation(1.0f, 0.0f, 0.0f, 0.0f);

// The enemy a collider tagged "Enemy" belongs to, or nullptr.
BotController* EnemyOf(engine::Collider& body) {
    if (body.gameObject().tag() != "Enemy") return nullptr;
    auto* link = body.gameObject().GetComponent<BotControllerBody>();
    return link ? link->_botController.get() : nullptr;
}

// Whether the blast at `from` reaches `target` rather than a wall, floor or furniture between them:
// a grenade going off in the next room must not kill through the brickwork.
bool Reaches(glm::vec3 from, const engine::Collider& target) {
    const engine::Aabb box = target.bounds();
    const glm::vec3 to = (box.min + box.max) * 0.5f;
    const glm::vec3 way = to - from;
    const float length = glm::length(way);
    if (length < 1e-4f) return true;
    const auto hit = engine::Physics::Raycast(from, way / length, length, engine::Layers::DefaultRaycastMask(),
                                              engine::TriggerHits::Ignore);
    if (!hit || !hit->collider) return true;
    const engine::GameObject& blocker = hit->collider->gameObject();
    // Whatever moves (the thrown body itself, a rolling bottle) or is the target does not shelter it.
    return hit->rigidbody() != nullptr || &blocker == &target.gameObject() || blocker.tag() == target.gameObject().tag();
}

}  // namespace

void ThrownDevice::Start() {
    const FPSController* player = FPSController::instance.get();
    const engine::GameObject* camera = player ? player->MainCamera.get() : nullptr;
    engine::Rigidbody* body = _Rigidbody.get();
    if (body && camera) body->AddForce(camera->transform().forward() * kThrowForce);
}

void DeviceBlast::Start() {
    // Live only once it goes off: a sphere switched on inside an enemy reports it on its first step.
    if (engine::SphereCollider* sphere = _SphereCollider.get()) sphere->setEnabled(false);
}

void DeviceBlast::Update() {
    _TimeBoom -= engine::Time::deltaTime();
    if (_TimeBoom >= 0.0f) return;
    if (_State == 0) {
        _State = 1;
        if (engine::SphereCollider* sphere = _SphereCollider.get()) sphere->setEnabled(true);
        _TimeBoom = 0.2f;
        const glm::vec3 at = transform().position();
        InstantiateCached(EffectPath(), at, kNoRotation);
        InstantiateCached(SoundPath(), at, kNoRotation);
    } else if (_State == 1) {
        _State = 2;
        RemoveFromPlay(_GrenadeDrop.get());
    }
}

void DeviceBlast::OnTriggerEnter(engine::Collider& other) {
    if (_State != 1 || !Reaches(transform().position(), other)) return;
    if (other.gameObject().tag() == "Enemy") {
        HitEnemy(other);
    } else if (other.gameObject().tag() == "Player") {
        HitPlayer(other);
    }
}

void GrenadeDropBoom::HitEnemy(engine::Collider& body) {
    BotController* bot = EnemyOf(body);
    if (!bot) return;
    // The body and the limbs of one enemy may all enter: it goes down once.
    if (bot->_botState != BotStateConstants::Dead) {
        const glm::vec3 away = body.transform().position() - transform().position();
        bot->_DropRagdoll(away, 4000.0f, static_cast<float>(engine::Random::Range(3, 5)));
    }
    EventManager::TriggerEvent("CallEnemy");
}

void GrenadeDropBoom::HitPlayer(engine::Collider& collider) {
    FPSController* player = FPSController::instance.get();
    // A player hiding in a wardrobe, already dead or escaping is out of reach.
    if (!player || player->PlayerState != PlayerStateConstants::Norm) return;
    player->PlayerState = std::string(PlayerStateConstants::Dead);
    player->_WhoKillMe = "GrenadeDropBoom";
    InteractableItem::_DropObjectFromHand();
    if (CanvasFPSController* hud = CanvasFPSController::instance.get()) hud->hideControll();
    EventManager::TriggerEvent("PlayerDead");
    if (engine::AudioListener* ears = player->_AudioListener.get()) ears->setEnabled(false);
    const engine::GameObject* camera = player->MainCamera.get();
    const engine::Transform& view = camera ? camera->transform() : player->transform();
    engine::GameObject* dead = engine::Instantiate("E/FPSController/CameraDead", view.position(), view.rotation());
    if (CameraDead* tumble = dead ? dead->GetComponent<CameraDead>() : nullptr) {
        _CameraDead = engine::Ref<CameraDead>(*tumble);
        const glm::vec3 away = collider.transform().position() - transform().position();
        const float length = glm::length(away);
        tumble->_Power = length < 1e-5f ? glm::vec3(0.0f) : away / length * 500.0f;
    }
    player->MovePlayerToSpawnPoint();
}

void MolotovСocktailDropBoom::HitEnemy(engine::Collider& body) {
    // A second fire on a burning enemy refuses itself; the noise is made all the same.
    if (BotController* bot = EnemyOf(body)) bot->gameObject().AddComponent<BuffDownBotFire>();
    EventManager::TriggerEvent("CallEnemy");
}

void SmokeBombBoom::HitEnemy(engine::Collider& body) {
    if (BotController* bot = EnemyOf(body)) bot->gameObject().AddComponent<BuffDownBotSmoke>();
    EventManager::TriggerEvent("CallEnemy");
}

namespace {

template <class Drop>
void AddThrown(const char* name) {
    engine::ClassRegistry::Global().Add<Drop>(name).Field("_Rigidbody", &Drop::_Rigidbody);
}

template <class Blast>
engine::ClassBuilder<Blast> AddBlast(const char* name) {
    return engine::ClassRegistry::Global()
        .Add<Blast>(name)
        .Field("_SphereCollider", &Blast::_SphereCollider)
        .Field("_GrenadeDrop", &Blast::_GrenadeDrop)
        .Field("_TimeBoom", &Blast::_TimeBoom);
}

}  // namespace

void RegisterThrowables() {
    AddThrown<GrenadeDrop>("GrenadeDrop");
    AddThrown<MolotovСocktailDrop>("MolotovСocktailDrop");
    AddThrown<SmokeBombDrop>("SmokeBombDrop");
    AddBlast<GrenadeDropBoom>("GrenadeDropBoom");
    AddBlast<MolotovСocktailDropBoom>("MolotovСocktailDropBoom");
    AddBlast<SmokeBombBoom>("SmokeBombBoom");
}

}  // namespace game
