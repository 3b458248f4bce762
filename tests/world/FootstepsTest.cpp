// Footsteps: the floor under a walker picks the sound, far walkers are not heard, and the
// one surface ray a frame visits every registered walker in turn.
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Scene.h"
#include "game/player/DetectTextureForSounds.h"
#include "game/player/ModelsSounds.h"
#include "tests/world/WorldFixture.h"

namespace {

using game::DetectTextureForSounds;
using game::ModelsSounds;

class Footsteps : public test::WorldFixture {
protected:
    Footsteps() {
        Box("Concrete", {0, -0.5f, 0}, {20, 1, 20});
        Box("Grass", {30, -0.5f, 0}, {40, 1, 20});
        Box("Carpet", {-30, -0.5f, 0}, {40, 1, 20});
        player = &Player({0, 0, 0});
        engine::GameObject& ears = *player->MainCamera.get();
        player->_AudioListener = &ears.AddComponent<engine::AudioListener>();
    }
    ModelsSounds& Walker(glm::vec3 at) {
        engine::GameObject& body = scene().CreateObject("Walker");
        body.transform().setPosition(at);
        return body.AddComponent<ModelsSounds>();
    }
    void Detector() { scene().CreateObject("DetectTextureForSounds").AddComponent<DetectTextureForSounds>(); }
    // Step sounds alive now, by template name ("Concrete/step3" or "Ground/step0").
    std::multiset<std::string> StepSounds() {
        std::multiset<std::string> out;
        for (engine::GameObject* root : scene().rootObjects()) {
            if (root->destroyRequested() || root->name().rfind("step", 0) != 0) continue;
            out.insert(root->name());
        }
        return out;
    }
    // One step, and the surface folder its sound came from ("" when none was made).
    std::string StepFolder(ModelsSounds& walker) {
        const std::multiset<std::string> before = StepSounds();
        walker._Steps();
        const std::multiset<std::string> after = StepSounds();
        if (after.size() == before.size()) return "";
        const std::string clip = "step" + std::to_string(walker.n);
        EXPECT_EQ(after.count(clip), before.count(clip) + 1);
        for (engine::GameObject* root : scene().rootObjects()) {
            if (root->name() != clip || root->destroyRequested()) continue;
            auto* source = root->GetComponent<engine::AudioSource>();
            if (source && source->clip.find("/Ground/") != std::string::npos) return "Ground";
            if (source && source->clip.find("/Concrete/") != std::string::npos) return "Concrete";
        }
        return "?";
    }
    game::FPSController* player = nullptr;
};

struct StepCase {
    const char* floor;
    glm::vec3 walker;  // feet of the walker; the player stands at the origin
    bool listenerOn;
    const char* heard;  // "Concrete", "Ground" or "" for silence
};

TEST_F(Footsteps, FloorNameAndDistanceChooseTheSound) {
    const StepCase cases[] = {
        {"Concrete", {3, 1, 0}, true, "Concrete"},
        {"Grass", {12, 1, 0}, true, "Ground"},
        {"another name sounds like concrete", {-12, 1, 0}, true, "Concrete"},
        {"Grass, 25 units off, listener on: nothing", {25, 1, 0}, true, ""},
        {"Grass, 25 units off, listener off: heard", {25, 1, 0}, false, "Ground"},
        {"Grass, just inside 20 units", {19.9f, 1, 0}, true, "Ground"},
    };
    Detector();
    Frames(2);
    for (const StepCase& c : cases) {
        SCOPED_TRACE(c.floor);
        ModelsSounds& walker = Walker(c.walker);
        player->_AudioListener->setEnabled(c.listenerOn);
        Frames(1);  // starts and registers
        Frames(8);  // the detector's ray has visited it
        EXPECT_EQ(StepFolder(walker), c.heard);
        scene().Destroy(walker.gameObject());
        Frames(1);
    }
}

TEST_F(Footsteps, AllSixSoundsOfASurfaceOccur) {
    Detector();
    ModelsSounds& walker = Walker({12, 1, 0});
    Frames(5);
    std::map<int, int> seen;
    for (int i = 0; i < 600; ++i) {
        walker._Steps();
        ++seen[walker.n];
    }
    ASSERT_EQ(seen.size(), 6u);
    for (const auto& [n, count] : seen) EXPECT_GT(count, 60) << "step" << n;  // 100 expected each
}

TEST_F(Footsteps, ASourceStartedBeforeTheDetectorJoinsAtItsFirstStep) {
    ModelsSounds& walker = Walker({12, 1, 0});
    Frames(2);  // started with no detector in the level
    Detector();
    Frames(5);
    EXPECT_FALSE(walker.nameTexture.has_value()) << "not looked at before it steps";
    EXPECT_EQ(StepFolder(walker), "Concrete");  // nothing known yet
    Frames(2);
    EXPECT_EQ(walker.nameTexture.value_or("<none>"), "Grass");
    EXPECT_EQ(StepFolder(walker), "Ground");
    EXPECT_EQ(DetectTextureForSounds::instance->modelsSounds.size(), 1u) << "registered once";
}

TEST_F(Footsteps, OneRayAFrameVisitsEachWalkerInTurnAndSurvivesRemovals) {
    Detector();
    std::vector<ModelsSounds*> walkers;
    for (float x : {3.0f, 12.0f, -12.0f, 14.0f}) walkers.push_back(&Walker({x, 1, 0}));
    Frames(2);
    DetectTextureForSounds& detector = *DetectTextureForSounds::instance;
    ASSERT_EQ(detector.modelsSounds.size(), 4u);
    for (ModelsSounds* w : walkers) w->nameTexture.reset();
    detector.currentModelIndex = 0;
    Frames(1);
    EXPECT_EQ(walkers[0]->nameTexture.value_or(""), "Concrete");
    EXPECT_FALSE(walkers[1]->nameTexture.has_value()) << "one source a frame";
    // The one due next is the second walker; removing an earlier one must not skip it.
    scene().Destroy(walkers[0]->gameObject());
    Frames(1);
    EXPECT_EQ(walkers[1]->nameTexture.value_or(""), "Grass");
    EXPECT_EQ(detector.modelsSounds.size(), 3u);
    Frames(1);
    EXPECT_EQ(walkers[2]->nameTexture.value_or(""), "Carpet");
    scene().Destroy(walkers[3]->gameObject());
    for (int i = 0; i < 6; ++i) Frames(1);  // wraps round the three left without fault
    EXPECT_EQ(detector.modelsSounds.size(), 2u);
}

}  // namespace
