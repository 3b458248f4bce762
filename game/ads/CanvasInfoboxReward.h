#pragma once
// The box that confirms a granted bonus; closing it closes the offers stack beneath it.
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
class Text;
}

namespace game {

class CanvasInfoboxReward : public engine::Behaviour {
public:
    engine::Ref<engine::Text> text;

    void _Close();

    // The VariblesGlobalTextConst row that names a reward's bonus, or -1 for an unknown id.
    static int RowFor(int reward);

protected:
    void Start() override;
};

void RegisterCanvasInfoboxReward();

}  // namespace game
