#include "game/main/autoplay/AutoplayRun.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/scene/Scene.h"
#include "game/items/InteractableItem.h"
#include "game/world/ritual/CandleRitual.h"

namespace game::autoplay {
namespace {

// The corridor outside the shrine's door, and how many rounds of its candles are tried.
constexpr glm::vec3 kOutsideShrine{1.4f, 3.5f, 5.0f};
constexpr int kShrineRounds = 8;
// How far on foot (metres) the player goes for an item to hold before fetching one from the shrine.
constexpr float kHoldWithin = 25.0f;

}  // namespace

bool AutoplayRun::InShrine() const {
    const glm::vec3 at = walker_->feet() + glm::vec3(0.0f, 0.5f, 0.0f);
    return glm::all(glm::greaterThan(at, shrineRoom_.min)) && glm::all(glm::lessThan(at, shrineRoom_.max));
}

std::string AutoplayRun::TakeFromShrine(engine::GameObject& item) {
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

std::string AutoplayRun::HoldSomething(const engine::GameObject& besides) {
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

std::string AutoplayRun::LeaveShrine() {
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

}  // namespace game::autoplay
