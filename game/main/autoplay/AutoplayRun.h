#pragma once
// One run of the autoplayer: one route of Game0 played from a fresh load with the enemies live, by the
// player's inputs only. Its errands (gathering, stations, the escape) are in AutoplayRun.cpp, keeping
// out of the enemies' reach in AutoplayRunEvade.cpp, the shrine in AutoplayRunShrine.cpp and the
// grenades in AutoplayRunGrenades.cpp.
#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/app/Engine.h"
#include "engine/time/Time.h"
#include "game/core/GameConstants.h"
#include "game/core/VariblesGlobal.h"
#include "game/danger/Hiding.h"
#include "game/enemy/BotController.h"
#include "game/main/autoplay/Autoplayer.h"
#include "game/main/autoplay/Evasion.h"
#include "game/main/autoplay/LevelPlan.h"
#include "game/main/autoplay/RouteScripts.h"
#include "game/main/autoplay/StationBot.h"
#include "game/main/autoplay/Walker.h"
#include "game/player/FPSController.h"

namespace game::autoplay {

inline constexpr const char* kWin = "win";
// An enemy that knows where the player is and has this far to walk to them (metres), or any enemy
// this near, sends the player out of its way (and is what a grenade is thrown at).
inline constexpr float kTrackedWithin = 16.0f;
inline constexpr float kNearWithin = 6.0f;
inline constexpr const char* kGrenade = "Grenade";

// Modes in which a catch costs so much that the player goes out of its way to fight back.
inline bool FightsBack(const std::string& mode) {
    return mode == GameModeConst::Hard;
}

class AutoplayRun {
public:
    AutoplayRun(const RouteScript& script, const LevelPlan& plan, std::uint64_t seed)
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

}  // namespace game::autoplay
