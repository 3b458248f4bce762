// The frame runs its phases in one fixed order, whatever order the scene's systems were made in.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/app/Engine.h"
#include "engine/time/Time.h"

namespace {

std::vector<std::string>& Calls() {
    static std::vector<std::string> calls;
    return calls;
}

template <engine::FramePhase P>
class PhaseProbe : public engine::SceneSystem {
public:
    using SceneSystem::SceneSystem;
    engine::FramePhase phase() const override { return P; }
    void Update(float) override { Calls().emplace_back(engine::FramePhaseName(P)); }
};

class BehaviourProbe : public engine::Behaviour {
protected:
    void FixedUpdate() override { Calls().emplace_back("FixedUpdate"); }
    void Update() override { Calls().emplace_back("Update"); }
    void LateUpdate() override { Calls().emplace_back("LateUpdate"); }
};

template <engine::FramePhase... Ps>
void CreateProbes(engine::Scene& scene) {
    (scene.system<PhaseProbe<Ps>>(), ...);
}

TEST(FrameOrder, PhasesRunInTheirFixedOrderWhateverTheCreationOrder) {
    using engine::FramePhase;
    engine::Engine engine;
    engine::Scene& scene = engine.NewEmptyScene("Order");
    // Made last phase first: only the declared phase may decide when a system runs.
    CreateProbes<FramePhase::Late, FramePhase::Audio, FramePhase::Ui, FramePhase::Navigation,
                 FramePhase::Animation, FramePhase::Update, FramePhase::FixedStep>(scene);
    scene.CreateObject("Probe").AddComponent<BehaviourProbe>();
    engine.Frame(engine::Time::fixedDeltaTime());  // the probe starts in this first frame
    Calls().clear();
    engine.Frame(engine::Time::fixedDeltaTime());
    const std::vector<std::string> expected = {"FixedUpdate", "fixed step", "Update", "update",
                                               "animation",   "navigation", "ui",     "LateUpdate",
                                               "audio",       "late"};
    EXPECT_EQ(Calls(), expected);
}

}  // namespace
