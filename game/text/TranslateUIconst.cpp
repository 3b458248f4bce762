#include "game/text/TranslateUIconst.h"

#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "game/text/TextTables.h"

namespace game {

void TranslateUIconst::Start() {
    text = gameObject().GetComponent<engine::Text>();
    if (!text) return;
    if (_IDtranslate < 0 || _IDtranslate >= kTextTableRows) {
        engine::LogWarning("Text", "label \"{}\" asks for row {}; rows are 0 to 200", gameObject().name(),
                           _IDtranslate);
        return;
    }
    // Labels of a freshly loaded scene may start before the scene's controller has rebuilt the
    // table; building it here (a no-op once built) keeps them from showing the old language.
    VariblesGlobalTextConst::_Initialization();
    text->text = VariblesGlobalTextConst::_T[_IDtranslate];
}

}  // namespace game
