/*
 * Makes the two text components known to the global class registry, where an object's data can
 * refer to a class, a field or an operation by its string name instead of its C++ type.
 */
#include "game/text/TextComponents.h"

#include "engine/scene/ClassRegistry.h"
#include "game/text/CanvasLanguages.h"
#include "game/text/TranslateUIconst.h"

namespace game {

void RegisterTextComponents() {
    // Each Operation belongs to the class named by the Add before it, so the order of the chain
    // matters. The strings are what callers look up, apart from the C++ names beside them.
    engine::ClassRegistry::Global()
        .Add<CanvasLanguages>("CanvasLanguages")
        .Operation("_English", &CanvasLanguages::_English)
        .Operation("_Russian", &CanvasLanguages::_Russian)
        .Operation("_Italian", &CanvasLanguages::_Italian)
        .Operation("_Spanish", &CanvasLanguages::_Spanish)
        .Operation("_Portuguese", &CanvasLanguages::_Portuguese)
        .Operation("_German", &CanvasLanguages::_German)
        .Operation("_French", &CanvasLanguages::_French)
        .Operation("_Korean", &CanvasLanguages::_Korean)
        .Operation("_Japanese", &CanvasLanguages::_Japanese)
        .Operation("_Arabic", &CanvasLanguages::_Arabic)
        .Operation("_Chinese", &CanvasLanguages::_Chinese)
        .Operation("_Indonesian", &CanvasLanguages::_Indonesian)
        .Operation("_Close", &CanvasLanguages::_Close);
    engine::ClassRegistry::Global()
        .Add<TranslateUIconst>("TranslateUIconst")
        .Field("_IDtranslate", &TranslateUIconst::_IDtranslate);
}

}  // namespace game
