#pragma once
// Each test gets its own config folder (so the shared preferences store is a fresh file) and starts
// from the default settings and keys; nothing it changes reaches the next test.
#include <gtest/gtest.h>

#include "engine/audio/AudioMix.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/XdgPaths.h"
#include "engine/render/Graphics.h"
#include "game/frontend/ComfortSettings.h"
#include "tests/platform/TempFolder.h"

namespace test {

class ComfortFixture {
protected:
    ComfortFixture() {
        engine::SetXdgRootForTests(folder.path());
        engine::Preferences::ResetSharedForTests();
        game::Comfort::LoadShared();
    }
    ~ComfortFixture() {
        engine::Preferences::ResetSharedForTests();
        engine::SetXdgRootForTests({});
        game::Comfort::Load(engine::Preferences(folder / "none.json"));
        engine::AudioMix::Reset();
        engine::Graphics::Reset();
    }
    // What a new run of the game finds: the shared store read again from its file.
    static void NewRun() {
        game::Comfort::Load(engine::Preferences(std::filesystem::path("/nonexistent/none.json")));
        engine::Preferences::ResetSharedForTests();
        game::Comfort::LoadShared();
    }

    engine::testing::TempFolder folder;
};

}  // namespace test
