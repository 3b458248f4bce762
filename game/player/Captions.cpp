#include "game/player/Captions.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "engine/audio/AudioSource.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/resources/Instantiate.h"
#include "engine/scene/ClassRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Graphic.h"
#include "game/core/GameConstants.h"
#include "game/frontend/ComfortSettings.h"
#include "game/player/FPSController.h"
#include "game/text/TextTables.h"

namespace game {
namespace {

constexpr const char* kCaptionScreen = "E/UI/CanvasCaptions";
constexpr int kRowFootstepsLeft = 164;
constexpr int kRowFootstepsRight = 165;
constexpr int kRowFootstepsBehind = 166;
constexpr int kRowFootstepsAhead = 167;
// Half the angle the player sees, wider than the camera's so a sound at the edge counts as seen.
constexpr float kSightCosine = 0.6f;

}  // namespace

void CaptionTrack::Show(const std::string& text) {
    if (CaptionTrack* track = instance.get()) {
        track->Add(text);
        return;
    }
    engine::GameObject* screen = engine::Instantiate(kCaptionScreen);
    CaptionTrack* track = screen ? screen->GetComponent<CaptionTrack>() : nullptr;
    if (!track) return;
    // Caught before Start so a second caption in the same frame joins this screen.
    instance = engine::Ref<CaptionTrack>(*track);
    track->Add(text);
}

std::vector<std::string> CaptionTrack::lines() const {
    std::vector<std::string> out;
    for (const Line& line : lines_) out.push_back(line.text);
    return out;
}

void CaptionTrack::Start() {
    instance = engine::Ref<CaptionTrack>(*this);
    Draw();
}

void CaptionTrack::OnDestroy() {
    if (instance.get() == this) instance = nullptr;
}

void CaptionTrack::Add(const std::string& text) {
    const double until = engine::Time::time() + kSeconds;
    auto same = std::find_if(lines_.begin(), lines_.end(), [&](const Line& l) { return l.text == text; });
    if (same != lines_.end()) lines_.erase(same);
    lines_.push_back(Line{text, until});
    if (lines_.size() > kMaxLines) lines_.erase(lines_.begin());
    Draw();
}

void CaptionTrack::Update() {
    const double now = engine::Time::time();
    const auto expired =
        std::remove_if(lines_.begin(), lines_.end(), [now](const Line& l) { return l.until <= now; });
    if (expired == lines_.end()) return;
    lines_.erase(expired, lines_.end());
    Draw();
}

void CaptionTrack::Draw() {
    // The newest line sits at the bottom, older ones above it.
    engine::Ref<engine::Text>* slots[kMaxLines] = {&_Line2, &_Line1, &_Line0};
    for (int i = 0; i < kMaxLines; ++i) {
        engine::Text* slot = slots[i]->get();
        if (!slot) continue;
        const int line = static_cast<int>(lines_.size()) - 1 - i;
        slot->text = line >= 0 ? lines_[line].text : std::string();
        slot->gameObject().SetActive(line >= 0);
    }
}

int FootstepsRow(glm::vec3 ear, glm::vec3 forward, glm::vec3 sound) {
    glm::vec3 to = sound - ear;
    to.y = 0.0f;
    forward.y = 0.0f;
    if (glm::length(to) < 1e-4f || glm::length(forward) < 1e-4f) return kRowFootstepsBehind;
    to = glm::normalize(to);
    forward = glm::normalize(forward);
    const float ahead = glm::dot(to, forward);
    // The engine's world is left-handed: +X is to the right of +Z.
    const float right = forward.z * to.x - forward.x * to.z;
    if (ahead > 0.7f) return kRowFootstepsAhead;
    if (ahead < -0.7f) return kRowFootstepsBehind;
    return right > 0.0f ? kRowFootstepsRight : kRowFootstepsLeft;
}

bool Caption::InSight(const engine::GameObject& eye) const {
    const glm::vec3 from = eye.transform().position();
    const glm::vec3 to = transform().position() - from;
    const float distance = glm::length(to);
    if (distance < 1e-3f) return true;
    if (glm::dot(to / distance, eye.transform().forward()) < kSightCosine) return false;
    // The enemy (standing or fallen) whose step or fall this is does not hide its own sound.
    const auto hit =
        engine::Physics::Raycast(from, to / distance, distance - 0.3f,
                                 engine::Layers::AllExcept({"Player", "Ignore Raycast", "Enemy", "Ragdoll"}),
                                 engine::TriggerHits::Ignore);
    return !hit;
}

void Caption::Start() {
    if (!Comfort::current().captions) return;
    // A sound heard the same everywhere (a scare sting) reaches the player wherever it was made.
    const engine::AudioSource* source = gameObject().GetComponent<engine::AudioSource>();
    if (source && source->spatialBlend <= 0.5f) return Announce(_Row);
    FPSController* player = FPSController::instance.get();
    engine::GameObject* eye = player ? player->MainCamera.get() : nullptr;
    // A caught player watches the kill through the enemy's camera: which way a sound lies from the
    // body waiting at the spawn point tells them nothing.
    if (!eye || player->PlayerState == PlayerStateConstants::Dead) return;
    if (glm::distance(eye->transform().position(), transform().position()) > _Range) return;
    if (_OutOfSightOnly && InSight(*eye)) return;
    Announce(_Directional ? FootstepsRow(eye->transform().position(), eye->transform().forward(),
                                         transform().position())
                          : _Row);
}

void Caption::Announce(int row) {
    VariblesGlobalTextConst::_Initialization();
    if (row < 0 || static_cast<std::size_t>(row) >= VariblesGlobalTextConst::_T.size()) return;
    CaptionTrack::Show(VariblesGlobalTextConst::_T[row]);
}

void RegisterCaptions() {
    auto& r = engine::ClassRegistry::Global();
    r.Add<CaptionTrack>("CaptionTrack")
        .Field("_Line0", &CaptionTrack::_Line0)
        .Field("_Line1", &CaptionTrack::_Line1)
        .Field("_Line2", &CaptionTrack::_Line2);
    r.Add<Caption>("Caption")
        .Field("_Row", &Caption::_Row)
        .Field("_Directional", &Caption::_Directional)
        .Field("_OutOfSightOnly", &Caption::_OutOfSightOnly)
        .Field("_Range", &Caption::_Range);
}

}  // namespace game
