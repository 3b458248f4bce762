#include "game/main/autoplay/AutoplayRun.h"

#include <algorithm>
#include <limits>
#include <map>

#include <fmt/format.h>

#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Scene.h"
#include "game/core/EventManager.h"
#include "game/core/Markers.h"
#include "game/danger/CanvasLifeMinus.h"
#include "game/frontend/CanvasWinWindows.h"
#include "game/items/BackpackManager.h"
#include "game/items/CanvasBackPack.h"
#include "game/items/InteractableItem.h"

namespace game::autoplay {
namespace {

// A task that fails (a catch moved the player, an enemy stood in the way) is tried again from
// where the player stands, this many times in all...
constexpr int kTries = 3;
// ...after shutting the open doors this near (metres).
constexpr float kCloseDoorsWithin = 10.0f;
// Tries of one task in which no enemy had to be evaded, and tries in all.
constexpr int kMostRounds = 12;

}  // namespace

bool AutoplayRun::Start() {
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

bool AutoplayRun::Lost() const {
    // The last catch leaves the player "dead" and ends on the losing result screen.
    for (const CanvasWinWindows* screen : engine::Scene::active()->FindObjectsOfType<CanvasWinWindows>()) {
        if (screen->_BadEnding) return true;
    }
    return false;
}

bool AutoplayRun::Ended() const {
    const std::string s = state();
    return s.empty() || s == PlayerStateConstants::Win || s == PlayerStateConstants::Loose || Lost() ||
           gameSeconds() >= kGameSecondsBudget;
}

void AutoplayRun::NoteCatch() {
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

bool AutoplayRun::Tend() {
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

std::string AutoplayRun::Outcome(const std::string& failure) const {
    const std::string s = state();
    if (s == PlayerStateConstants::Win) return kWin;
    if (s.empty() || s == PlayerStateConstants::Loose || Lost()) return "bad ending";
    if (gameSeconds() >= kGameSecondsBudget) return "out of time";
    return failure.empty() ? "no win at the escape" : failure;
}

std::string AutoplayRun::Attempt(const std::function<std::string()>& task) {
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

std::string AutoplayRun::Play() {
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

std::string AutoplayRun::Gather(const std::vector<ClearStep>& steps) {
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

std::string AutoplayRun::ClearWay(const PlanPlace& place) {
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

std::string AutoplayRun::ClearStation(const PlanPlace& station) {
    if (std::string failure = Gather(station.use); !failure.empty()) return failure;
    if (std::string failure = ClearWay(station); !failure.empty()) return failure;
    for (const ClearStep& step : station.use) {
        if (bot_->Done(step)) continue;
        if (std::string failure = bot_->Do(step); !failure.empty()) return failure;
    }
    return {};
}

std::string AutoplayRun::Finish(const ClearStep& step) {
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

bool AutoplayRun::Fits(const std::vector<ClearStep>& steps) const {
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

int AutoplayRun::Carried(const std::string& item) const {
    const BackpackManager* backpack = BackpackManager::instance.get();
    return (VariblesGlobal::_ItemInHand == item ? 1 : 0) + (backpack ? backpack->GetItemCount(item) : 0);
}

std::string AutoplayRun::Take(const std::string& item, int count) {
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

std::vector<std::string> AutoplayRun::ItemsNeeded() const {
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

std::string AutoplayRun::ToHand(const std::string& item) {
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

std::string AutoplayRun::Supply(const ClearStep& step) {
    for (const std::string& item : step.backpack) {
        if (std::string failure = Take(item); !failure.empty()) return failure;
    }
    if (step.item.empty()) return {};
    if (std::string failure = Take(step.item); !failure.empty()) return failure;
    return ToHand(step.item);
}

}  // namespace game::autoplay
