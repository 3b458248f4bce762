#pragma once
// A scene with the audio components registered, playing on a fresh loopback device.
#include <gtest/gtest.h>

#include <vector>

#include "engine/audio/AudioComponents.h"
#include "engine/audio/AudioDevice.h"
#include "engine/scene/Scene.h"

namespace testing_audio {

class AudioSceneTest : public ::testing::Test {
protected:
    // Opens the device before the scene exists and closes it after the scene is gone.
    struct DeviceGuard {
        DeviceGuard() {
            engine::RegisterAudioComponents();
            engine::OpenSharedAudioDevice(engine::AudioOutput::Loopback);
        }
        ~DeviceGuard() { engine::CloseSharedAudioDevice(); }
    };

    AudioSceneTest() { engine::Scene::SetActive(&scene); }
    ~AudioSceneTest() override { engine::Scene::SetActive(nullptr); }

    // The frame phases that matter to sound.
    void Frame(float dt = 1.0f / 60.0f) {
        scene.RunPendingStarts();
        scene.RunLateUpdate();
        scene.RunSystems(engine::FramePhase::Audio, dt);
        scene.FlushDestroyed();
    }
    void RunFor(double seconds) {
        for (double t = 0; t < seconds; t += 1.0 / 60.0) Frame();
    }
    // The next `seconds` of the mix, interleaved stereo.
    std::vector<float> Mix(double seconds = 0.05) {
        return engine::SharedAudioDevice().Render(
            static_cast<int>(seconds * engine::AudioDevice::kLoopbackRate));
    }

    DeviceGuard guard;
    engine::Scene scene{"Audio"};
};

}  // namespace testing_audio
