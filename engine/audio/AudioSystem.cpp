#include "engine/audio/AudioSystem.h"

#include <algorithm>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/OneShot.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"

namespace engine {
namespace {

template <class T>
void Erase(std::vector<T*>& list, T& item) {
    list.erase(std::remove(list.begin(), list.end(), &item), list.end());
}

}  // namespace

AudioSystem::AudioSystem(Scene& scene) : SceneSystem(scene) {}

void AudioSystem::Remove(AudioSource& source) {
    Erase(sources_, source);
}
void AudioSystem::Remove(AudioListener& listener) {
    Erase(listeners_, listener);
}
void AudioSystem::Remove(OneShot& oneShot) {
    Erase(oneShots_, oneShot);
}

void AudioSystem::Update(float dt) {
    // Ears first, so sounds started this frame are heard from where the camera is now.
    PlaceListener();
    // Sources take their fields and position and start what was asked to play.
    for (AudioSource* source : sources_) source->Apply();
    // A loopback mix only moves when told; keep it in step with game time.
    SharedAudioDevice().Advance(dt);
    RemoveFinishedOneShots();
}

void AudioSystem::PlaceListener() {
    AudioDevice& device = SharedAudioDevice();
    const AudioListener* ears = listener();
    device.setListenerEnabled(ears != nullptr);
    if (!ears) return;
    const Transform& t = ears->transform();
    device.setListenerPose(t.position(), t.forward(), t.up());
}

void AudioSystem::RemoveFinishedOneShots() {
    for (OneShot* oneShot : oneShots_) {
        const auto sources = oneShot->gameObject().GetComponents<AudioSource>();
        const bool playing =
            std::any_of(sources.begin(), sources.end(), [](AudioSource* s) { return s->isPlaying(); });
        if (!playing) scene().Destroy(oneShot->gameObject());
    }
}

}  // namespace engine
