#pragma once
// One consent pass: asks the consent SDK whether ads may run here (showing its form where the
// law wants one) and records the verdict in _StateAD. In the privacy scene it then goes on to
// "Main"; started by the ad wrapper in the background, it restarts the wrapper and removes
// itself. Every answer it waits for has a time-out, so the pass always ends.
#include <optional>
#include <string>

#include "engine/scene/Behaviour.h"

namespace game {

class ConsertController : public engine::Behaviour {
public:
    static inline bool _StateAD = false;
    // Seconds a pass waits for the SDK's consent update, and for the player's answer on the form.
    static constexpr float kUpdateTimeout = 30.0f;
    static constexpr float kFormTimeout = 90.0f;

    bool _StateLoadScene = false;
    bool _LoadingScene = false;

    // Forgets the consent the SDK keeps, so the next pass asks again.
    void ResetConsentInformation();

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    enum class Waiting { Nothing, Update, Form };

    void OnConsentInfoUpdated(const std::optional<std::string>& error);
    void OnFormDone(const std::optional<std::string>& error);
    void Conclude(bool adsAllowed);
    void WaitFor(Waiting what);
    void CheckTimeOut();

    Waiting waiting_ = Waiting::Nothing;
    float waited_ = 0.0f;
};

void RegisterConsertController();

}  // namespace game
