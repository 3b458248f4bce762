#pragma once
// The drawable size the UI lays out against. Headless runs keep a fixed size.
namespace engine {

class Screen {
public:
    static int width() { return width_; }
    static int height() { return height_; }
    static void SetSize(int width, int height) {
        width_ = width;
        height_ = height;
    }
    // Whether the display may sleep; games keep it awake during play.
    static bool keepAwake() { return keepAwake_; }
    static void SetKeepAwake(bool awake) { keepAwake_ = awake; }

private:
    static inline int width_ = 1280;
    static inline int height_ = 720;
    static inline bool keepAwake_ = false;
};

}  // namespace engine
