/*
 * Enters the audio component types in the global class registry, tying each class name and the
 * AudioSource field and operation names to C++ types and members, so that templates can refer to
 * them by string.
 */
#include "engine/audio/AudioComponents.h"

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/OneShot.h"
#include "engine/scene/ClassRegistry.h"

namespace engine {

void RegisterAudioComponents() {
    ClassRegistry& registry = ClassRegistry::Global();
    registry.Add<AudioSource>("AudioSource")
        .Field("clip", &AudioSource::clip)
        .Field("volume", &AudioSource::volume)
        .Field("pitch", &AudioSource::pitch)
        .Field("loop", &AudioSource::loop)
        .Field("playOnAwake", &AudioSource::playOnAwake)
        .Field("spatialBlend", &AudioSource::spatialBlend)
        .Field("minDistance", &AudioSource::minDistance)
        .Field("maxDistance", &AudioSource::maxDistance)
        .Operation("Play", &AudioSource::Play)
        .Operation("Stop", &AudioSource::Stop);
    // These two go in by name alone, with no fields or operations exposed.
    registry.Add<AudioListener>("AudioListener");
    registry.Add<OneShot>("OneShot");
}

}  // namespace engine
