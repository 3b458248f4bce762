#pragma once
// The achievements screen: one row per record, checked when completed, in a scrolling list.
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
class Text;
}

namespace game {

class CanvasAchievements : public engine::Behaviour {
public:
    static inline engine::Ref<CanvasAchievements> instance;

    engine::Ref<engine::GameObject> _Content;

    void _Close();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void AddRows();
};

class CanvasAchievementsItem : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> _Check;
    engine::Ref<engine::Text> text;
};

void RegisterCanvasAchievements();

}  // namespace game
