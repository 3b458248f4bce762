#pragma once
// The consent form on screen: a question, "Consent" and "Do not consent". In a window it waits
// for the player. Nobody presses in a headless run, so there it answers after a while with the
// "consentAnswer" setting ("never" waits for ever; "error" fails the form).
#include "engine/ads/ConsentSdk.h"
#include "engine/scene/Behaviour.h"

namespace engine::ads {

class ConsentFormCard : public Behaviour {
public:
    static ConsentFormCard& Open(ConsentCompletion completion);

    void Choose(bool consent);

protected:
    void Update() override;

private:
    void Build();
    void Finish(std::optional<std::string> error);

    ConsentCompletion completion_;
    float elapsed_ = 0.0f;
    bool finished_ = false;
};

}  // namespace engine::ads
