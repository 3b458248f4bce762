#include "game/main/autoplay/Autoplayer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <set>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/app/Engine.h"
#include "engine/app/Settings.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/physics/Collider.h"
#include "engine/save/SavePackage.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"
#include "game/core/EventManager.h"
#include "game/core/GameConstants.h"
#include "game/core/Markers.h"
#include "game/core/VariblesGlobal.h"
#include "game/danger/CanvasLifeMinus.h"
#include "game/danger/Hiding.h"
#include "game/enemy/BotController.h"
#include "game/frontend/CanvasWinWindows.h"
#include "game/items/BackpackManager.h"
#include "game/items/CanvasBackPack.h"
#include "game/items/InteractableItem.h"
#include "game/main/autoplay/Evasion.h"
#include "game/main/autoplay/FightBack.h"
#include "game/main/autoplay/StationBot.h"
#include "game/main/autoplay/Walker.h"
#include "game/player/FPSController.h"
#include "game/world/ritual/CandleRitual.h"

namespace game::autoplay {
namespace {

constexpr const char* kWin = "win";
// A task that fails (a catch moved the player, an enemy stood in the way) is tried again from
// where the player stands, this many times in all.
constexpr int kTries = 3;
// ...after shutting the open doors this near (metres).
constexpr float kCloseDoorsWithin = 10.0f;
// An enemy that knows where the player is and has this far to walk to them (metres), or any enemy
// this near, sends the player out of its way. In hard mode the enemies walk nearly as fast as the
// player and see 40 m across 110 degrees: one not yet tracking the player is kept further off, so
// the player is gone before it looks their way.
constexpr float kTrackedWithin = 16.0f;
constexpr float kNearWithin = 6.0f;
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
// Tries of one task in which no enemy had to be evaded, and tries in all.
constexpr int kMostRounds = 12;
// The corridor outside the shrine's door, and how many rounds of its candles are tried.
constexpr glm::vec3 kOutsideShrine{1.4f, 3.5f, 5.0f};
constexpr int kShrineRounds = 8;
// How far on foot (metres) the player goes for an item to hold before fetching one from the shrine.
constexpr float kHoldWithin = 25.0f;
// Where one catch ends the run, grenades lying this near on foot (metres) are taken between tasks,
// up to this many, to throw at an enemy that closes in with no wardrobe in safe reach.
constexpr const char* kGrenade = "Grenade";
constexpr float kArmWithin = 10.0f;
constexpr int kGrenadesCarried = 2;
// After a throw, the player walks away this long (seconds) so the blast reaches only the enemy.
constexpr float kAfterThrow = 1.2f;

// Modes in which a catch costs so much that the player goes out of its way to fight back.
bool FightsBack(const std::string& mode) {
    return mode == GameModeConst::Hard;
}

// Whether the save file on disk, read afresh, marks achievement `id` completed.
bool AchievementOnDisk(int id) {
    const auto password = engine::Settings::Get<std::string>("savePassword", "");
    if (password.empty()) return false;
    const engine::SavePackage save(engine::SaveSettings{{}, password});
    for (const nlohmann::json& record : save.GetRecords("achievementsList")) {
        if (record.value("_ID", -1) == id && record.value("_Completed", false)) return true;
    }
    return false;
}

class Autoplayer {
public:
    Autoplayer(const RouteScript& script, const LevelPlan& plan, std::uint64_t seed)
        : script_(script), plan_(plan), engine_(engine::EngineConfig{seed}) {}

    // Loads the level and ends its opening cutscene as its skip button does; false when there is
    // no level or no player.
    bool Start();
    // Plays the route; the outcome ("win", or what ended the run).
    std::string Play();

    double gameSeconds() const { return engine::Time::time() - startTime_; }
    std::uint64_t frames() const { return engine::Time::frameCount() - startFrame_; }

private:
    FPSController* player() const { return FPSController::instance.get(); }
    std::string state() const { return player() ? player()->PlayerState : ""; }
    bool Ended() const;
    bool Lost() const;
    // After a catch the life-loss screen waits for its close button: pressed once it shows. An
    // enemy coming for the player sends it out of the way first. True when it moved the player.
    bool Tend();
    // Logs where a catch happened and where the enemies stood the frame before.
    void NoteCatch();
    bool Threatened(const std::vector<Enemy>& enemies);
    // Inside the candle room, whose door keeps the enemies out while it is down (and a way out
    // planned round an enemy would find it down).
    bool InShrine() const;
    // Out of the enemies' way: into a wardrobe it reaches well before them, or else away along the
    // way that keeps the largest head start, a short leg at a time, until no enemy comes for it.
    void Evade();
    ShkaffHide* SafeWardrobe(const std::vector<Enemy>& enemies);
    glm::vec3 FleePoint(const std::vector<Enemy>& enemies);
    // Inside until the enemies are far and none tracks the player; false when the wardrobe refused
    // the player.
    bool HideIn(ShkaffHide& wardrobe);
    bool StepIn(ShkaffHide& wardrobe);
    void StepOut();
    bool AnyTracking();
    // An enemy walking to where the player is (a tracking one gives up by coming to look there).
    bool AnyHeadingHere();
    // An enemy near enough on foot that the player beside a wardrobe steps back in.
    bool Closing();
    bool SafeToLeave();
    std::string Outcome(const std::string& failure) const;

    // Runs `task` until it succeeds, the run ends or the tries run out; its last failure or "".
    std::string Attempt(const std::function<std::string()>& task);
    std::string ClearStation(const PlanPlace& station);
    std::string ClearWay(const PlanPlace& place);
    // Takes what `steps` will need before walking to the first of them, as a player gathers a
    // chain's items before setting out.
    std::string Gather(const std::vector<ClearStep>& steps);
    std::string Finish(const ClearStep& step);
    // Whether what `steps` use fits beside what is carried: the hand and the backpack's places. Past
    // that a take drops the held item at the player's feet, where it may stand in a doorway.
    bool Fits(const std::vector<ClearStep>& steps) const;

    // How many of `item` the player holds, in hand and in the backpack.
    int Carried(const std::string& item) const;
    // Unless `count` of `item` are carried, walks to the nearest one lying in the level and takes it
    // with the use key.
    std::string Take(const std::string& item, int count = 1);
    // Goes into the shrine for an item that lies there, then out again past its candles.
    std::string TakeFromShrine(engine::GameObject& item);
    std::string LeaveShrine();
    // With a hand full, an item taken goes into the backpack, where a catch cannot knock it out: one
    // dropped in the shrine's doorway is shut in for good once the door comes down. So with an empty
    // hand the player first takes the nearest item lying in reach that the run can do without, and
    // puts it down again once out.
    std::string HoldSomething(const engine::GameObject& besides);
    // Every item the route's stations, way and escape take.
    std::vector<std::string> ItemsNeeded() const;
    // Takes a stored item out into the hand through the backpack screen.
    std::string ToHand(const std::string& item);
    // Takes the nearest grenade lying within kArmWithin on foot, unless enough are carried or no
    // place is free for one.
    void Arm();
    // Throws a grenade at the nearest enemy that comes for the player, when one is carried and the
    // enemy is in throwing range and in sight, and walks on out of the blast; false when it did not.
    bool ThrowGrenade(const std::vector<Enemy>& enemies);
    // What a use needs, fetched from the level if not carried, the item in hand.
    std::string Supply(const ClearStep& step);

    const RouteScript& script_;
    const LevelPlan& plan_;
    engine::Engine engine_;
    const bool fightsBack_ = FightsBack(VariblesGlobal::_GameMode);
    std::unique_ptr<Walker> walker_;
    std::unique_ptr<StationBot> bot_;
    engine::GameObject* shrine_ = nullptr;  // the candle room's entrance zone, kept out of
    bool evading_ = false;                  // Tend runs inside the walks it makes itself
    int catchesBeforeEvasion_ = 0;
    engine::Aabb shrineRoom_{glm::vec3(0.0f), glm::vec3(0.0f)};  // its floor, and the height of a storey
    int evasions_ = 0;
    int catches_ = 0;
    std::vector<glm::vec3> waypoints_;  // the enemies' patrol points: places the way away may lead to
    std::vector<ShkaffHide*> refused_;  // wardrobes that refused the player during this evasion
    std::string lastState_;
    int lastGrenades_ = 0;
    std::set<const BotController*> downed_;  // the enemies lying knocked down, each logged once
    std::string lastPicture_;                // where the player and the enemies stood the frame before
    double startTime_ = 0.0;
    std::uint64_t startFrame_ = 0;
};

bool Autoplayer::Start() {
    if (!engine_.LoadSceneNow("Game0")) return false;
    startTime_ = engine::Time::time();
    startFrame_ = engine::Time::frameCount();
    engine_.Frame(Walker::kFrame);
    EventManager::TriggerEvent("PromoEnd");
    engine_.Frame(Walker::kFrame);
    if (!player()) return false;
    walker_ = std::make_unique<Walker>(engine_, *player());
    // A catch puts the player back at the spawn: a way out of an enemy's reach planned before it
    // leads back past that enemy, so the evasion ends with it (the walks of a task plan afresh).
    walker_->StopWhen([this] { return Ended() || (evading_ && catches_ != catchesBeforeEvasion_); });
    walker_->BeforeEachFrame([this] { return Tend(); });
    for (const PointBot* point : engine_.scene().FindObjectsOfType<PointBot>())
        waypoints_.push_back(point->transform().position());
    // The shrine shuts in whoever steps in and lights its candles: the way round is the way.
    shrine_ = engine_.scene().Find("CandleRoom/Candles");
    if (shrine_) walker_->Avoid(*shrine_);
    if (const engine::GameObject* room = engine_.scene().Find("House/FirstFloor/Shrine")) {
        for (const engine::Collider* floor : room->GetComponentsInChildren<engine::Collider>()) {
            shrineRoom_ = floor->bounds();
            shrineRoom_.max.y += 3.0f;
        }
    }
    walker_->Rebake();
    bot_ = std::make_unique<StationBot>(engine_.scene(), *walker_,
                                        [this](const ClearStep& step) { return Supply(step); });
    return true;
}

bool Autoplayer::Lost() const {
    // The last catch leaves the player "dead" and ends on the losing result screen.
    for (const CanvasWinWindows* screen : engine::Scene::active()->FindObjectsOfType<CanvasWinWindows>()) {
        if (screen->_BadEnding) return true;
    }
    return false;
}

bool Autoplayer::Ended() const {
    const std::string s = state();
    return s.empty() || s == PlayerStateConstants::Win || s == PlayerStateConstants::Loose || Lost() ||
           gameSeconds() >= kGameSecondsBudget;
}

void Autoplayer::NoteCatch() {
    if (state() == PlayerStateConstants::Dead && lastState_ == PlayerStateConstants::Norm) {
        ++catches_;
        engine::LogInfo("Autoplay", "{} at {:.1f} s: caught by {} {}{}", script_.name, gameSeconds(),
                        player()->_WhoKillMe, lastPicture_,
                        fightsBack_ ? fmt::format("; {} grenades carried", lastGrenades_) : "");
    }
    lastState_ = state();
    lastGrenades_ = Carried(kGrenade);
    for (BotController* bot : engine_.scene().FindObjectsOfType<BotController>(true)) {
        const bool down = bot->_botState == BotStateConstants::Dead;
        if (down && !downed_.count(bot))
            engine::LogInfo("Autoplay", "{} at {:.1f} s: {} knocked down", script_.name, gameSeconds(),
                            bot->_Name);
        if (down)
            downed_.insert(bot);
        else
            downed_.erase(bot);
    }
    const glm::vec3 at = walker_->feet();
    lastPicture_ = fmt::format("at ({:.1f}, {:.1f}, {:.1f})", at.x, at.y, at.z);
    for (const Enemy& enemy : LiveEnemies(engine_.scene(), at)) {
        lastPicture_ += fmt::format("; {} at ({:.1f}, {:.1f}, {:.1f}){}", enemy.bot->_Name, enemy.position.x,
                                    enemy.position.y, enemy.position.z, enemy.tracking ? " tracking" : "");
    }
}

bool Autoplayer::Tend() {
    NoteCatch();
    // Caught: the player is put back at the spawn with the movement keys reset, so W must be let
    // go and pressed again to walk on. The player reads no keys while the kill plays nor while the
    // life-loss screen holds the game, so W stays up until the game runs again: a press made
    // before then is never seen, and a W held on from it walks nowhere.
    if (state() == PlayerStateConstants::Dead || VariblesGlobal::_GamePause)
        engine::Input::SetKey(engine::Key::W, false);
    for (CanvasLifeMinus* screen : engine_.scene().FindObjectsOfType<CanvasLifeMinus>()) {
        if (screen->_Button && screen->_Button->activeInHierarchy()) screen->_Close();
    }
    // A key let go in the frame it went down would be lost: the walks press W themselves, and a use
    // under way is let finish.
    if (evading_ || InShrine() || state() != PlayerStateConstants::Norm ||
        engine::Input::GetKey(engine::Key::E))
        return false;
    if (!Threatened(LiveEnemies(engine_.scene(), walker_->feet()))) return false;
    Evade();
    return true;
}

bool Autoplayer::InShrine() const {
    const glm::vec3 at = walker_->feet() + glm::vec3(0.0f, 0.5f, 0.0f);
    return glm::all(glm::greaterThan(at, shrineRoom_.min)) && glm::all(glm::lessThan(at, shrineRoom_.max));
}

bool Autoplayer::Threatened(const std::vector<Enemy>& enemies) {
    const glm::vec3 at = walker_->feet();
    for (const Enemy& enemy : enemies) {
        const float near = VariblesGlobal::_GameMode == GameModeConst::Hard ? kHardNearWithin : kNearWithin;
        const float within = enemy.tracking ? kTrackedWithin : near;
        if (glm::distance(enemy.position, at) < within && EnemyWalk(enemy, at) < within) return true;
    }
    return false;
}

void Autoplayer::Evade() {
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

ShkaffHide* Autoplayer::SafeWardrobe(const std::vector<Enemy>& enemies) {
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

glm::vec3 Autoplayer::FleePoint(const std::vector<Enemy>& enemies) {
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

bool Autoplayer::HideIn(ShkaffHide& wardrobe) {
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

bool Autoplayer::StepIn(ShkaffHide& wardrobe) {
    const std::string failure = walker_->UseAt(wardrobe.gameObject());
    if (failure.empty() && state() == PlayerStateConstants::Hide) return true;
    engine::LogInfo("Autoplay", "{} at {:.1f} s: not in the wardrobe: {}", script_.name, gameSeconds(),
                    failure.empty() ? "an enemy saw the player" : failure);
    return false;
}

void Autoplayer::StepOut() {
    engine::LogInfo("Autoplay", "{} at {:.1f} s: out of the wardrobe {}", script_.name, gameSeconds(),
                    lastPicture_);
    engine::Input::SetKey(engine::Key::E, true);
    walker_->Wait(Walker::kFrame);
    engine::Input::SetKey(engine::Key::E, false);
    walker_->Wait(Walker::kFrame);
}

bool Autoplayer::AnyTracking() {
    const std::vector<Enemy> enemies = LiveEnemies(engine_.scene(), walker_->feet());
    return std::any_of(enemies.begin(), enemies.end(),
                       [](const Enemy& e) { return e.bot->_isPlayerVisible; });
}

bool Autoplayer::AnyHeadingHere() {
    const glm::vec3 at = walker_->feet();
    for (const Enemy& enemy : LiveEnemies(engine_.scene(), at)) {
        if (enemy.bot->_State == 1 && glm::distance(enemy.bot->_GoTo, at) < kNearWithin) return true;
    }
    return false;
}

bool Autoplayer::Closing() {
    const glm::vec3 at = walker_->feet();
    for (const Enemy& enemy : LiveEnemies(engine_.scene(), at)) {
        if (EnemyWalk(enemy, at) < kStepBackInWithin) return true;
    }
    return false;
}

bool Autoplayer::SafeToLeave() {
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

std::string Autoplayer::Outcome(const std::string& failure) const {
    const std::string s = state();
    if (s == PlayerStateConstants::Win) return kWin;
    if (s.empty() || s == PlayerStateConstants::Loose || Lost()) return "bad ending";
    if (gameSeconds() >= kGameSecondsBudget) return "out of time";
    return failure.empty() ? "no win at the escape" : failure;
}

std::string Autoplayer::Attempt(const std::function<std::string()>& task) {
    std::string failure;
    for (int i = 0, round = 0; i < kTries && round < kMostRounds && !Ended(); ++round) {
        const int evasions = evasions_;
        if (failure = task(); failure.empty()) return {};
        if (Ended()) break;
        // A task broken off to get out of an enemy's way has not failed.
        if (evasions_ == evasions) ++i;
        engine::LogInfo("Autoplay", "{} at {:.1f} s: {}; trying again", script_.name, gameSeconds(), failure);
        walker_->BackOff(0.5f);
        walker_->Wait(2.5f);
        // An open leaf may stand across the way (the bathroom door swung over the attic stair's foot),
        // near the player or near where the task was headed.
        const glm::vec3 goal = walker_->lastGoal();
        walker_->CloseDoorsNear(walker_->feet(), kCloseDoorsWithin);
        if (glm::distance(goal, walker_->feet()) > kCloseDoorsWithin)
            walker_->CloseDoorsNear(goal, kCloseDoorsWithin);
    }
    return Ended() ? "" : failure;
}

std::string Autoplayer::Play() {
    std::vector<std::function<std::string()>> tasks;
    tasks.push_back([this] { return bot_->FetchBackpack(); });
    for (const std::string& item : script_.takeFirst) tasks.push_back([this, item] { return Take(item); });
    for (const std::string& name : script_.stations) {
        const PlanPlace* station = plan_.Station(name);
        if (!station) return "the level plan has no station " + name;
        tasks.push_back([this, station] { return ClearStation(*station); });
    }
    const PlanPlace* route = plan_.Route(script_.name);
    if (!route) return "the level plan has no route " + script_.name;
    // Everything the escape's uses take is gathered in one round before walking to it: fetching
    // each item only when its use comes (the rope trap takes four) walks the level to and fro.
    tasks.push_back([this] { return Fits(script_.finish) ? Gather(script_.finish) : ""; });
    tasks.push_back([this, route] { return ClearWay(*route); });
    for (const ClearStep& step : script_.finish) tasks.push_back([this, &step] { return Finish(step); });

    for (const auto& task : tasks) {
        if (Ended()) break;
        if (fightsBack_) Arm();
        if (std::string failure = Attempt(task); !failure.empty()) return Outcome(failure);
    }
    // The ending takes hold within the use; a moment more lets a trigger volume report.
    for (int i = 0; i < 40 && !Ended(); ++i) walker_->Wait(Walker::kFrame);
    return Outcome("");
}

std::string Autoplayer::Gather(const std::vector<ClearStep>& steps) {
    // Two boards for two gaps: as many of a kind as the uses ahead take.
    std::map<std::string, int> needed;
    std::map<std::string, int> repeats;
    for (const ClearStep& step : steps) {
        if (++repeats[step.path] > bot_->UsesLeft(step)) continue;
        for (const std::string& item : step.backpack) {
            if (std::string failure = Take(item, ++needed[item]); !failure.empty()) return failure;
        }
        if (step.item.empty()) continue;
        if (std::string failure = Take(step.item, ++needed[step.item]); !failure.empty()) return failure;
    }
    return {};
}

std::string Autoplayer::ClearWay(const PlanPlace& place) {
    if (std::string failure = Gather(place.clear); !failure.empty()) return failure;
    for (const ClearStep& step : place.clear) {
        // Once the place can be walked to, what is left in the way is not in the way.
        if (walker_->Reaches(place.place)) break;
        // Done on an earlier try.
        if (bot_->Done(step)) continue;
        if (std::string failure = bot_->Do(step); !failure.empty()) return failure;
        walker_->Rebake();
    }
    return walker_->WalkTo(place.place);
}

std::string Autoplayer::ClearStation(const PlanPlace& station) {
    if (std::string failure = Gather(station.use); !failure.empty()) return failure;
    if (std::string failure = ClearWay(station); !failure.empty()) return failure;
    for (const ClearStep& step : station.use) {
        if (bot_->Done(step)) continue;
        if (std::string failure = bot_->Do(step); !failure.empty()) return failure;
    }
    return {};
}

std::string Autoplayer::Finish(const ClearStep& step) {
    if (step.action == "enter") return bot_->Do(step);
    engine::GameObject* target = engine_.scene().Find(step.path);
    if (!target) return "the level has no " + step.path;
    if (std::string failure = Supply(step); !failure.empty()) return failure;
    const int carried = step.item.empty() ? 0 : Carried(step.item);
    const int catches = catches_;
    if (std::string failure = walker_->UseAt(*target); !failure.empty()) return failure;
    walker_->Wait(0.3f);
    // A use that neither ended the run nor took the item is made again; so is one during which the
    // player was caught (the catch drops the item from the hand, which is no use of it).
    if (!step.item.empty() && !Ended() && (Carried(step.item) >= carried || catches_ != catches))
        return fmt::format("using {} at {} had no effect", step.item, step.path);
    return {};
}

bool Autoplayer::Fits(const std::vector<ClearStep>& steps) const {
    const BackpackManager* backpack = BackpackManager::instance.get();
    if (!backpack) return false;
    std::vector<std::string> kinds;
    for (const ClearStep& step : steps) {
        if (!step.item.empty() && Carried(step.item) == 0 &&
            std::find(kinds.begin(), kinds.end(), step.item) == kinds.end())
            kinds.push_back(step.item);
    }
    const int taken =
        static_cast<int>(backpack->items.size()) + (VariblesGlobal::_ItemInHand.empty() ? 0 : 1);
    return taken + static_cast<int>(kinds.size()) <= BackpackManager::_MaxColsItemsInBackPack + 1;
}

int Autoplayer::Carried(const std::string& item) const {
    const BackpackManager* backpack = BackpackManager::instance.get();
    return (VariblesGlobal::_ItemInHand == item ? 1 : 0) + (backpack ? backpack->GetItemCount(item) : 0);
}

std::string Autoplayer::Take(const std::string& item, int count) {
    if (Carried(item) >= count) return {};
    engine::GameObject* nearest = nullptr;
    float shortest = std::numeric_limits<float>::max();
    for (engine::Component* found : engine_.scene().FindObjectsOfClass(item)) {
        if (found->gameObject().destroyRequested()) continue;
        const engine::NavPath path = walker_->PathTo(found->transform().position());
        const float length = path.status == engine::NavPathStatus::Complete ? path.length() : 1e6f;
        if (length < shortest) {
            shortest = length;
            nearest = &found->gameObject();
        }
    }
    if (!nearest) return fmt::format("no {} lies in the level", item);
    const glm::vec3 at = nearest->transform().position();
    engine::LogInfo("Autoplay", "{}: taking {} at ({:.1f}, {:.1f}, {:.1f})", script_.name, item, at.x, at.y,
                    at.z);
    if (shrine_ && !walker_->Reaches(at)) return TakeFromShrine(*nearest);
    if (std::string failure = walker_->UseAt(*nearest); !failure.empty()) return failure;
    walker_->Wait(0.2f);
    return Carried(item) >= count ? "" : fmt::format("using {} did not take it", item);
}

std::string Autoplayer::TakeFromShrine(engine::GameObject& item) {
    const std::string name = item.name();
    engine::LogInfo("Autoplay", "{} at {:.1f} s: {} lies in the shrine", script_.name, gameSeconds(), name);
    if (std::string failure = HoldSomething(item); !failure.empty()) return failure;
    const std::string held = VariblesGlobal::_ItemInHand;
    walker_->AvoidNothing();
    walker_->Rebake();
    std::string failure = walker_->UseAt(item);
    walker_->Wait(0.2f);
    if (failure.empty()) failure = LeaveShrine();
    // Out again, what was held only to keep the hand full is put down: it would take a backpack
    // place an item of use needs later. A grenade is kept where the player may throw it.
    if (failure.empty() && !held.empty() && VariblesGlobal::_ItemInHand == held &&
        !(fightsBack_ && held == kGrenade)) {
        engine::Input::SetKey(engine::Key::G, true);
        walker_->Wait(Walker::kFrame);
        engine::Input::SetKey(engine::Key::G, false);
        walker_->Wait(Walker::kFrame);
    }
    walker_->Avoid(*shrine_);
    walker_->Rebake();
    return failure;
}

std::vector<std::string> Autoplayer::ItemsNeeded() const {
    std::vector<std::string> names;
    const auto add = [&names](const std::vector<ClearStep>& steps) {
        for (const ClearStep& step : steps) {
            if (!step.item.empty()) names.push_back(step.item);
            names.insert(names.end(), step.backpack.begin(), step.backpack.end());
        }
    };
    for (const std::string& name : script_.stations) {
        if (const PlanPlace* station = plan_.Station(name)) {
            add(station->clear);
            add(station->use);
        }
    }
    if (const PlanPlace* route = plan_.Route(script_.name)) add(route->clear);
    add(script_.finish);
    return names;
}

std::string Autoplayer::HoldSomething(const engine::GameObject& besides) {
    if (!VariblesGlobal::_ItemInHand.empty()) return {};
    engine::GameObject* nearest = nullptr;
    float shortest = kHoldWithin;
    std::vector<const engine::GameObject*> needed;
    for (const std::string& name : ItemsNeeded()) {
        for (const engine::Component* found : engine_.scene().FindObjectsOfClass(name))
            needed.push_back(&found->gameObject());
    }
    for (InteractableItem* found : engine_.scene().FindObjectsOfType<InteractableItem>()) {
        engine::GameObject& object = found->gameObject();
        // Doors and switches are used too; only what has a backpack icon is carried, and only what
        // the run can do without, since it may be knocked out in the doorway instead.
        if (&object == &besides || object.destroyRequested() || found->Ico.empty() ||
            std::find(needed.begin(), needed.end(), &object) != needed.end())
            continue;
        const engine::NavPath path = walker_->PathTo(object.transform().position());
        if (path.status == engine::NavPathStatus::Complete && path.length() < shortest) {
            shortest = path.length();
            nearest = &object;
        }
    }
    // Nothing near to hold: the item is fetched in hand all the same.
    if (!nearest) return {};
    engine::LogInfo("Autoplay", "{}: holding {} before the shrine", script_.name, nearest->name());
    std::string failure = walker_->UseAt(*nearest);
    walker_->Wait(0.2f);
    return failure;
}

std::string Autoplayer::LeaveShrine() {
    const auto* room = shrine_->GetComponent<Candles>();
    if (!room || room->_State == 0) return {};
    // Each candle put out lifts the door a little until it relights, and it stays dark longer at
    // every relight: rounds of putting them all out open the door long enough to pass.
    std::string failure;
    for (int round = 0; round < kShrineRounds && !Ended(); ++round) {
        for (const auto& candle : room->cronePrimeCandles) {
            if (candle && candle->lit()) walker_->UseAt(candle->gameObject());
        }
        walker_->Rebake();
        if (failure = walker_->WalkTo(kOutsideShrine); failure.empty()) return {};
    }
    return "shut in the shrine: " + failure;
}

std::string Autoplayer::ToHand(const std::string& item) {
    if (VariblesGlobal::_ItemInHand == item) return {};
    engine::Input::SetKey(engine::Key::U, true);
    walker_->Wait(Walker::kFrame);
    engine::Input::SetKey(engine::Key::U, false);
    walker_->Wait(Walker::kFrame);
    for (CanvasBackPackItem* tile : engine_.scene().FindObjectsOfType<CanvasBackPackItem>()) {
        if (tile->_NameItem != item) continue;
        tile->_Click();
        break;
    }
    if (CanvasBackPack* screen = CanvasBackPack::instance.get()) screen->_Close();
    walker_->Wait(Walker::kFrame * 2);
    return VariblesGlobal::_ItemInHand == item ? ""
                                               : fmt::format("could not take {} out of the backpack", item);
}

void Autoplayer::Arm() {
    const BackpackManager* backpack = BackpackManager::instance.get();
    const int carried = Carried(kGrenade);
    if (!backpack || carried >= kGrenadesCarried) return;
    // Grenades share one backpack place.
    if (carried == 0 && !VariblesGlobal::_ItemInHand.empty() &&
        static_cast<int>(backpack->items.size()) >= BackpackManager::_MaxColsItemsInBackPack)
        return;
    engine::GameObject* nearest = nullptr;
    float shortest = kArmWithin;
    for (engine::Component* found : engine_.scene().FindObjectsOfClass(kGrenade)) {
        if (found->gameObject().destroyRequested()) continue;
        const engine::NavPath path = walker_->PathTo(found->transform().position());
        if (path.status == engine::NavPathStatus::Complete && path.length() < shortest) {
            shortest = path.length();
            nearest = &found->gameObject();
        }
    }
    if (!nearest) return;
    const glm::vec3 at = nearest->transform().position();
    engine::LogInfo("Autoplay", "{} at {:.1f} s: taking a grenade at ({:.1f}, {:.1f}, {:.1f})", script_.name,
                    gameSeconds(), at.x, at.y, at.z);
    if (walker_->UseAt(*nearest).empty()) walker_->Wait(0.2f);
}

bool Autoplayer::ThrowGrenade(const std::vector<Enemy>& enemies) {
    if (Carried(kGrenade) == 0) return false;
    const glm::vec3 at = walker_->feet();
    const Enemy* target = nullptr;
    float nearest = std::numeric_limits<float>::max();
    for (const Enemy& enemy : enemies) {
        const float walk = EnemyWalk(enemy, at);
        if (walk < (enemy.tracking ? kTrackedWithin : kNearWithin) && walk < nearest &&
            GrenadeAim(enemy, walker_->eye(), at)) {
            nearest = walk;
            target = &enemy;
        }
    }
    if (!target) return false;
    const BotController* bot = target->bot;
    if (!ToHand(kGrenade).empty()) return false;
    // Taking it out of the backpack took a moment: aimed afresh at where the enemy is now.
    const std::vector<Enemy> now = LiveEnemies(engine_.scene(), walker_->feet());
    const auto enemy = std::find_if(now.begin(), now.end(), [bot](const Enemy& e) { return e.bot == bot; });
    if (enemy == now.end()) return false;
    const std::optional<glm::vec3> aim = GrenadeAim(*enemy, walker_->eye(), walker_->feet());
    if (!aim) return false;
    engine::Input::SetKey(engine::Key::W, false);
    walker_->Aim(*aim);
    engine::LogInfo("Autoplay", "{} at {:.1f} s: throwing a grenade at {} {}", script_.name, gameSeconds(),
                    bot->_Name, lastPicture_);
    const int carried = Carried(kGrenade);
    engine::Input::SetKey(engine::Key::Q, true);
    walker_->Wait(Walker::kFrame);
    engine::Input::SetKey(engine::Key::Q, false);
    walker_->Wait(Walker::kFrame);
    if (Carried(kGrenade) >= carried) {
        engine::LogInfo("Autoplay", "{} at {:.1f} s: the grenade did not leave the hand", script_.name,
                        gameSeconds());
        return false;
    }
    // Straight away from the enemy: the grenade lands at its feet, or is knocked on ahead of it.
    const glm::vec3 from = walker_->feet();
    glm::vec3 away = from - enemy->position;
    away.y = 0.0f;
    const float length = glm::length(away);
    const glm::vec3 straightAway = length > 1e-3f ? from + away / length * 8.0f : from;
    const engine::NavPath path = walker_->PathTo(straightAway);
    walker_->WalkFor(path.status != engine::NavPathStatus::Invalid && path.corners.size() >= 2
                         ? FirstStretch(path, 8.0f).corners.back()
                         : FleePoint(now),
                     kAfterThrow);
    return true;
}

std::string Autoplayer::Supply(const ClearStep& step) {
    for (const std::string& item : step.backpack) {
        if (std::string failure = Take(item); !failure.empty()) return failure;
    }
    if (step.item.empty()) return {};
    if (std::string failure = Take(step.item); !failure.empty()) return failure;
    return ToHand(step.item);
}

}  // namespace

std::string AutoplayResult::ToJsonLine() const {
    nlohmann::ordered_json line = {{"route", route},
                                   {"mode", mode},
                                   {"seed", seed},
                                   {"outcome", outcome},
                                   {"game_seconds", gameSeconds},
                                   {"frames", frames}};
    line["achievement_saved"] = achievementSaved ? nlohmann::ordered_json(*achievementSaved) : nullptr;
    return line.dump();
}

AutoplayResult PlayRoute(const RouteScript& script, const LevelPlan& plan, const std::string& mode,
                         std::uint64_t seed) {
    VariblesGlobal::_GameMode = mode;
    // The autoplayer plays with keyboard and mouse.
    VariblesGlobal::_Device = "desktop";
    AutoplayResult result{script.name, mode, seed, "", 0.0, 0, std::nullopt};
    Autoplayer player(script, plan, seed);
    result.outcome = player.Start() ? player.Play() : "the level did not start";
    result.gameSeconds = std::round(player.gameSeconds() * 100.0) / 100.0;
    result.frames = player.frames();
    if (result.outcome == kWin && script.achievement >= 0)
        result.achievementSaved = AchievementOnDisk(script.achievement);
    return result;
}

int RunAutoplay(const std::string& route, const std::string& mode, std::uint64_t seed) {
    std::vector<const RouteScript*> routes;
    if (route == "all") {
        for (const RouteScript& script : RouteScripts()) routes.push_back(&script);
    } else if (const RouteScript* script = FindRouteScript(route)) {
        routes.push_back(script);
    } else {
        std::fprintf(stderr, "hollowmere: --autoplay '%s' is no route: one of %s, or all\n", route.c_str(),
                     RouteNameList().c_str());
        return 2;
    }
    const std::optional<LevelPlan> plan = LoadLevelPlan();
    if (!plan) return 1;
    bool allWon = true;
    for (const RouteScript* script : routes) {
        const AutoplayResult result = PlayRoute(*script, *plan, mode, seed);
        std::printf("%s\n", result.ToJsonLine().c_str());
        std::fflush(stdout);
        allWon = allWon && result.outcome == kWin;
    }
    return allWon ? 0 : 1;
}

}  // namespace game::autoplay
