/*
 * Shows message rows for world objects and plays sounds by instantiating their templates.
 */
#include "game/items/ItemMessages.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/scene/GameObject.h"
#include "game/core/PrefabManager.h"
#include "game/items/InteractableItem.h"
#include "game/player/CanvasMessage.h"
#include "game/text/TextTables.h"

namespace game {

void ShowMessageRow(InteractableItem& source, int row) {
    // The reference kept in the source is the whole guard, so different objects can each have a
    // message up.
    if (source._message) return;
    // Runs before every Row call, so the table is ready on first use.
    VariblesGlobalTextConst::_Initialization();
    source._message =
        engine::Ref<engine::GameObject>(CanvasMessage::_CreateMessage(VariblesGlobalTextConst::Row(row)));
}

void PlaySoundAt(const std::string& path, glm::vec3 position) {
    InstantiateCached(path, position, glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
}

}  // namespace game
