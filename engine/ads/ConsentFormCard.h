#pragma once
// The consent form on screen: a question, "Consent" and "Do not consent". Nobody presses in a
// headless run, so after a while it answers with the "consentAnswer" setting ("never" waits
// for a press for ever; "error" fails the form).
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
