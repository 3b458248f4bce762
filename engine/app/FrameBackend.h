#pragma once
// What the frame loop needs of a platform: events in, pictures out, and the frame's length.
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

}  // namespace engine
