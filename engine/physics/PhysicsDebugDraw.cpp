// Wireframes of a PhysicsWorld's bodies for the debug overlay, drawn by Bullet's own shape walker.
#include "engine/physics/BulletConvert.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/PhysicsWorldImpl.h"

namespace engine {
namespace {

// Receives the lines Bullet emits while walking a shape and appends each one, fully opaque, to a
// vector it only borrows. The other drawing callbacks are pure virtual in btIDebugDraw, so they
// need bodies even though they draw nothing.
class SegmentCollector : public btIDebugDraw {
public:
    explicit SegmentCollector(std::vector<DebugSegment>& out) : out_(&out) {}

    void drawLine(const btVector3& from, const btVector3& to, const btVector3& color) override {
        out_->push_back({ToGlm(from), ToGlm(to), glm::vec4(ToGlm(color), 1.0f)});
    }
    void drawContactPoint(const btVector3&, const btVector3&, btScalar, int, const btVector3&) override {}
    void reportErrorWarning(const char*) override {}
    void draw3dText(const btVector3&, const char*) override {}
    void setDebugMode(int mode) override { mode_ = mode; }
    int getDebugMode() const override { return mode_; }

private:
    std::vector<DebugSegment>* out_;
    int mode_ = DBG_DrawWireframe;
};

// The trigger flag is tested before the type, so a kinematic trigger comes out yellow, not blue.
btVector3 ColorOf(const BodyDesc& desc) {
    if (desc.trigger) return {1.0f, 0.85f, 0.1f};
    switch (desc.type) {
        case BodyType::Static:
            return {0.6f, 0.6f, 0.6f};
        case BodyType::Kinematic:
            return {0.3f, 0.5f, 1.0f};
        case BodyType::Dynamic:
            return {0.2f, 0.9f, 0.3f};
    }
    // White marks a type value that none of the cases handled.
    return {1, 1, 1};
}

}  // namespace

// Appends to out without clearing it. The collector lives on the stack, so the world's previous
// drawer must be put back before returning, or the world would keep a dangling pointer.
void PhysicsWorld::debugLines(std::vector<DebugSegment>& out) const {
    SegmentCollector collector(out);
    btIDebugDraw* previous = impl_->world.getDebugDrawer();
    impl_->world.setDebugDrawer(&collector);
    impl_->bodies.forEachLive([&](const BodySlot& slot) {
        // A disabled body is still live but out of the world, so it is not drawn.
        if (slot.inWorld) {
            impl_->world.debugDrawObject(slot.rigid->getWorldTransform(), slot.shape.get(),
                                         ColorOf(slot.desc));
        }
    });
    impl_->world.setDebugDrawer(previous);
}

}  // namespace engine
