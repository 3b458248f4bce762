/*
 * Drives one enemy: patrol between markers, chase, catch, and return home after the player's
 * death. FixedUpdate looks for the player and records a sighting; Update then lets Track turn that
 * sighting into a chase and StepState carry out the movement. _State is the movement step, while
 * _botState says whether the enemy is normal, waiting or knocked down. _GoTo is the goal they
 * share and has to match the agent's destination, because arrival is measured against it and it is
 * sent again after a pause.
 */
#include "game/enemy/BotController.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/animation/Animator.h"
#include "engine/log/Log.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/resources/Instantiate.h"
#include "engine/scene/ClassRegistry.h"
#include "engine/scene/Scene.h"
#include "engine/time/Random.h"
#include "engine/time/Time.h"
#include "game/core/EventManager.h"
#include "game/core/GameConstants.h"
#include "game/core/Markers.h"
#include "game/core/PrefabManager.h"
#include "game/core/ResourcePaths.h"
#include "game/core/VariblesGlobal.h"
#include "game/enemy/BotEnemyRagDoll.h"
#include "game/enemy/BotHelper.h"
#include "game/enemy/LosingEnd.h"
#include "game/items/InteractableItem.h"
#include "game/player/CanvasFPSController.h"
#include "game/player/FPSController.h"

namespace game {
namespace {

struct ModeSettings {
    std::string_view mode;
    float speed;
    float threshold;
    float viewAngle;  // < 0: the template's value stays
    float viewDistance;
};

// The threshold is how many seconds a chase outlives the last sighting: 2 on easy, 5 on hard. A
// mode not listed here changes nothing.
constexpr ModeSettings kModeSettings[] = {
    {GameModeConst::Ghost, 2.5f, 3.0f, -1.0f, -1.0f},
    {GameModeConst::Easy, 2.3f, 2.0f, 74.0f, 25.0f},
    {GameModeConst::Norm, 2.7f, 3.5f, 90.0f, 35.0f},
    {GameModeConst::Hard, 3.3f, 5.0f, 110.0f, 40.0f},
};

// Compared with a full 3D distance, so a goal's height above or below the enemy counts too.
constexpr float kArrived = 1.3f;
const glm::vec3 kRaise{0.0f, 1.0f, 0.0f};

FPSController* Player() {
    return FPSController::instance.get();
}

float AngleDegrees(glm::vec3 a, glm::vec3 b) {
    const float lengths = glm::length(a) * glm::length(b);
    // A zero vector has no direction; it counts as straight ahead instead of dividing by zero.
    if (lengths < 1e-15f) return 0.0f;
    // Rounding can push the cosine slightly past 1, where acos would return NaN, hence the clamp.
    return glm::degrees(std::acos(std::clamp(glm::dot(a, b) / lengths, -1.0f, 1.0f)));
}

bool SamePoint(glm::vec3 a, glm::vec3 b) {
    const glm::vec3 d = a - b;
    // Squared length: 1e-10 means points closer than 0.00001 units are the same.
    return glm::dot(d, d) < 1e-10f;
}

}  // namespace

void BotController::Start() {
    SetVariantData();
    for (PointBot* marker : scene().FindObjectsOfType<PointBot>())
        _Waypoints.emplace_back(marker->gameObject());
    // Needed before SetNextWaypoint and ApplyMode: without an agent no point counts as reachable
    // and no speed can be set.
    _NavMeshAgent = gameObject().GetComponent<engine::NavMeshAgent>();
    SetNextWaypoint();
    EventManager::Subscribe("CallEnemy", EventCallback::Bind(*this, &BotController::_GoToPlayer));
    const glm::vec3 home =
        (_SpawnPoint ? _SpawnPoint->transform().position() : transform().position()) + kRaise;
    // Also makes home the current goal, replacing the one picked above.
    TeleportTo(home);
    // The helper stands at home and is where _GoToPlayer sends an enemy that has no complete path
    // to the player.
    engine::Instantiate("E/Bot/BotHelper", home, glm::quat(1, 0, 0, 0));
    ApplyMode();
    EventManager::Subscribe("PlayerDead", EventCallback::Bind(*this, &BotController::PlayerDead));
}

void BotController::ApplyMode() {
    for (const ModeSettings& m : kModeSettings) {
        if (VariblesGlobal::_GameMode != m.mode) continue;
        if (engine::NavMeshAgent* agent = _NavMeshAgent.get()) agent->setSpeed(m.speed);
        _playerVisibilityThreshold = m.threshold;
        if (m.viewAngle >= 0.0f) _viewAngle = m.viewAngle;
        if (m.viewDistance >= 0.0f) _viewDistance = m.viewDistance;
    }
}

void BotController::Update() {
    engine::NavMeshAgent* agent = _NavMeshAgent.get();
    // Pause: stand still where it is, and walk on to the same point afterwards.
    if (VariblesGlobal::_GamePause) {
        ChangeAnimationByBoolParameter("idle");
        if (agent) agent->setEnabled(false);
        return;
    }
    if (agent && !agent->enabled()) {
        agent->setEnabled(true);
        // The goal is sent again from _GoTo, which is why each change of destination also has to
        // update that field.
        agent->SetDestination(_GoTo);
    }
    if (_botState == BotStateConstants::Dead) return;
    if (FPSController* player = Player()) {
        if (player->PlayerState == PlayerStateConstants::Win) {
            gameObject().SetActive(false);
            return;
        }
        // The enemy holds still while the kill scene plays; _EndPromoKill may set the player back
        // to Norm, and stepping resumes.
        if (player->PlayerState == PlayerStateConstants::Dead) return;
    }
    Track();
    StepState();
}

// Keeps a chase going between sightings. The timer restarts at each sighting, so with a threshold
// of 3.5 the enemy follows the player's real position for 3.5 seconds after losing sight, then
// heads for the last point once more and forgets.
void BotController::Track() {
    FPSController* player = Player();
    if (!_isPlayerVisible || !player || player->PlayerState != PlayerStateConstants::Norm) return;
    _playerVisibilityTimer += engine::Time::deltaTime();
    if (_playerVisibilityTimer > kSeeYouHold) player->_EnemySeeYou = false;
    if (_playerVisibilityTimer >= _playerVisibilityThreshold) {
        _GoToPlayer();
        // Forgetting also narrows the view from all round back to _viewAngle.
        _isPlayerVisible = false;
    } else if (_botState == BotStateConstants::Norm) {
        _GoToPlayer();
    } else if (_botState == BotStateConstants::Wait) {
        // A waiting enemy does not chase: it stops on the spot and watches the player in state 5.
        _State = 5;
        TeleportTo(transform().position());
    }
}

// State 0 picks a waypoint, 1 walks to the goal and lingers there, 3 walks to the helper, 4 stands
// there, and 5 is the wait. Only 1 and 3 depend on the distance to the goal.
void BotController::StepState() {
    const float dt = engine::Time::deltaTime();
    const float toGoal = glm::distance(transform().position(), _GoTo);
    switch (_State) {
        case 0:
            ChangeAnimationByBoolParameter("idle");
            SetNextWaypoint();
            _State = 1;
            // Counts down only within kArrived of the goal, so this is time spent lingering, not
            // walking.
            _timerState1 = 0.5f;
            break;
        case 1:
            if (toGoal >= kArrived) {
                ChangeAnimationByBoolParameter("walk");
                break;
            }
            _timerState1 -= dt;
            {
                const engine::NavMeshAgent* agent = _NavMeshAgent.get();
                const glm::vec3 v = agent ? agent->velocity() : glm::vec3(0.0f);
                // Squared speed: 0.1 corresponds to about 0.32 units per second, so an agent still
                // closing the last stretch keeps its walk animation.
                ChangeAnimationByBoolParameter(glm::dot(v, v) > 0.1f ? "walk" : "idle");
            }
            TurnTowards(_GoTo, dt * 14.0f);
            if (_timerState1 <= 0.0f) _State = 0;
            break;
        case 3:
            if (toGoal < kArrived) {
                _State = 4;
                _timerState4 = 2.0f;
                // Teleporting to its own position makes this spot the goal, which ends the walk.
                TeleportTo(transform().position());
            } else {
                ChangeAnimationByBoolParameter("walk");
            }
            break;
        case 4:
            StandAndWatch(_timerState4, false);
            break;
        case 5:
            StandAndWatch(_timerState5, true);
            break;
        default:
            break;
    }
}

// Faces the player until the timer runs out. It then acts as if the player had just been seen, so
// Track chases for the full threshold and LookForPlayer looks in all directions.
void BotController::StandAndWatch(float& timer, bool endWait) {
    ChangeAnimationByBoolParameter("idle");
    timer -= engine::Time::deltaTime();
    if (FPSController* player = Player())
        TurnTowards(player->transform().position(), engine::Time::deltaTime() * 4.0f);
    if (timer > 0.0f) return;
    _playerVisibilityTimer = 0.0f;
    _isPlayerVisible = true;
    _State = 0;
    // Without leaving Wait, Track would put the enemy straight back into state 5.
    if (endWait) _botState = std::string(BotStateConstants::Norm);
}

// Turns by a fraction of the remaining angle, so the turn slows as it nears the target. At 60
// frames per second a factor of dt * 14 is about 0.23 per frame.
void BotController::TurnTowards(glm::vec3 target, float factor) {
    glm::vec3 flat = target - transform().position();
    flat.y = 0.0f;
    // A target directly above or below gives no heading to turn to.
    if (glm::dot(flat, flat) < 1e-12f) return;
    // Forward is +Z: the yaw that points +Z along `flat`.
    const glm::quat goal = glm::angleAxis(std::atan2(flat.x, flat.z), glm::vec3(0, 1, 0));
    glm::quat from = transform().rotation();
    // A quaternion and its negative are the same rotation; flipping the sign makes the blend take
    // the shorter way round.
    if (glm::dot(from, goal) < 0.0f) from = -from;
    // A long frame could exceed 1 (0.1 s * 14 = 1.4) and swing past the target.
    const float t = std::clamp(factor, 0.0f, 1.0f);
    transform().setRotation(glm::normalize(from * (1.0f - t) + goal * t));
}

void BotController::_GoToPlayer() {
    FPSController* player = Player();
    // No player yet (before the start cutscene ends): nothing to head for.
    if (_botState == BotStateConstants::Dead || !player) return;
    engine::NavMeshAgent* agent = _NavMeshAgent.get();
    const glm::vec3 target = player->transform().position();
    if (CanReachPoint(target)) {
        // A snapshot of the position: the enemy follows a moving player only because Track calls
        // this again every frame.
        _GoTo = target;
        if (agent) agent->SetDestination(_GoTo);
        _State = 1;
        // Lingers 2 seconds where the player was, against 0.5 at a waypoint.
        _timerState1 = 2.0f;
        return;
    }
    BotHelper* helper = BotHelper::instance.get();
    if (!helper) {
        _State = 0;
        return;
    }
    // Already heading for the helper or standing there: repeated calls must not restart it. The
    // test comes after the path check, so the enemy leaves the helper as soon as the player can be
    // reached.
    if (_State == 3 || _State == 4) return;
    _GoTo = helper->transform().position();
    if (agent) agent->SetDestination(_GoTo);
    _State = 3;
}

// Draws at random from the waypoints other than the current goal. Each unreachable one is struck
// out, so the loop ends after at most one path check per candidate; if none is left, _GoTo stays
// as it was.
void BotController::SetNextWaypoint() {
    std::vector<glm::vec3> candidates;
    for (const auto& w : _Waypoints) {
        if (const engine::GameObject* o = w.get(); o && !SamePoint(o->transform().position(), _GoTo))
            candidates.push_back(o->transform().position());
    }
    while (!candidates.empty()) {
        // The result is used as an index, so the upper bound has to be exclusive.
        const int index = engine::Random::Range(0, static_cast<int>(candidates.size()));
        const glm::vec3 chosen = candidates[static_cast<std::size_t>(index)];
        if (CanReachPoint(chosen)) {
            _GoTo = chosen;
            if (engine::NavMeshAgent* agent = _NavMeshAgent.get()) agent->SetDestination(_GoTo);
            return;
        }
        candidates.erase(candidates.begin() + index);
    }
    engine::LogWarning("Enemy", "No reachable waypoints available.");
}

bool BotController::CanReachPoint(glm::vec3 point) const {
    const engine::NavMeshAgent* agent = _NavMeshAgent.get();
    // A partial path counts as unreachable, as does a missing agent.
    return agent && agent->CalculatePath(point).status == engine::NavPathStatus::Complete;
}

// The cheap tests come first and the ray last. A failed look leaves the earlier sighting
// untouched; only Track lets it expire.
Sighting BotController::LookForPlayer() {
    FPSController* player = Player();
    if (VariblesGlobal::_GameMode == GameModeConst::Ghost || !player ||
        player->PlayerState != PlayerStateConstants::Norm || _DontAttackPlayer)
        return Sighting::None;
    const glm::vec3 own = transform().position();
    const float distance = glm::distance(own, player->transform().position());
    if (distance > _viewDistance) return Sighting::None;
    const engine::GameObject* camera = player->MainCamera.get();
    const glm::vec3 eye = _eye ? _eye->transform().position() : own;
    const glm::vec3 toCamera =
        (camera ? camera->transform().position() : player->transform().position()) - eye;
    // AngleDegrees returns at most 180, so 360 lets an enemy that has noticed the player see all
    // round. Otherwise the limit is measured from straight ahead: 74 covers a cone 148 degrees
    // wide.
    const float limit = _isPlayerVisible ? 360.0f : _viewAngle;
    if (AngleDegrees(toCamera, transform().forward()) > limit) return Sighting::None;
    // Trigger volumes (door sensors, sound zones, the enemies' own sensors) do not block the view.
    const auto hit = engine::Physics::Raycast(
        eye, toCamera, _viewDistance, engine::Layers::DefaultRaycastMask(), engine::TriggerHits::Ignore);
    // The first solid thing along the ray has to be the player; anything nearer hides them.
    if (!hit || !hit->collider->gameObject().CompareTag("Player")) return Sighting::None;
    _isPlayerVisible = true;
    player->_EnemySeeYou = true;
    _playerVisibilityTimer = 0.0f;
    _lastSightingTime = engine::Time::time();
    return distance < _DistanceAttack ? Sighting::Caught : Sighting::Seen;
}

void BotController::FixedUpdate() {
    // A successful catch sets the player to Dead, which makes the next look return None, so one
    // catch starts one kill scene.
    if (LookForPlayer() == Sighting::Caught) _LoadDeadPromo();
}

void BotController::_LoadDeadPromo() {
    FPSController* player = Player();
    // An empty list would leave nothing to index below, so the player is not killed at all.
    if (!player || _killsPromo.empty()) return;
    player->PlayerState = std::string(PlayerStateConstants::Dead);
    player->_WhoKillMe = _Name;
    ChangeAnimationByBoolParameter("idle");
    InstantiateCached(std::string(kFadeScreen));
    InteractableItem::_DropObjectFromHand();
    if (CanvasFPSController* hud = CanvasFPSController::instance.get()) hud->hideControll();
    player->MovePlayerToSpawnPoint();
    _IndexPromoKill = engine::Random::Range(0, static_cast<int>(_killsPromo.size()));
    const classKillsPromo& kill = _killsPromo[static_cast<std::size_t>(_IndexPromoKill)];
    // Has to be placed before the PlayerDead event, whose handler moves this enemy home and would
    // take the scene with it.
    _promoKill = engine::Instantiate(kill._path, transform().position(), transform().rotation());
    StartRoutine(_EndPromoKill(kill._time));
    EventManager::TriggerEvent("PlayerDead");
}

engine::Routine BotController::_EndPromoKill(float _timeLeft) {
    co_await engine::WaitSeconds(_timeLeft);
    InstantiateCached(std::string(kFadeScreen));
    if (engine::GameObject* promo = _promoKill.get()) {
        promo->SetActive(false);
        scene().Destroy(*promo);
    }
    FPSController* player = Player();
    // With 2 lives the player returns to play; with 1 the losing end starts. The count itself is
    // not changed here.
    if (VariblesGlobal::_Lifes > 1) {
        if (CanvasFPSController* hud = CanvasFPSController::instance.get()) hud->showControll();
        if (player) player->PlayerState = std::string(PlayerStateConstants::Norm);
        engine::Instantiate("E/UI/CanvasLifeMinus");
    } else {
        const int pick = engine::Random::Range(0, static_cast<int>(_BadsPromo.size()));
        // With no scenes listed the pick is unused and an empty path is passed on.
        StartLosingEnd(_BadsPromo.empty() ? std::string() : _BadsPromo[static_cast<std::size_t>(pick)]._path);
    }
}

void BotController::PlayerDead() {
    // A knocked-down enemy stays with its ragdoll until it revives.
    if (_botState == BotStateConstants::Dead) return;
    ChangeAnimationByBoolParameter("idle");
    // Cancels a wait too, so the enemy is back on patrol once the player lives again.
    _botState = std::string(BotStateConstants::Norm);
    const glm::vec3 home =
        (_SpawnPoint ? _SpawnPoint->transform().position() : transform().position()) + kRaise;
    TeleportTo(home);
    _State = 0;
}

// Moves the transform and the agent together and makes the destination the goal, so the distance
// left is zero. Called with the enemy's own position, it serves as a stop.
void BotController::TeleportTo(glm::vec3 destination) {
    transform().setPosition(destination);
    if (engine::NavMeshAgent* agent = _NavMeshAgent.get(); agent && agent->enabled())
        agent->Warp(destination);
    _GoTo = destination;
}

void BotController::ChangeAnimationByBoolParameter(const std::string& boolParameterName) {
    // Callers ask for an animation every frame; only a change reaches the animator.
    if (boolParameterName == _oldAnimation) return;
    _oldAnimation = boolParameterName;
    engine::Animator* a = animator.get();
    if (!a) return;
    // Clears every parameter first so that one animation is on at a time, which treats them all as
    // booleans.
    for (const std::string& name : a->parameterNames()) a->SetBool(name, false);
    a->SetBool(boolParameterName, true);
}

// Swaps the enemy for a ragdoll. The direction is multiplied by the power as given, so its length
// matters; without a ragdoll path the enemy stays on its feet.
void BotController::_DropRagdoll(glm::vec3 _Vector3, float _Power, float _TimeWait) {
    if (_RagDollPath.empty()) return;
    // Marks it as down so that _GoToPlayer and PlayerDead leave it alone while the ragdoll lies
    // there.
    _botState = std::string(BotStateConstants::Dead);
    engine::GameObject* ragdoll =
        engine::Instantiate(_RagDollPath, transform().position(), transform().rotation());
    if (BotEnemyRagDoll* body = ragdoll ? ragdoll->GetComponent<BotEnemyRagDoll>() : nullptr) {
        body->_Power = _Vector3 * _Power;
        body->_Parent = engine::Ref<engine::GameObject>(gameObject());
        body->_TimeWait = _TimeWait;
    }
    gameObject().SetActive(false);
}

// Undoes the Dead state and wipes the memory of the player, so a revived enemy starts with a new
// waypoint. It changes neither the position nor the active flag.
void BotController::_ActivateBot() {
    _isPlayerVisible = false;
    _playerVisibilityTimer = 0.0f;
    _State = 0;
    _botState = std::string(BotStateConstants::Norm);
}

double BotController::SecondsSinceAnySighting() {
    // With no enemy or no scene the result is about a billion seconds, which reads as "long ago".
    // Otherwise the newest sighting counts: at time 50, sightings at 20 and 47 give 3.
    double latest = -1e9;
    if (engine::Scene* s = engine::Scene::active()) {
        for (BotController* bot : s->FindObjectsOfType<BotController>(true))
            latest = std::max(latest, bot->_lastSightingTime);
    }
    return engine::Time::time() - latest;
}

void RegisterBotController() {
    engine::ClassRegistry::Global()
        .Add<BotController>("BotController")
        .Field("animator", &BotController::animator)
        .Field("_eye", &BotController::_eye)
        .Field("_viewAngle", &BotController::_viewAngle)
        .Field("_viewDistance", &BotController::_viewDistance)
        .Field("_DistanceAttack", &BotController::_DistanceAttack)
        .Field("_DontAttackPlayer", &BotController::_DontAttackPlayer)
        .Operation("PlayerDead", &BotController::PlayerDead)
        .Operation("_SetState0", &BotController::_SetState0)
        .Operation("_GoToPlayer", &BotController::_GoToPlayer)
        .Operation("_ActivateBot", &BotController::_ActivateBot);
}

}  // namespace game
