#pragma once
// Captions for the sounds that carry information. A sound template that matters carries a Caption;
// when the sound starts near enough to the player (and, for footsteps, out of the player's sight)
// its text, in the chosen language, joins the caption track at the bottom of the screen: at most
// three lines, each for a few seconds, none while the player has captions off.
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
class Text;
}

namespace game {

class CaptionTrack : public engine::Behaviour {
public:
    static constexpr int kMaxLines = 3;
    static constexpr double kSeconds = 4.0;
    static inline engine::Ref<CaptionTrack> instance;

    engine::Ref<engine::Text> _Line0, _Line1, _Line2;  // bottom line last

    // Adds `text` (opening the track's screen when none is open); the same text again only renews it.
    static void Show(const std::string& text);
    // The texts on screen now, oldest first.
    std::vector<std::string> lines() const;

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    struct Line {
        std::string text;
        double until = 0.0;
    };
    void Add(const std::string& text);
    void Draw();
    std::vector<Line> lines_;
};

// Which way a sound lies from a listener at `ear` facing `forward` (flat): the row of
// "[Footsteps, left]", "…right", "…behind" or "…ahead".
int FootstepsRow(glm::vec3 ear, glm::vec3 forward, glm::vec3 sound);

class Caption : public engine::Behaviour {
public:
    int _Row = -1;                 // text row of VariblesGlobalTextConst
    bool _Directional = false;     // the row is chosen by the sound's direction (footsteps)
    bool _OutOfSightOnly = false;  // only when the player cannot see where it comes from
    float _Range = 15.0f;          // metres from the player, for a sound placed in the world

protected:
    void Start() override;

private:
    bool InSight(const engine::GameObject& eye) const;
    void Announce(int row);
};

void RegisterCaptions();

}  // namespace game
