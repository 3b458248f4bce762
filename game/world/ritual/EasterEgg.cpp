/*
 * Finds the achievement with this object's id in the shared list, marks it completed and saves,
 * then shows a message naming it. The achievement list and both text tables are initialized on
 * demand before they are read.
 */
#include "game/world/ritual/EasterEgg.h"

#include <algorithm>

#include "engine/log/Log.h"
#include "engine/scene/ClassRegistry.h"
#include "game/core/SetupGame.h"
#include "game/frontend/SaveLoad.h"
#include "game/player/CanvasMessage.h"
#include "game/text/TextTables.h"

namespace game {
namespace {

constexpr int kUnlockedRow = 41;  // "Achievement unlocked!"

}  // namespace

void EasterEgg::_Action() {
    SetupGame::EnsureInitialized();
    auto& list = SetupGame::_Achievements;
    // The iterator points into the shared list itself, so the flag set below changes the game's
    // record and not a copy.
    const auto record = std::find_if(list.begin(), list.end(),
                                     [&](const AchievementClass& a) { return a._ID == AchievementID; });
    if (record == list.end()) {
        // A level data slip: there is nothing to complete or to name, so nothing is shown.
        engine::LogWarning("Game", "EasterEgg on {}: no achievement has the id {}", gameObject().name(),
                           AchievementID);
        return;
    }
    // Later uses skip the save, as nothing has changed.
    if (!record->_Completed) {
        record->_Completed = true;
        SaveLoad::_SaveData();
    }
    // While the message of an earlier use is still there, no second one is made.
    if (_message) return;
    VariblesGlobalText::_Initialization();
    VariblesGlobalTextConst::_Initialization();
    const std::string text =
        VariblesGlobalTextConst::Row(kUnlockedRow) + " " + VariblesGlobalText::Row(record->_ID_translate);
    _message = CanvasMessage::_CreateMessage(text);
}

void RegisterEasterEgg() {
    engine::ClassRegistry::Global()
        .Add<EasterEgg, InteractableItem>("EasterEgg")
        .Field("AchievementID", &EasterEgg::AchievementID);
}

}  // namespace game
