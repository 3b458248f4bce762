/*
 * Puts an ad on screen as UI objects in the running scene: a full-screen card with its own clock,
 * or a plain banner strip. Open stores the unit and the timing, then builds the widgets; Update
 * adds up frame time until a limit is reached. The clock and the close button both end in Finish,
 * while OnDestroy covers a card whose scene goes first. Whichever comes first reports to the unit
 * through FinishShow, and finished_ keeps it to one report.
 */
#include "engine/ads/AdCard.h"

#include <cmath>
#include <utility>

#include "engine/ads/AdSimSettings.h"
#include "engine/ads/AdUnit.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBuild.h"

namespace engine::ads {
namespace {

constexpr glm::vec4 kInk{0.93f, 0.88f, 0.8f, 1.0f};

RectTransform& Place(GameObject& object, glm::vec2 anchor, glm::vec2 position, glm::vec2 size) {
    auto& rect = *object.GetComponent<RectTransform>();
    rect.anchorMin = rect.anchorMax = anchor;
    rect.anchoredPosition = position;
    rect.sizeDelta = size;
    return rect;
}

Image& AddImage(GameObject& parent, std::string name, glm::vec4 color, std::string sprite = {}) {
    auto& image = CreateUiObject(parent, std::move(name)).AddComponent<Image>();
    image.color = color;
    image.sprite = std::move(sprite);
    return image;
}

Text& AddText(GameObject& parent, std::string name, std::string text, int size) {
    auto& label = CreateUiObject(parent, std::move(name)).AddComponent<Text>();
    label.text = std::move(text);
    label.fontSize = size;
    label.alignment = TextAnchor::MiddleCenter;
    label.color = kInk;
    label.horizontalOverflow = HorizontalOverflow::Overflow;
    return label;
}

// Rounds up, so 4.2 seconds left reads 5 and 0 appears only when the time is up. A last frame that
// overshoots to -0.01 is held at 0.
std::string CountdownText(float secondsLeft) {
    return "Ad  " + std::to_string(static_cast<int>(std::ceil(std::max(0.0f, secondsLeft))));
}

}  // namespace

AdCard& AdCard::Open(const std::shared_ptr<AdUnit>& unit, float length, float closeAt) {
    GameObject& root = CreateScreenCanvas(*Scene::active(), "AdCard", kSortingOrder, {1280.0f, 720.0f});
    auto& card = root.AddComponent<AdCard>();
    card.unit_ = unit;
    card.length_ = length;
    // A closeAt beyond the ad is cut to its length, which Update then counts as a full view. These
    // fields are set before Build because the first countdown text is made from length_.
    card.closeAt_ = std::min(closeAt, length);
    card.Build();
    return card;
}

void AdCard::Build() {
    const AdSimSettings style = AdSimSettings::Current();
    GameObject& root = gameObject();
    AddImage(root, "Backdrop", {0.02f, 0.018f, 0.02f, 1.0f})
        .gameObject()
        .GetComponent<RectTransform>()
        ->SetFill();
    Image& frame = AddImage(root, "Frame", {0.09f, 0.075f, 0.07f, 1.0f}, "UI/Tile");
    Place(frame.gameObject(), {0.5f, 0.5f}, {0, 10}, {760, 540});
    Image& art = AddImage(frame.gameObject(), "Artwork", {0.85f, 0.2f, 0.16f, 1.0f}, style.cardArtwork);
    Place(art.gameObject(), {0.5f, 1.0f}, {0, -150}, {190, 190});
    Text& title = AddText(frame.gameObject(), "Title", style.cardTitle, 64);
    Place(title.gameObject(), {0.5f, 0.0f}, {0, 210}, {700, 80});
    Text& tagline = AddText(frame.gameObject(), "Tagline", style.cardTagline, 26);
    Place(tagline.gameObject(), {0.5f, 0.0f}, {0, 140}, {700, 40});
    Text& countdown = AddText(root, "Countdown", CountdownText(length_), 28);
    Place(countdown.gameObject(), {0.0f, 1.0f}, {110, -44}, {180, 48});
    countdown_ = Ref<Text>(countdown);
    Image& close = AddImage(root, "Close", {0.16f, 0.05f, 0.045f, 0.95f});
    Place(close.gameObject(), {1.0f, 1.0f}, {-52, -48}, {64, 64});
    // The cross lies on top of the close button, so it is no raycast target and leaves presses to
    // the button's own image.
    AddImage(close.gameObject(), "Cross", kInk, "UI/Close").raycastTarget = false;
    close.gameObject().AddComponent<Button>().onClick = [this] { Close(); };
}

GameObject& AdCard::OpenBanner(const std::string& label) {
    // One below the full-screen card (999 against 1000), so an ad opened while a banner is up
    // covers it.
    GameObject& root = CreateScreenCanvas(*Scene::active(), "AdBanner", kSortingOrder - 1, {1280.0f, 720.0f});
    Image& strip = AddImage(root, "Strip", {0.09f, 0.075f, 0.07f, 0.96f}, "UI/Tile");
    strip.raycastTarget = false;
    Place(strip.gameObject(), {0.5f, 0.0f}, {0, 34}, {468, 60});
    Text& text = AddText(strip.gameObject(), "Label", label, 22);
    text.gameObject().GetComponent<RectTransform>()->SetFill();
    return root;
}

void AdCard::Update() {
    elapsed_ += Time::deltaTime();
    if (Text* countdown = countdown_.get()) countdown->text = CountdownText(secondsLeft());
    // With length 5 and closeAt 1.5 this ends the card early at 1.5 seconds. With closeAt 5 the
    // second test fails, so the branch below reports a full view at 5.
    if (elapsed_ >= closeAt_ && closeAt_ < length_) {
        Finish(false);
    } else if (elapsed_ >= length_) {
        Finish(true);
    }
}

void AdCard::Close() {
    Finish(elapsed_ >= length_);
}

void AdCard::Finish(bool toTheEnd) {
    if (finished_) return;
    finished_ = true;
    // unit_ is emptied before the call, and the local pointer keeps the unit alive until
    // FinishShow returns, even if the card held the last reference.
    if (auto unit = std::exchange(unit_, nullptr)) unit->FinishShow(toTheEnd);
    gameObject().SetActive(false);
    scene().Destroy(gameObject());
}

void AdCard::OnDestroy() {
    // Taken down with its scene: the viewer never saw the end.
    if (finished_) return;
    finished_ = true;
    if (auto unit = std::exchange(unit_, nullptr)) unit->FinishShow(false);
}

}  // namespace engine::ads
