#include "game/main/autoplay/Autoplayer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <limits>
#include <memory>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/app/Engine.h"
#include "engine/app/Settings.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/save/SavePackage.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"
#include "game/core/EventManager.h"
#include "game/core/GameConstants.h"
#include "game/core/VariblesGlobal.h"
#include "game/danger/CanvasLifeMinus.h"
#include "game/danger/Hiding.h"
#include "game/enemy/BotController.h"
#include "game/frontend/CanvasWinWindows.h"
#include "game/items/BackpackManager.h"
#include "game/items/CanvasBackPack.h"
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
// An enemy this close (metres) sends the player into a wardrobe, if one is this near to walk to...
constexpr float kHideWhenEnemyWithin = 9.0f;
constexpr float kWardrobeWithin = 12.0f;
// ...where it waits until every enemy is this far, or this long has passed.
constexpr float kLeaveWhenEnemiesBeyond = 16.0f;
constexpr float kLongestHide = 40.0f;
constexpr float kSameStorey = 2.5f;
// The corridor outside the shrine's door, and how many rounds of its candles are tried.
constexpr glm::vec3 kOutsideShrine{1.4f, 3.5f, 5.0f};
constexpr int kShrineRounds = 8;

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
    // enemy coming near sends the player into a wardrobe for a while.
    void Tend();
    float NearestEnemy();
    ShkaffHide* NearestWardrobe();
    void Hide(ShkaffHide& wardrobe);
    std::string Outcome(const std::string& failure) const;

    // Runs `task` until it succeeds, the run ends or the tries run out; its last failure or "".
    std::string Attempt(const std::function<std::string()>& task);
    std::string ClearStation(const PlanPlace& station);
    std::string ClearWay(const PlanPlace& place);
    // Takes what `steps` will need before walking to the first of them, as a player gathers a
    // chain's items before setting out.
    std::string Gather(const std::vector<ClearStep>& steps);
    std::string Finish(const ClearStep& step);

    bool Carried(const std::string& item) const;
    // Walks to the nearest item of that name lying in the level and takes it with the use key.
    std::string Take(const std::string& item);
    // Goes into the shrine for an item that lies there, then out again past its candles.
    std::string TakeFromShrine(engine::GameObject& item);
    std::string LeaveShrine();
    // Takes a stored item out into the hand through the backpack screen.
    std::string ToHand(const std::string& item);
    // What a use needs, fetched from the level if not carried, the item in hand.
    std::string Supply(const ClearStep& step);

    const RouteScript& script_;
    const LevelPlan& plan_;
    engine::Engine engine_;
    std::unique_ptr<Walker> walker_;
    std::unique_ptr<StationBot> bot_;
    engine::GameObject* shrine_ = nullptr;  // the candle room's entrance zone, kept out of
    bool hiding_ = false;                   // Tend runs inside the walks it makes itself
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
    walker_->StopWhen([this] { return Ended(); });
    walker_->BeforeEachFrame([this] { Tend(); });
    // The shrine shuts in whoever steps in and lights its candles: the way round is the way.
    shrine_ = engine_.scene().Find("CandleRoom/Candles");
    if (shrine_) walker_->Avoid(*shrine_);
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

void Autoplayer::Tend() {
    // Caught: the player is put back at the spawn with the movement keys reset, so W must be let
    // go and pressed again to walk on.
    if (state() == PlayerStateConstants::Dead) engine::Input::SetKey(engine::Key::W, false);
    for (CanvasLifeMinus* screen : engine_.scene().FindObjectsOfType<CanvasLifeMinus>()) {
        if (screen->_Button && screen->_Button->activeInHierarchy()) screen->_Close();
    }
    // Enemies catch no one in ghost mode.
    if (hiding_ || VariblesGlobal::_GameMode == GameModeConst::Ghost || state() != PlayerStateConstants::Norm)
        return;
    if (NearestEnemy() > kHideWhenEnemyWithin || ShkaffHide::SeenTooRecently()) return;
    if (ShkaffHide* wardrobe = NearestWardrobe()) Hide(*wardrobe);
}

float Autoplayer::NearestEnemy() {
    float nearest = std::numeric_limits<float>::max();
    const glm::vec3 at = walker_->feet();
    for (const BotController* enemy : engine_.scene().FindObjectsOfType<BotController>()) {
        const glm::vec3 there = enemy->transform().position();
        // One on another storey is no danger for now.
        if (!enemy->isActiveAndEnabled() || std::abs(there.y - at.y) > kSameStorey) continue;
        nearest = std::min(nearest, glm::distance(there, at));
    }
    return nearest;
}

ShkaffHide* Autoplayer::NearestWardrobe() {
    ShkaffHide* nearest = nullptr;
    float shortest = kWardrobeWithin;
    for (ShkaffHide* wardrobe : engine_.scene().FindObjectsOfType<ShkaffHide>()) {
        const engine::NavPath path = walker_->PathTo(wardrobe->transform().position());
        if (path.status == engine::NavPathStatus::Complete && path.length() < shortest) {
            shortest = path.length();
            nearest = wardrobe;
        }
    }
    return nearest;
}

void Autoplayer::Hide(ShkaffHide& wardrobe) {
    hiding_ = true;
    engine::Input::SetKey(engine::Key::W, false);
    engine::LogInfo("Autoplay", "{} at {:.1f} s: an enemy {:.1f} m away, hiding", script_.name, gameSeconds(),
                    NearestEnemy());
    if (walker_->UseAt(wardrobe.gameObject()).empty() && state() == PlayerStateConstants::Hide) {
        for (float waited = 0.0f;
             waited < kLongestHide && NearestEnemy() < kLeaveWhenEnemiesBeyond && !Ended(); waited += 0.5f)
            walker_->Wait(0.5f);
        // Out again with the use key.
        engine::Input::SetKey(engine::Key::E, true);
        walker_->Wait(Walker::kFrame);
        engine::Input::SetKey(engine::Key::E, false);
        walker_->Wait(0.5f);
    }
    hiding_ = false;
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
    for (int i = 0; i < kTries && !Ended(); ++i) {
        if (failure = task(); failure.empty()) return {};
        if (Ended()) break;
        engine::LogInfo("Autoplay", "{} at {:.1f} s: {}; trying again", script_.name, gameSeconds(), failure);
        walker_->BackOff(0.5f);
        walker_->Wait(2.5f);
        walker_->Rebake();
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
    tasks.push_back([this, route] { return ClearWay(*route); });
    for (const ClearStep& step : script_.finish) tasks.push_back([this, &step] { return Finish(step); });

    for (const auto& task : tasks) {
        if (Ended()) break;
        if (std::string failure = Attempt(task); !failure.empty()) return Outcome(failure);
    }
    // The ending takes hold within the use; a moment more lets a trigger volume report.
    for (int i = 0; i < 40 && !Ended(); ++i) walker_->Wait(Walker::kFrame);
    return Outcome("");
}

std::string Autoplayer::Gather(const std::vector<ClearStep>& steps) {
    for (const ClearStep& step : steps) {
        if (bot_->Done(step)) continue;
        for (const std::string& item : step.backpack) {
            if (std::string failure = Take(item); !failure.empty()) return failure;
        }
        if (step.item.empty()) continue;
        if (std::string failure = Take(step.item); !failure.empty()) return failure;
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
        if (std::string failure = bot_->Do(step); !failure.empty()) return failure;
    }
    return {};
}

std::string Autoplayer::Finish(const ClearStep& step) {
    if (step.action == "enter") return bot_->Do(step);
    engine::GameObject* target = engine_.scene().Find(step.path);
    if (!target) return "the level has no " + step.path;
    if (std::string failure = Supply(step); !failure.empty()) return failure;
    if (std::string failure = walker_->UseAt(*target); !failure.empty()) return failure;
    walker_->Wait(0.3f);
    return {};
}

bool Autoplayer::Carried(const std::string& item) const {
    if (VariblesGlobal::_ItemInHand == item) return true;
    const BackpackManager* backpack = BackpackManager::instance.get();
    return backpack && backpack->GetItemCount(item) > 0;
}

std::string Autoplayer::Take(const std::string& item) {
    if (Carried(item)) return {};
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
    return Carried(item) ? "" : fmt::format("using {} did not take it", item);
}

std::string Autoplayer::TakeFromShrine(engine::GameObject& item) {
    const std::string name = item.name();
    engine::LogInfo("Autoplay", "{} at {:.1f} s: {} lies in the shrine", script_.name, gameSeconds(), name);
    walker_->AvoidNothing();
    walker_->Rebake();
    std::string failure = walker_->UseAt(item);
    walker_->Wait(0.2f);
    if (failure.empty()) failure = LeaveShrine();
    walker_->Avoid(*shrine_);
    walker_->Rebake();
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
