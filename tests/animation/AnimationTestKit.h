#pragma once
// Shared set-up for the animation tests: controllers written inline, and frames driven
// through the scene's phases without an engine.
#include <memory>
#include <string_view>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/animation/AnimatorController.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"

namespace animtest {

inline std::shared_ptr<const engine::AnimatorController> Controller(std::string_view json) {
    auto parsed = engine::ParseController(nlohmann::json::parse(json), "test");
    EXPECT_TRUE(parsed.has_value());
    return parsed ? std::make_shared<const engine::AnimatorController>(std::move(*parsed)) : nullptr;
}

// One frame of `dt` seconds: starts, updates, animation, end-of-frame destruction.
inline void Frame(engine::Scene& scene, float dt) {
    engine::Time::BeginFrame(dt);
    scene.RunPendingStarts();
    scene.RunUpdate();
    scene.RunRoutines();
    scene.RunSystemsUpdate(dt);
    scene.RunLateUpdate();
    scene.RunSystems(engine::FramePhase::Audio, dt);
    scene.RunSystems(engine::FramePhase::Late, dt);
    scene.FlushDestroyed();
}

}  // namespace animtest
