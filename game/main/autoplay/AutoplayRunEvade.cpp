#include "game/main/autoplay/AutoplayRun.h"

#include <algorithm>
#include <limits>

#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/scene/Scene.h"

namespace game::autoplay {
namespace {

// In hard mode the enemies walk nearly as fast as the player and see 40 m across 110 degrees: one
// not yet tracking the player is kept further off (metres on foot), so the player is gone before it
// looks their way.
constexpr float kHardNearWithin = 12.0f;
// The head start (metres) a way must keep over every enemy to be taken: a catch needs 2.
constexpr float kSafeLead = 3.0f;
// Seconds from stopping at a wardrobe to being inside it (turning to it, the use key).
constexpr float kEnterSeconds = 1.5f;
// Out of the way, a new look at the enemies this often (seconds of walking), a way judged by its
// first stretch of this many metres...
constexpr float kFleeLeg = 1.5f;
constexpr float kFleeStretch = 8.0f;
// ...for this long at most before the task is taken up again, come what may.
constexpr double kLongestEvasion = 60.0;
// Inside a wardrobe it waits until every enemy has this far to walk to it (and as far again as one
// still tracking the player walks before it gives up), or this long has passed.
constexpr float kLeaveWhenEnemiesBeyond = 16.0f;
constexpr float kLongestHide = 120.0f;
// Beside the wardrobe, back in when an enemy has less than this to walk (metres); rounds of that.
constexpr float kStepBackInWithin = 10.0f;
constexpr int kHideRounds = 4;

}  // namespace

bool AutoplayRun::Threatened(const std::vector<Enemy>& enemies) {
    const glm::vec3 at = walker_->feet();
    for (const Enemy& enemy : enemies) {
        const float near = VariblesGlobal::_GameMode == GameModeConst::Hard ? kHardNearWithin : kNearWithin;
        const float within = enemy.tracking ? kTrackedWithin : near;
        if (glm::distance(enemy.position, at) < within && EnemyWalk(enemy, at) < within) return true;
    }
    return false;
}

void AutoplayRun::Evade() {
    evading_ = true;
    catchesBeforeEvasion_ = catches_;
    ++evasions_;
    refused_.clear();
    engine::LogInfo("Autoplay", "{} at {:.1f} s: out of the way {}", script_.name, gameSeconds(),
                    lastPicture_);
    for (const double until = gameSeconds() + kLongestEvasion;
         !Ended() && state() == PlayerStateConstants::Norm && catches_ == catchesBeforeEvasion_ &&
         gameSeconds() < until;) {
        const std::vector<Enemy> enemies = LiveEnemies(engine_.scene(), walker_->feet());
        if (!Threatened(enemies)) break;
        if (ShkaffHide* wardrobe = SafeWardrobe(enemies); wardrobe && HideIn(*wardrobe)) continue;
        if (fightsBack_ && ThrowGrenade(enemies)) continue;
        walker_->WalkFor(FleePoint(enemies), kFleeLeg);
    }
    engine::Input::SetKey(engine::Key::W, false);
    evading_ = false;
}

ShkaffHide* AutoplayRun::SafeWardrobe(const std::vector<Enemy>& enemies) {
    ShkaffHide* best = nullptr;
    float shortest = std::numeric_limits<float>::max();
    for (ShkaffHide* wardrobe : engine_.scene().FindObjectsOfType<ShkaffHide>()) {
        if (std::find(refused_.begin(), refused_.end(), wardrobe) != refused_.end()) continue;
        const engine::NavPath path = walker_->PathTo(wardrobe->transform().position());
        if (path.status != engine::NavPathStatus::Complete || path.length() >= shortest) continue;
        if (HeadStart(path, enemies, 0.0f, kEnterSeconds) < kSafeLead) continue;
        // A wardrobe refuses a player an enemy has just seen: one that tracks the player follows them
        // there, and must not have them in sight by the time they step in.
        const glm::vec3 eye = path.corners.back() + glm::vec3(0.0f, 1.35f, 0.0f);
        const float seconds = path.length() / kPlayerSpeed + kEnterSeconds;
        if (std::any_of(enemies.begin(), enemies.end(), [&](const Enemy& e) {
                return InEnemySight(e, eye, EnemyAhead(e, path.corners.back(), e.speed * seconds));
            }))
            continue;
        shortest = path.length();
        best = wardrobe;
    }
    return best;
}

glm::vec3 AutoplayRun::FleePoint(const std::vector<Enemy>& enemies) {
    const glm::vec3 at = walker_->feet();
    std::vector<glm::vec3> candidates = waypoints_;
    for (float radius : {5.0f, 10.0f}) {
        for (int i = 0; i < 12; ++i) {
            const float a = glm::radians(30.0f * static_cast<float>(i));
            candidates.push_back(at + glm::vec3(radius * std::sin(a), 0.0f, radius * std::cos(a)));
        }
    }
    const std::vector<ShkaffHide*> wardrobes = engine_.scene().FindObjectsOfType<ShkaffHide>();
    for (ShkaffHide* wardrobe : wardrobes) candidates.push_back(wardrobe->transform().position());
    const bool tracked =
        std::any_of(enemies.begin(), enemies.end(), [](const Enemy& e) { return e.tracking; });
    glm::vec3 best = at;
    float bestScore = -std::numeric_limits<float>::max();
    for (const glm::vec3& candidate : candidates) {
        const engine::NavPath path = walker_->PathTo(candidate);
        if (path.status == engine::NavPathStatus::Invalid || path.corners.size() < 2) continue;
        if (path.length() < 3.0f) continue;
        const engine::NavPath leg = FirstStretch(path, kFleeStretch);
        const glm::vec3 end = leg.corners.back();
        // The head start kept along the stretch walked before the next look (more than the safe one
        // buys nothing), less so along the whole way (room to run on, not a dead end), more for an
        // end out of every enemy's sight, where one that tracks the player soon loses it, and a way
        // that leads nearer a wardrobe. Where one catch ends the run, not while an enemy tracks the
        // player: a wardrobe refuses a player just seen, and the one nearest may stand in a room with
        // one door (the bedroom), where the chase ends in a corner.
        float score = std::min(HeadStart(leg, enemies, 0.0f, 0.0f), kSafeLead * 2.0f) +
                      0.5f * std::min(HeadStart(path, enemies, 0.0f, 0.0f), kSafeLead * 2.0f);
        const glm::vec3 eye = end + glm::vec3(0.0f, 1.35f, 0.0f);
        if (std::none_of(enemies.begin(), enemies.end(),
                         [&](const Enemy& e) { return InEnemySight(e, eye); }))
            score += 3.0f;
        float nearest = std::numeric_limits<float>::max();
        for (ShkaffHide* wardrobe : wardrobes) {
            if (std::find(refused_.begin(), refused_.end(), wardrobe) != refused_.end()) continue;
            const engine::NavPath way = walker_->PathBetween(end, wardrobe->transform().position());
            if (way.status == engine::NavPathStatus::Complete) nearest = std::min(nearest, way.length());
        }
        if (nearest < std::numeric_limits<float>::max() && !(fightsBack_ && tracked)) score -= 0.1f * nearest;
        if (score > bestScore) {
            bestScore = score;
            best = end;
        }
    }
    return best;
}

bool AutoplayRun::HideIn(ShkaffHide& wardrobe) {
    engine::LogInfo("Autoplay", "{} at {:.1f} s: to the wardrobe {}", script_.name, gameSeconds(),
                    wardrobe.gameObject().transform().parent()
                        ? wardrobe.gameObject().transform().parent()->gameObject().name()
                        : wardrobe.gameObject().name());
    if (!StepIn(wardrobe)) {
        refused_.push_back(&wardrobe);
        return false;
    }
    // An enemy that tracked the player still does when they come out: hiding holds its count of
    // seconds without a sight. So the player waits beside the wardrobe, unseen, until it gives up,
    // and steps back in while it comes to look where they were.
    for (int round = 0; round < kHideRounds && !Ended(); ++round) {
        walker_->Wait(2.0f);
        for (float waited = 0.0f; waited < kLongestHide && !SafeToLeave() && !Ended(); waited += 0.5f)
            walker_->Wait(0.5f);
        StepOut();
        while (!Ended() && state() == PlayerStateConstants::Norm && AnyTracking() && !Closing())
            walker_->Wait(Walker::kFrame * 2);
        if (!Closing() && !AnyHeadingHere()) return true;
        if (!StepIn(wardrobe)) return true;
    }
    return true;
}

bool AutoplayRun::StepIn(ShkaffHide& wardrobe) {
    const std::string failure = walker_->UseAt(wardrobe.gameObject());
    if (failure.empty() && state() == PlayerStateConstants::Hide) return true;
    engine::LogInfo("Autoplay", "{} at {:.1f} s: not in the wardrobe: {}", script_.name, gameSeconds(),
                    failure.empty() ? "an enemy saw the player" : failure);
    return false;
}

void AutoplayRun::StepOut() {
    engine::LogInfo("Autoplay", "{} at {:.1f} s: out of the wardrobe {}", script_.name, gameSeconds(),
                    lastPicture_);
    engine::Input::SetKey(engine::Key::E, true);
    walker_->Wait(Walker::kFrame);
    engine::Input::SetKey(engine::Key::E, false);
    walker_->Wait(Walker::kFrame);
}

bool AutoplayRun::AnyTracking() {
    const std::vector<Enemy> enemies = LiveEnemies(engine_.scene(), walker_->feet());
    return std::any_of(enemies.begin(), enemies.end(),
                       [](const Enemy& e) { return e.bot->_isPlayerVisible; });
}

bool AutoplayRun::AnyHeadingHere() {
    const glm::vec3 at = walker_->feet();
    for (const Enemy& enemy : LiveEnemies(engine_.scene(), at)) {
        if (enemy.bot->_State == 1 && glm::distance(enemy.bot->_GoTo, at) < kNearWithin) return true;
    }
    return false;
}

bool AutoplayRun::Closing() {
    const glm::vec3 at = walker_->feet();
    for (const Enemy& enemy : LiveEnemies(engine_.scene(), at)) {
        if (EnemyWalk(enemy, at) < kStepBackInWithin) return true;
    }
    return false;
}

bool AutoplayRun::SafeToLeave() {
    const glm::vec3 at = walker_->feet();
    for (const Enemy& enemy : LiveEnemies(engine_.scene(), at)) {
        // One that still tracks the player walks straight for them once they are out, until it has
        // gone without a sight of them for its threshold.
        const BotController& bot = *enemy.bot;
        const float homing =
            enemy.tracking
                ? enemy.speed * std::max(0.0f, bot._playerVisibilityThreshold - bot._playerVisibilityTimer)
                : 0.0f;
        if (glm::distance(bot._GoTo, at) < kNearWithin ||
            EnemyWalk(enemy, at) < kLeaveWhenEnemiesBeyond + homing)
            return false;
    }
    return true;
}

}  // namespace game::autoplay
