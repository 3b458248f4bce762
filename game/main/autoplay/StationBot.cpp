/*
 * Carries out plan steps in the live level and reports trouble as text, an empty string meaning
 * success. Do either walks into a zone or hands the step to UseEach, which for each target has the
 * supply callback make the item ready, records what should change, lets the walker press the key,
 * waits and then runs the check. UsesLeft reads the level afresh on each call and stores nothing,
 * so a step can be asked about again after a failed try.
 */
#include "game/main/autoplay/StationBot.h"

#include <algorithm>
#include <functional>
#include <vector>

#include <fmt/format.h>

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Scene.h"
#include "game/core/VariblesGlobal.h"
#include "game/items/BackpackManager.h"
#include "game/items/Door.h"
#include "game/items/ItemKinds.h"
#include "game/world/obstacles/Bolts.h"
#include "game/world/obstacles/Breakables.h"
#include "game/world/obstacles/Repairs.h"
#include "game/world/power/PowerPuzzle.h"

namespace game::autoplay {
namespace {

// Seconds the bot lets pass after a use before it looks: long enough for a grate or a cover to fall
// and go, and for boards to drop out of the way.
float Settle(const game::InteractableItem& item) {
    if (dynamic_cast<const game::Vent*>(&item)) return 1.3f;
    if (dynamic_cast<const game::Bolt*>(&item)) return 0.3f;
    if (dynamic_cast<const game::WoodClose*>(&item)) return 1.0f;
    return 0.1f;
}

// What the use must have done, read before the use (the check runs after it).
std::function<std::string()> ExpectedEffect(game::InteractableItem& item) {
    // The returned check holds Refs and a copy of the name, since the use may destroy the item
    // before the check runs.
    engine::Ref<game::InteractableItem> ref(item);
    const std::string name = item.gameObject().name();
    if (auto* door = dynamic_cast<game::Door*>(&item)) {
        engine::Ref<game::Door> d(*door);
        return [d, name] { return d && d->_Open ? "" : name + " did not open"; };
    }
    if (auto* gap = dynamic_cast<game::WoodRepear*>(&item)) {
        engine::Ref<engine::BoxCollider> floor(*gap->gameObject().GetComponent<engine::BoxCollider>());
        return [floor, name] { return floor && !floor->isTrigger() ? "" : name + " is not mended"; };
    }
    if (auto* board = dynamic_cast<game::WoodClose*>(&item)) {
        engine::Ref<engine::GameObject> object(board->gameObject());
        return [ref, object, name] {
            // A loosened board has lost its usable component, and its object is either gone or has
            // a Rigidbody to fall with.
            return !ref && (!object || object->GetComponent<engine::Rigidbody>())
                       ? ""
                       : name + " did not come loose";
        };
    }
    if (auto* ladder = dynamic_cast<game::ladderLong*>(&item)) {
        std::vector<engine::Ref<engine::GameObject>> rungs = ladder->_Brokens;
        engine::Ref<engine::BoxCollider> blocker = ladder->_BoxHidden;
        return [rungs, blocker, name] {
            for (const auto& rung : rungs) {
                if (!rung || !rung->activeInHierarchy()) return name + " has a rung missing";
            }
            return blocker ? name + " is still blocked at the top" : "";
        };
    }
    if (auto* transformer = dynamic_cast<game::Transformator*>(&item)) {
        engine::Ref<game::Transformator> t(*transformer);
        // The count is copied now, because the use should lower it. With 2 missing, the check
        // wants 1 left and the power still off; with 1 missing, it wants 0 left and the power on.
        const int missing = transformer->_ColDestroyed;
        return [t, missing, name] {
            if (!t || t->_ColDestroyed != missing - 1) return name + " took no coil";
            return t->_State == (missing - 1 <= 0) ? "" : name + " has the wrong power state";
        };
    }
    if (auto* generator = dynamic_cast<game::Generator*>(&item)) {
        engine::Ref<game::Generator> g(*generator);
        return [g, name] { return g && g->_State ? "" : name + " is not running"; };
    }
    // Locks, crates, walls, earth, bolts, vents: gone.
    engine::Ref<engine::GameObject> object(item.gameObject());
    return [object, name] { return object ? name + " is still there" : ""; };
}

// The middle of the floor of a trigger volume: where a walk into it is planned to (its centre may
// stand higher above the floor than a plan's ends may).
glm::vec3 FloorOf(const engine::GameObject& zone) {
    const auto* volume = zone.GetComponent<engine::Collider>();
    if (!volume) return zone.transform().position();
    const engine::Aabb b = volume->bounds();
    // For bounds from y 0 to 3 the goal is at y 0, not at the centre's 1.5. The walker counts a
    // goal as reached only with its feet within 1.2 of the goal's height, so from the floor the
    // centre would not do.
    return {(b.min.x + b.max.x) * 0.5f, b.min.y, (b.min.z + b.max.z) * 0.5f};
}

std::vector<game::InteractableItem*> Usables(engine::GameObject& root) {
    std::vector<game::InteractableItem*> found;
    for (auto* item : root.GetComponentsInChildren<game::InteractableItem>()) {
        // An item marked for destruction can still be found in the scene, but its use is over.
        if (!item->gameObject().destroyRequested()) found.push_back(item);
    }
    return found;
}

}  // namespace

std::string StationBot::FetchBackpack() {
    auto backpacks = scene_.FindObjectsOfType<game::Backpack>();
    if (backpacks.empty()) return "the level has no backpack";
    if (std::string failure = walker_.UseAt(backpacks.front()->gameObject()); !failure.empty())
        return failure;
    // An empty answer from UseAt means only that the key was pressed at the backpack, so the
    // instance is what proves the pick-up.
    return game::BackpackManager::instance ? "" : "using the backpack did not give the player one";
}

int StationBot::UsesLeft(const ClearStep& step) const {
    engine::GameObject* root = scene_.Find(step.path);
    if (!root) return 0;
    // A walk leaves no trace to test here, so an "enter" step counts as undone for as long as its
    // zone exists.
    if (step.action != "use") return 1;
    if (const auto* transformer = root->GetComponent<game::Transformator>())
        return transformer->_State ? 0 : std::max(transformer->_ColDestroyed, 0);
    return Usables(*root).empty() ? 0 : 1;
}

std::string StationBot::Do(const ClearStep& step) {
    if (step.action == "enter") {
        const engine::GameObject* zone = scene_.Find(step.path);
        if (!zone) return "the level has no " + step.path;
        return walker_.WalkTo(FloorOf(*zone), 0.3f);
    }
    if (step.action == "use") return UseEach(step);
    return "unknown action " + step.action;
}

std::string StationBot::UseEach(const ClearStep& step) {
    engine::GameObject* root = scene_.Find(step.path);
    if (!root) return "the level has no " + step.path;
    const std::vector<game::InteractableItem*> targets = Usables(*root);
    if (targets.empty()) return step.path + " has nothing to use";
    for (game::InteractableItem* target : targets) {
        const engine::Ref<game::InteractableItem> still(*target);
        if (!still) continue;
        if (std::string failure = supply_(step); !failure.empty()) return failure;
        // The settle time and the check are both taken before the use, while the target still
        // exists in its old state.
        const float settle = Settle(*target);
        const auto effect = ExpectedEffect(*target);
        // A door opened on the walk up makes UseAt return without another press; the check still
        // passes, as it looks only at the door being open.
        if (std::string failure = walker_.UseAt(target->gameObject()); !failure.empty()) return failure;
        walker_.Wait(settle);
        if (std::string failure = effect(); !failure.empty())
            return fmt::format("{} with \"{}\" in hand: {}", step.path, step.item, failure);
    }
    return {};
}

}  // namespace game::autoplay
