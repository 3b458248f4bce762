#pragma once
// Generated clips that make a figure built from primitives look alive without imported
// models. They animate child objects by name: "Body", "Head", "ArmL", "ArmR", "LegL",
// "LegR" (at any depth; a missing bone is simply not moved). Limbs swing about their own
// local X axis, so put each limb's pivot object at the joint (hip, shoulder) with the
// visible primitive as its child below it. All tracks are offsets from the bind pose.
#include <optional>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/animation/AnimationClip.h"

namespace engine {

struct WalkCycle {
    float period = 1.0f;     // seconds per full stride (left and right step)
    float legSwing = 28.0f;  // degrees each way
    float armSwing = 22.0f;  // degrees each way, opposite to the leg on the same side
    float bodyBob = 0.04f;   // metres the body rises between steps
    float headNod = 4.0f;    // degrees
};

struct IdleSway {
    float period = 3.2f;     // seconds per sway
    float bodySway = 2.5f;   // degrees of side lean each way
    float headTurn = 7.0f;   // degrees of look-around each way
    float armSwing = 4.0f;   // degrees each way
    float breathe = 0.015f;  // fraction the body's height grows when breathing in
};

AnimationClip MakeWalkClip(const WalkCycle& cycle);
AnimationClip MakeIdleClip(const IdleSway& sway);

// {"kind": "walk" | "idle", <any field of WalkCycle / IdleSway>} -> the generated clip,
// or none with one log line naming `source`.
std::optional<AnimationClip> ParseProceduralClip(const nlohmann::json& data, std::string_view source);

}  // namespace engine
