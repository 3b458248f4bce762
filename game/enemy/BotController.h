#pragma once
// One enemy: patrols between the level's waypoints, sees the player in a cone (everywhere
// while it tracks), hears noises, chases, and catches the player at close range, which
// starts the kill cutscene. Both variants fill in their data and then run this start-up.
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
class Animator;
class NavMeshAgent;
}  // namespace engine

namespace game {

// One kill (or bad-ending) cutscene: its template and how long it plays before the run goes on.
struct classKillsPromo {
    std::string _path;
    float _time = 0.0f;
};

// What one sight test found.
enum class Sighting { None, Seen, Caught };

class BotController : public engine::Behaviour {
public:
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::GameObject> _eye;
    engine::Ref<engine::NavMeshAgent> _NavMeshAgent;
    std::vector<engine::Ref<engine::GameObject>> _Waypoints;
    glm::vec3 _GoTo{0.0f};
    engine::Ref<engine::GameObject> _SpawnPoint;
    std::vector<classKillsPromo> _killsPromo;
    std::vector<classKillsPromo> _BadsPromo;
    std::string _Name;
    std::string _RagDollPath;
    std::vector<std::string> _Buffs;
    int _State = 0;
    bool _isPlayerVisible = false;
    float _viewAngle = 90.0f;
    float _viewDistance = 50.0f;
    float _playerVisibilityTimer = 0.0f;
    float _playerVisibilityThreshold = 3.0f;
    int _IndexPromoKill = 0;
    engine::Ref<engine::GameObject> _promoKill;
    std::string _oldAnimation;
    float _timerState4 = 0.0f;
    float _timerState1 = 0.0f;
    float _timerState5 = 0.0f;
    std::string _botState = "norm";
    float _DistanceAttack = 2.0f;
    bool _DontAttackPlayer = false;
    // Game time of the last sighting, or a large negative number: hiding asks how recent it is.
    double _lastSightingTime = -1e9;

    void PlayerDead();
    void _SetState0() { _State = 0; }
    void _GoToPlayer();
    void SetNextWaypoint();
    bool CanReachPoint(glm::vec3 point) const;
    void _LoadDeadPromo();
    void TeleportTo(glm::vec3 destination);
    void ChangeAnimationByBoolParameter(const std::string& boolParameterName);
    void _DropRagdoll(glm::vec3 _Vector3, float _Power, float _TimeWait);
    void _ActivateBot();
    // The sight test of one physics step, without acting on a catch.
    Sighting LookForPlayer();

    // How long the player's "an enemy sees you" flag outlasts the last sighting, seconds.
    static constexpr float kSeeYouHold = 0.2f;

    // Seconds since any living enemy last saw the player (a very large number if none ever did).
    static double SecondsSinceAnySighting();

protected:
    // The variant's data, set before the common start-up.
    virtual void SetVariantData() {}
    void Start() override;
    void Update() override;
    void FixedUpdate() override;

private:
    void ApplyMode();
    void Track();
    void StepState();
    void StandAndWatch(float& timer, bool endWait);
    void TurnTowards(glm::vec3 target, float factor);
    engine::Routine _EndPromoKill(float _timeLeft);
};

void RegisterBotController();

}  // namespace game
