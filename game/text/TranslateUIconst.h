#pragma once
// Binds a static label to a row of VariblesGlobalTextConst when the label starts. Labels are set
// once; a language change reaches them when their screen is created again.
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Graphic.h"

namespace game {

class TranslateUIconst : public engine::Behaviour {
public:
    // Row of VariblesGlobalTextConst to show, 0 to 200; set per label in the template or scene.
    int _IDtranslate = 0;
    // The label's text element on the same object, found at start; none if the object has none.
    engine::Ref<engine::Text> text;

protected:
    void Start() override;
};

}  // namespace game
