#pragma once
// The audio side of one scene: after every LateUpdate it places the listener, applies
// every source's fields and position, moves a loopback mix on by the frame time, and
// removes finished one-shot sounds.
#include <vector>

#include "engine/scene/SceneSystem.h"

namespace engine {

class AudioListener;
class AudioSource;
class OneShot;

class AudioSystem : public SceneSystem {
public:
    explicit AudioSystem(Scene& scene);

    FramePhase phase() const override { return FramePhase::Audio; }
    void Update(float dt) override;

    // The listener the scene hears through, or nullptr (silence).
    AudioListener* listener() const { return listeners_.empty() ? nullptr : listeners_.back(); }

private:
    friend class AudioSource;
    friend class AudioListener;
    friend class OneShot;
    void Add(AudioSource& source) { sources_.push_back(&source); }
    void Remove(AudioSource& source);
    void Add(AudioListener& listener) { listeners_.push_back(&listener); }
    void Remove(AudioListener& listener);
    void Add(OneShot& oneShot) { oneShots_.push_back(&oneShot); }
    void Remove(OneShot& oneShot);

    void PlaceListener();
    void RemoveFinishedOneShots();

    // Live components, told by their OnEnable/OnDisable; listeners in enabling order.
    std::vector<AudioSource*> sources_;
    std::vector<AudioListener*> listeners_;
    std::vector<OneShot*> oneShots_;
};

}  // namespace engine
