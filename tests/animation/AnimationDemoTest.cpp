// The demo scene as shipped: its data loads, the figure idles, and the timeline's call at
// 2 seconds sets it walking while the camera travels.
#include <gtest/gtest.h>

#include "engine/animation/AnimationComponents.h"
#include "engine/animation/Animator.h"
#include "engine/app/Engine.h"
#include "engine/log/Log.h"
#include "engine/render/scene/Light.h"
#include "engine/render/scene/RegisterRenderComponents.h"
#include "engine/resources/AssetsRoot.h"
#include "engine/time/Time.h"

namespace {

TEST(AnimationDemo, TimelineSetsTheFigureWalkingAtTwoSeconds) {
    engine::SetAssetsRoot(HM_TEST_ASSETS_DIR);
    engine::RegisterAnimationComponents();
    engine::RegisterRenderComponents();
    engine::Engine engine;
    ASSERT_TRUE(engine.LoadSceneNow("AnimationDemo"));
    engine::LogCapture log;
    engine::GameObject* figure = engine.scene().Find("Stage/Figure");
    engine::GameObject* camera = engine.scene().Find("Stage/Camera");
    ASSERT_TRUE(figure && camera);
    auto* animator = figure->GetComponent<engine::Animator>();
    ASSERT_NE(animator, nullptr);

    const float dt = 1.0f / 60.0f;
    for (int i = 0; i < 2; ++i) engine.Frame(dt);
    const glm::vec3 cameraStart = camera->transform().position();
    while (engine::Time::time() < 1.95) engine.Frame(dt);
    EXPECT_EQ(animator->currentState(), "idle");
    while (engine::Time::time() < 2.3) engine.Frame(dt);
    EXPECT_EQ(animator->currentState(), "walk");
    EXPECT_GT(glm::distance(camera->transform().position(), cameraStart), 0.5f);
    // The timeline also brightens the lamp towards 2 s.
    const auto* lamp = engine.scene().Find("Stage/Lamp")->GetComponent<engine::Light>();
    EXPECT_GT(lamp->intensity, 2.0f);
    for (const std::string& line : log.messages()) ADD_FAILURE() << "unexpected log line: " << line;
}

}  // namespace
