#pragma once
// The cameras of the win and bad-ending cutscenes. When they start they take over from the
// player: the player's ears go quiet and the cutscene camera leaves out the first-person
// objects and the live enemies. Their animation then puts up the result screen.
#include "engine/scene/Behaviour.h"
#include "game/story/EscapeRoutes.h"  // ObjectList

namespace game {

class PromoWinCamera : public engine::Behaviour {
public:
    static constexpr const char* fpsLayerName = "FPS";
    static constexpr const char* enemyLayerName = "Enemy";

    // The cutscene's own overlay (letterbox, skip button), put away under the result screen.
    engine::Ref<engine::GameObject> _Overlay;

    void _ShowBlackWhite();
    void _ShowWinWindows();

protected:
    void Start() override;

private:
    // The skip button and the timeline both end the cutscene; only the first puts up a screen.
    bool screenShown_ = false;
};

class PromoBadCamera : public engine::Behaviour {
public:
    static constexpr const char* fpsLayerName = "FPS";
    static constexpr const char* enemyLayerName = "Enemy";

    ObjectList _DestroyObjects;
    engine::Ref<engine::GameObject> _Overlay;

    void _ShowBlackWhite();
    void _ShowBadWindows();

protected:
    void Start() override;

private:
    // The skip button and the timeline both end the cutscene; only the first puts up a screen.
    bool screenShown_ = false;
};

// Marks the bad ending "Die in the caves" and lights every ritual candle of the level.
class BadPromo0 : public engine::Behaviour {
protected:
    void Start() override;

private:
    // The skip button and the timeline both end the cutscene; only the first puts up a screen.
    bool screenShown_ = false;
};

void RegisterPromoCameras();

}  // namespace game
