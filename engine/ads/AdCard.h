#pragma once
// What a shown full-screen ad looks like here: a card over everything (the game's own artwork,
// a headline, a countdown and a close button) that stays for the ad's length. Closing it before
// the countdown ends is an early close. Headless it runs the same, unseen.
#include <memory>
#include <string>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
class Text;
}

namespace engine::ads {

class AdUnit;

class AdCard : public Behaviour {
public:
    // Canvases above every screen of a game.
    static constexpr int kSortingOrder = 1000;

    // Builds the card in the running scene for `unit`; it closes itself at `closeAt` seconds
    // (an early close) when that is below `length`, else at `length`.
    static AdCard& Open(const std::shared_ptr<AdUnit>& unit, float length, float closeAt);
    // A strip at the bottom of the screen for a banner.
    static GameObject& OpenBanner(const std::string& label);

    // The close button: an early close while the countdown runs.
    void Close();
    float secondsLeft() const { return length_ - elapsed_; }

protected:
    void Update() override;
    void OnDestroy() override;

private:
    void Finish(bool toTheEnd);
    void Build();

    // Held while on screen: the game may drop its own reference to an ad it is showing.
    std::shared_ptr<AdUnit> unit_;
    float length_ = 5.0f;
    float closeAt_ = 5.0f;
    float elapsed_ = 0.0f;
    bool finished_ = false;
    Ref<Text> countdown_;
};

}  // namespace engine::ads
