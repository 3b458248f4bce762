/*
 * Adds the listener to the scene's AudioSystem on enabling and removes it on disabling;
 * re-enabling puts it last, so it is heard through again.
 */
#include "engine/audio/AudioListener.h"

#include "engine/audio/AudioSystem.h"
#include "engine/scene/Scene.h"

namespace engine {

void AudioListener::OnEnable() {
    scene().system<AudioSystem>().Add(*this);
}
void AudioListener::OnDisable() {
    scene().system<AudioSystem>().Remove(*this);
}

}  // namespace engine
