/*
 * Turns backpack ingredients into a device at the craft point. Each recipe operation only names
 * its ingredients and its result; _CraftObject checks them, takes them, closes the screen and lays
 * out the device. Update keeps the cursor free and the game paused for as long as the screen
 * lives, and OnDestroy undoes both.
 */
#include "game/items/CanvasCraft.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/resources/Instantiate.h"
#include "engine/resources/ResourceStore.h"
#include "engine/scene/ClassRegistry.h"
#include "engine/scene/Scene.h"
#include "game/core/PrefabManager.h"
#include "game/core/ResourcePaths.h"
#include "game/core/VariblesGlobal.h"
#include "game/items/BackpackManager.h"
#include "game/player/CanvasMessage.h"
#include "game/text/TextTables.h"

namespace game {
namespace {

constexpr int kIngredientsMissingRow = 55;

// Asks the prefab cache when there is one and otherwise the resource store, so the check also
// works in a scene without a PrefabManager.
bool ResultTemplateExists(const std::string& path) {
    if (PrefabManager* cache = PrefabManager::instance.get()) return cache->GetPrefab(path) != nullptr;
    return engine::ResourceStore::Global().LoadTemplate(path) != nullptr;
}

}  // namespace

void CanvasCraft::Start() { instance = engine::Ref<CanvasCraft>(*this); }

// Set again each frame, so a change made elsewhere to the cursor or the pause does not last while
// the screen is open.
void CanvasCraft::Update() {
    engine::Input::SetCursorLocked(false);
    engine::Input::SetCursorVisible(true);
    VariblesGlobal::_GamePause = true;
}

void CanvasCraft::OnDestroy() {
    if (instance.get() == this) instance = nullptr;
    VariblesGlobal::_GamePause = false;
    // On mobile the cursor is left as it is; elsewhere it is locked and hidden again for looking
    // around.
    if (VariblesGlobal::_Device != "mobile") {
        engine::Input::SetCursorLocked(true);
        engine::Input::SetCursorVisible(false);
    }
}

void CanvasCraft::_Close() {
    // Switched off first, so the screen is gone from view whenever the destruction itself takes
    // effect.
    gameObject().SetActive(false);
    scene().Destroy(gameObject());
    engine::Instantiate("E/Sounds/UI/click");
}

void CanvasCraft::_CraftStretchBomb() {
    _CraftObject({{"Thread", 1}, {"Grenade", 2}, {"insulatingTape", 1}}, "GrenadeTrap");
}

void CanvasCraft::_CraftMotionDetector() {
    _CraftObject({{"DetectorDvijeniyaLegs", 1}, {"DetectorDvijeniyaHead", 1}, {"insulatingTape", 1}},
                 "DetectorDvijeniya");
}

void CanvasCraft::_CraftSmokeBomb() {
    _CraftObject({{"Ingredient", 1}, {"EmptyBottle", 1}, {"insulatingTape", 1}}, "SmokeBomb");
}

void CanvasCraft::_CraftMolotovBomb() {
    // The "С" in the result name is a Cyrillic letter; typing it afresh in Latin would give a
    // different template path.
    _CraftObject({{"Rag", 1}, {"EmptyBottle", 1}, {"BottleFire", 1}}, "MolotovСocktail");
}

// All lines are checked before any is taken: with 1 Thread and 1 Grenade, the stretch bomb passes
// its first line, fails on 1 < 2 and leaves the backpack untouched. Each line is compared with the
// full stock on its own, so a recipe must name an item only once and put the whole amount in
// _Count.
void CanvasCraft::_CraftObject(const std::vector<CraftObjectClass>& lines, const std::string& result) {
    BackpackManager* store = BackpackManager::instance.get();
    if (!store) return ShowMissing();
    for (const CraftObjectClass& line : lines) {
        if (store->GetItemCount(line._Name) < line._Count) return ShowMissing();
    }
    // Checked before anything is taken: a recipe whose device cannot be made must not eat
    // the player's ingredients.
    const std::string path = ItemTemplatePath(result);
    if (!ResultTemplateExists(path)) {
        engine::LogError("Craft", "no template \"{}\": nothing crafted, the backpack is unchanged", path);
        return;
    }
    for (const CraftObjectClass& line : lines) store->RemoveItem(line._Name, line._Count);
    _Close();
    // The quaternion has w = 1 and no x, y or z, which means no rotation.
    InstantiateCached(path, _PositionCraft, glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    InstantiateCached("E/Sounds/craft");
}

void CanvasCraft::ShowMissing() {
    // One message at a time: repeated taps add nothing while the earlier one still exists.
    if (_message.get()) return;
    _message = engine::Ref<engine::GameObject>(
        CanvasMessage::_CreateMessage(VariblesGlobalTextConst::Row(kIngredientsMissingRow)));
}

void RegisterCanvasCraft() {
    engine::ClassRegistry::Global()
        .Add<CanvasCraft>("CanvasCraft")
        .Operation("_Close", &CanvasCraft::_Close)
        .Operation("_CraftStretchBomb", &CanvasCraft::_CraftStretchBomb)
        .Operation("_CraftMotionDetector", &CanvasCraft::_CraftMotionDetector)
        .Operation("_CraftSmokeBomb", &CanvasCraft::_CraftSmokeBomb)
        .Operation("_CraftMolotovBomb", &CanvasCraft::_CraftMolotovBomb);
}

}  // namespace game
