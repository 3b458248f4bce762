/*
 * Registers the marker with the scene's AudioSystem while enabled, the time in which it is checked
 * for finished sounds.
 */
#include "engine/audio/OneShot.h"

#include "engine/audio/AudioSystem.h"
#include "engine/scene/Scene.h"

namespace engine {

void OneShot::OnEnable() {
    scene().system<AudioSystem>().Add(*this);
}
void OneShot::OnDisable() {
    scene().system<AudioSystem>().Remove(*this);
}

}  // namespace engine
