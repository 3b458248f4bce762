#include "engine/physics/CharacterMotor.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

namespace engine {
namespace {

constexpr glm::vec3 kUp{0.0f, 1.0f, 0.0f};
constexpr float kTiny = 1e-6f;
constexpr int kSlideIterations = 4;
constexpr int kPushOutIterations = 4;

// Half of the capsule's vertical extent: a capsule shorter than its width is a sphere.
float HalfExtent(float height, float radius) {
    return std::max(height * 0.5f, radius);
}

}  // namespace

CharacterMotor::CharacterMotor(PhysicsWorld& world, glm::vec3 position, const CharacterSettings& settings)
    : world_(&world),
      settings_(settings),
      position_(position),
      height_(std::max(settings.height, 0.0f)),
      targetHeight_(height_) {
    BodyDesc desc;
    desc.shape = shape();
    desc.center = settings_.center;
    desc.position = position_;
    desc.type = BodyType::Kinematic;
    desc.layer = settings_.layer;
    desc.user = settings_.user;
    body_ = world_->createBody(desc);
}

CharacterMotor::~CharacterMotor() {
    world_->destroyBody(body_);
}

CollisionFlags CharacterMotor::move(glm::vec3 displacement) {
    CollisionFlags flags;
    if (!enabled_) return flags;
    tryToGrow();
    const glm::vec3 horizontal{displacement.x, 0.0f, displacement.z};
    const float up = std::max(displacement.y, 0.0f);
    const float down = std::max(-displacement.y, 0.0f);
    // Phases: rise by the step height (to walk over steps) plus any upward part, slide sideways, then
    // come down by what was risen for the step plus any downward part, landing on what is below.
    const float lift = grounded_ && glm::length(horizontal) > kTiny ? settings_.stepOffset : 0.0f;
    const float startY = position_.y;
    if (sweepBy(kUp * (lift + up)) && position_.y - startY < lift + up - settings_.skinWidth) {
        flags.above = up > 0.0f && position_.y - startY < up;
    }
    const float risenForStep = std::min(position_.y - startY, lift);
    slide(horizontal, flags);
    stepDown(risenForStep + down, flags);
    pushOutOfOverlaps();
    syncBody();
    return flags;
}

std::optional<SweepHit> CharacterMotor::sweepBy(glm::vec3 motion) {
    const float length = glm::length(motion);
    if (length < kTiny) return std::nullopt;
    std::optional<SweepHit> hit = world_->sweep(body_, position_, position_ + motion);
    if (!hit) {
        position_ += motion;
        return std::nullopt;
    }
    const float travel = std::max(hit->fraction * length - settings_.skinWidth, 0.0f);
    position_ += motion * (travel / length);
    return hit;
}

void CharacterMotor::slide(glm::vec3 motion, CollisionFlags& flags) {
    for (int i = 0; i < kSlideIterations && glm::length(motion) > kTiny; ++i) {
        const std::optional<SweepHit> hit = sweepBy(motion);
        if (!hit) return;
        flags.sides = true;
        glm::vec3 normal = hit->normal;
        // A surface too steep to walk is a wall: slide along it without climbing.
        if (!walkable(normal)) {
            normal.y = 0.0f;
            if (glm::length(normal) < kTiny) return;
            normal = glm::normalize(normal);
        }
        glm::vec3 left = motion * (1.0f - hit->fraction);
        left -= normal * glm::dot(left, normal);
        motion = left;
    }
}

void CharacterMotor::stepDown(float distance, CollisionFlags& flags) {
    if (distance < kTiny) {
        grounded_ = false;
        return;
    }
    const std::optional<SweepHit> hit = sweepBy(-kUp * distance);
    flags.below = hit.has_value();
    // Standing on a walkable surface, or perched on an edge under the bottom cap (half way onto a step):
    // both let the next move lift over steps.
    const float bottomCapCentreY =
        position_.y + settings_.center.y - HalfExtent(height_, settings_.radius) + settings_.radius;
    grounded_ = hit && (walkable(hit->normal) || hit->point.y < bottomCapCentreY);
}

void CharacterMotor::pushOutOfOverlaps() {
    for (int i = 0; i < kPushOutIterations; ++i) {
        const std::vector<Penetration> overlaps = world_->penetrations(body_, position_);
        const auto deepest = std::max_element(overlaps.begin(), overlaps.end(),
                                              [](const auto& a, const auto& b) { return a.depth < b.depth; });
        if (deepest == overlaps.end()) return;
        position_ += deepest->normal * (deepest->depth + settings_.skinWidth * 0.5f);
    }
}

bool CharacterMotor::walkable(glm::vec3 normal) const {
    const float limit = std::cos(glm::radians(settings_.slopeLimitDegrees));
    return normal.y >= limit - 1e-4f;
}

void CharacterMotor::tryToGrow() {
    if (targetHeight_ <= height_ + kTiny) return;
    const float shift = HalfExtent(targetHeight_, settings_.radius) - HalfExtent(height_, settings_.radius);
    // Feet stay put, so the top rises by twice the centre's shift; it needs that much room and a skin.
    if (enabled_ && world_->sweep(body_, position_, position_ + kUp * (2.0f * shift + settings_.skinWidth))) {
        return;
    }
    height_ = targetHeight_;
    position_ += kUp * shift;
    applyShape();
}

void CharacterMotor::setHeight(float height) {
    targetHeight_ = std::max(height, 0.0f);
    if (targetHeight_ < height_) {
        position_ +=
            kUp * (HalfExtent(targetHeight_, settings_.radius) - HalfExtent(height_, settings_.radius));
        height_ = targetHeight_;
        applyShape();
    } else {
        tryToGrow();
    }
}

void CharacterMotor::setCenter(glm::vec3 center) {
    settings_.center = center;
    applyShape();
}

void CharacterMotor::setLayer(int layer) {
    settings_.layer = layer;
    world_->setLayer(body_, layer);
}

void CharacterMotor::setPosition(glm::vec3 position) {
    position_ = position;
    syncBody();
}

void CharacterMotor::setEnabled(bool enabled) {
    enabled_ = enabled;
    world_->setEnabled(body_, enabled);
    if (!enabled) grounded_ = false;
}

Aabb CharacterMotor::bounds() const {
    return world_->bounds(body_).value_or(Aabb{position_, position_});
}

void CharacterMotor::applyShape() {
    world_->setShape(body_, shape(), settings_.center);
    syncBody();
}

void CharacterMotor::syncBody() {
    world_->setPose(body_, {position_, glm::quat(1.0f, 0.0f, 0.0f, 0.0f)});
}

}  // namespace engine
