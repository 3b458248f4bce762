/*
 * Builds the achievements list once, when the screen starts, by instantiating a row for each
 * record and filling in its check mark and translated label. The static instance marks the one
 * open screen. Because rows are not refreshed, an achievement completed while the screen is open
 * shows only after it is reopened.
 */
#include "game/frontend/CanvasAchievements.h"

#include "engine/resources/Instantiate.h"
#include "engine/scene/ClassRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Graphic.h"
#include "game/core/ResourcePaths.h"
#include "game/core/SetupGame.h"
#include "game/text/TextTables.h"

namespace game {

void CanvasAchievements::Start() {
    // A second screen closes itself before adding rows, and leaves instance pointing at the first.
    if (instance && instance.get() != this) return _Close();
    instance = engine::Ref<CanvasAchievements>(*this);
    AddRows();
}

void CanvasAchievements::OnDestroy() {
    if (instance.get() == this) instance = nullptr;
}

void CanvasAchievements::AddRows() {
    engine::GameObject* content = _Content.get();
    if (!content) return;
    for (const AchievementClass& record : SetupGame::_Achievements) {
        engine::GameObject* row = engine::Instantiate("E/UI/CanvasAchievementsItem");
        // The template is the same for each record, so one failure ends the list instead of being
        // retried.
        if (!row) return;
        row->transform().SetParent(&content->transform(), false);
        auto* item = row->GetComponent<CanvasAchievementsItem>();
        // A row without the item component stays in the list as the template made it.
        if (!item) continue;
        if (engine::GameObject* check = item->_Check.get()) check->SetActive(record._Completed);
        if (engine::Text* label = item->text.get())
            label->text = VariblesGlobalText::Row(record._ID_translate);
    }
}

void CanvasAchievements::_Close() {
    engine::Instantiate(kClickSound);
    gameObject().SetActive(false);
    // A screen that is closing no longer counts as open.
    if (instance.get() == this) instance = nullptr;
    scene().Destroy(gameObject());
}

void RegisterCanvasAchievements() {
    auto& r = engine::ClassRegistry::Global();
    r.Add<CanvasAchievements>("CanvasAchievements")
        .Field("_Content", &CanvasAchievements::_Content)
        .Operation("_Close", &CanvasAchievements::_Close);
    r.Add<CanvasAchievementsItem>("CanvasAchievementsItem")
        .Field("_Check", &CanvasAchievementsItem::_Check)
        .Field("text", &CanvasAchievementsItem::text);
}

}  // namespace game
