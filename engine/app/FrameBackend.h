#pragma once
// What the frame loop needs of a platform: events in, pictures out, and the frame's length.
#include <cstddef>
#include <vector>

namespace engine {

class Scene;

class FrameBackend {
public:
    virtual ~FrameBackend() = default;
    // Feeds the input model with what happened since the last frame; false when the
    // player closed the window.
    virtual bool PollEvents() = 0;
    virtual void Render(Scene& scene) = 0;
    // Seconds the coming frame covers.
    virtual float NextFrameTime() = 0;
};

// No window, no sound card: a fixed frame time and input only from tests or bots.
class HeadlessBackend final : public FrameBackend {
public:
    explicit HeadlessBackend(float frameTime) : frameTime_(frameTime) {}
    bool PollEvents() override { return true; }
    void Render(Scene&) override {}
    float NextFrameTime() override { return frameTime_; }

private:
    float frameTime_;
};

// A recorded window run played back headless: each frame as long as it was.
class ReplayBackend final : public FrameBackend {
public:
    ReplayBackend(std::vector<float> frameTimes, float afterThem)
        : frameTimes_(std::move(frameTimes)), afterThem_(afterThem) {}
    bool PollEvents() override { return true; }
    void Render(Scene&) override {}
    float NextFrameTime() override { return next_ < frameTimes_.size() ? frameTimes_[next_++] : afterThem_; }

private:
    std::vector<float> frameTimes_;
    std::size_t next_ = 0;
    float afterThem_;
};

}  // namespace engine
