#pragma once
// The simulated SDKs never call back from inside the call that asked: like the real ones they
// answer later, and always on the main thread, from a pass of the frame after the behaviours'
// Update and routines. Main thread only.
#include <functional>
#include <string_view>

#include "engine/scene/SceneSystem.h"

namespace engine::ads {

// Runs `callback` at the first frame at or after `delaySeconds` of game time from now (0: this
// frame's pass, or the next frame's if that pass has already run).
void Post(double delaySeconds, std::function<void()> callback);
// Post without adding the pass to the running scene: safe while a scene is being torn down.
void Enqueue(double delaySeconds, std::function<void()> callback);
// Drops every pending callback (tests start each case from nothing).
void DropPendingForTests();
// Callbacks still waiting.
std::size_t PendingCount();

// One line per call that would go to a network, shown under --debug.
void LogNetworkCall(std::string_view network, std::string_view what);

// The pass that delivers due callbacks; the SDK calls add it to the running scene themselves.
class AdSdkPump : public SceneSystem {
public:
    using SceneSystem::SceneSystem;
    // Callbacks reach the game after its behaviours' Update, as a real SDK's do on the next frame.
    FramePhase phase() const override { return FramePhase::Update; }
    void Update(float dt) override;
};

// Makes sure the running scene delivers SDK callbacks.
void EnsurePump();

}  // namespace engine::ads
