/*
 * Shows the consent question as a modal form and passes on one result. Open stores the completion
 * and builds the panel, whose two buttons lead to Choose; without a window, Update stands in for
 * the player after a set time. Choose records the answer with ConsentSdk and calls Finish, which
 * an error reaches directly with no answer recorded. Finish posts the completion and takes the
 * form down, so the caller hears back from the queue and not from inside the press.
 */
#include "engine/ads/ConsentFormCard.h"

#include "engine/ads/AdCard.h"
#include "engine/ads/AdSdkEvents.h"
#include "engine/ads/AdSimSettings.h"
#include "engine/app/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBuild.h"

namespace engine::ads {
namespace {

constexpr glm::vec4 kInk{0.93f, 0.88f, 0.8f, 1.0f};

GameObject& Placed(GameObject& parent, std::string name, glm::vec2 anchor, glm::vec2 position,
                   glm::vec2 size) {
    GameObject& object = CreateUiObject(parent, std::move(name));
    auto& rect = *object.GetComponent<RectTransform>();
    rect.anchorMin = rect.anchorMax = anchor;
    rect.anchoredPosition = position;
    rect.sizeDelta = size;
    return object;
}

Text& Label(GameObject& object, std::string text, int size) {
    auto& label = object.AddComponent<Text>();
    label.text = std::move(text);
    label.fontSize = size;
    label.alignment = TextAnchor::MiddleCenter;
    label.color = kInk;
    label.raycastTarget = false;
    return label;
}

// Having no engine counts as headless too, so the form can still answer itself there.
bool RunsHeadless() {
    Engine* engine = Engine::current();
    return !engine || dynamic_cast<HeadlessBackend*>(&engine->backend()) != nullptr;
}

}  // namespace

ConsentFormCard& ConsentFormCard::Open(ConsentCompletion completion) {
    GameObject& root =
        CreateScreenCanvas(*Scene::active(), "ConsentForm", AdCard::kSortingOrder, {1280.0f, 720.0f});
    auto& form = root.AddComponent<ConsentFormCard>();
    form.completion_ = std::move(completion);
    form.Build();
    return form;
}

void ConsentFormCard::Build() {
    GameObject& root = gameObject();
    auto& shade = CreateUiObject(root, "Shade").AddComponent<Image>();
    shade.color = {0.0f, 0.0f, 0.0f, 0.85f};
    shade.gameObject().GetComponent<RectTransform>()->SetFill();
    GameObject& panel = Placed(root, "Panel", {0.5f, 0.5f}, {0, 0}, {820, 420});
    panel.AddComponent<Image>().color = {0.93f, 0.92f, 0.9f, 1.0f};
    Label(Placed(panel, "Question", {0.5f, 1.0f}, {0, -120}, {740, 160}),
          "This app asks for your consent to use your personal data to show you personalised ads.", 28)
        .color = {0.1f, 0.1f, 0.12f, 1.0f};
    // The offsets 190 and -190 put the buttons 380 apart; at 320 wide each, that leaves a gap of
    // 60 between them.
    const struct {
        const char* name;
        const char* caption;
        float x;
        bool consent;
    } buttons[] = {{"Consent", "Consent", 190, true}, {"DoNotConsent", "Do not consent", -190, false}};
    for (const auto& b : buttons) {
        GameObject& button = Placed(panel, b.name, {0.5f, 0.0f}, {b.x, 80}, {320, 72});
        button.AddComponent<Image>().color = {0.16f, 0.28f, 0.55f, 1.0f};
        // The choice is copied into the closure because b refers to an array that is gone once
        // Build returns.
        button.AddComponent<Button>().onClick = [this, consent = b.consent] { Choose(consent); };
        Label(CreateUiObject(button, "Caption"), b.caption, 26)
            .gameObject()
            .GetComponent<RectTransform>()
            ->SetFill();
    }
}

void ConsentFormCard::Update() {
    // In a window the player answers; the setting answers only where nobody can press.
    if (!RunsHeadless()) return;
    const AdSimSettings s = AdSimSettings::Current();
    elapsed_ += Time::deltaTime();
    // The settings are read afresh each frame, so changing consentAnswer away from "never" after
    // the time has passed ends the form on the next Update.
    if (finished_ || s.consentAnswer == "never" || elapsed_ < s.consentFormSeconds) return;
    if (s.consentAnswer == "error") {
        Finish(std::string("Error: the consent form could not be shown"));
    } else {
        // Any value other than "accept" that gets this far counts as a refusal, a misspelt one
        // included.
        Choose(s.consentAnswer == "accept");
    }
}

void ConsentFormCard::Choose(bool consent) {
    if (finished_) return;
    // Recorded before Finish posts the completion, so the answer is already in place when the
    // completion runs.
    ConsentSdk::Answer(consent);
    Finish(std::nullopt);
}

void ConsentFormCard::Finish(std::optional<std::string> error) {
    finished_ = true;
    // The completion is moved into the closure, which does not capture this, because the form may
    // be gone by the time the queue runs it.
    Post(0.0, [completion = std::move(completion_), error] { completion(error); });
    gameObject().SetActive(false);
    scene().Destroy(gameObject());
}

}  // namespace engine::ads
