#include "game/main/autoplay/AutoplayRun.h"

#include <algorithm>
#include <limits>
#include <optional>

#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/scene/Scene.h"
#include "game/items/BackpackManager.h"
#include "game/main/autoplay/FightBack.h"

namespace game::autoplay {
namespace {

// Where one catch ends the run, grenades lying this near on foot (metres) are taken between tasks,
// up to this many, to throw at an enemy that closes in with no wardrobe in safe reach.
constexpr float kArmWithin = 10.0f;
constexpr int kGrenadesCarried = 2;
// After a throw, the player walks away this long (seconds) so the blast reaches only the enemy.
constexpr float kAfterThrow = 1.2f;

}  // namespace

void AutoplayRun::Arm() {
    const BackpackManager* backpack = BackpackManager::instance.get();
    const int carried = Carried(kGrenade);
    if (!backpack || carried >= kGrenadesCarried) return;
    // Grenades share one backpack place.
    if (carried == 0 && !VariblesGlobal::_ItemInHand.empty() &&
        static_cast<int>(backpack->items.size()) >= BackpackManager::_MaxColsItemsInBackPack)
        return;
    engine::GameObject* nearest = nullptr;
    float shortest = kArmWithin;
    for (engine::Component* found : engine_.scene().FindObjectsOfClass(kGrenade)) {
        if (found->gameObject().destroyRequested()) continue;
        const engine::NavPath path = walker_->PathTo(found->transform().position());
        if (path.status == engine::NavPathStatus::Complete && path.length() < shortest) {
            shortest = path.length();
            nearest = &found->gameObject();
        }
    }
    if (!nearest) return;
    const glm::vec3 at = nearest->transform().position();
    engine::LogInfo("Autoplay", "{} at {:.1f} s: taking a grenade at ({:.1f}, {:.1f}, {:.1f})", script_.name,
                    gameSeconds(), at.x, at.y, at.z);
    if (walker_->UseAt(*nearest).empty()) walker_->Wait(0.2f);
}

bool AutoplayRun::ThrowGrenade(const std::vector<Enemy>& enemies) {
    if (Carried(kGrenade) == 0) return false;
    const glm::vec3 at = walker_->feet();
    const Enemy* target = nullptr;
    float nearest = std::numeric_limits<float>::max();
    for (const Enemy& enemy : enemies) {
        const float walk = EnemyWalk(enemy, at);
        if (walk < (enemy.tracking ? kTrackedWithin : kNearWithin) && walk < nearest &&
            GrenadeAim(enemy, walker_->eye(), at)) {
            nearest = walk;
            target = &enemy;
        }
    }
    if (!target) return false;
    const BotController* bot = target->bot;
    if (!ToHand(kGrenade).empty()) return false;
    // Taking it out of the backpack took a moment: aimed afresh at where the enemy is now.
    const std::vector<Enemy> now = LiveEnemies(engine_.scene(), walker_->feet());
    const auto enemy = std::find_if(now.begin(), now.end(), [bot](const Enemy& e) { return e.bot == bot; });
    if (enemy == now.end()) return false;
    const std::optional<glm::vec3> aim = GrenadeAim(*enemy, walker_->eye(), walker_->feet());
    if (!aim) return false;
    engine::Input::SetKey(engine::Key::W, false);
    walker_->Aim(*aim);
    engine::LogInfo("Autoplay", "{} at {:.1f} s: throwing a grenade at {} {}", script_.name, gameSeconds(),
                    bot->_Name, lastPicture_);
    const int carried = Carried(kGrenade);
    engine::Input::SetKey(engine::Key::Q, true);
    walker_->Wait(Walker::kFrame);
    engine::Input::SetKey(engine::Key::Q, false);
    walker_->Wait(Walker::kFrame);
    if (Carried(kGrenade) >= carried) {
        engine::LogInfo("Autoplay", "{} at {:.1f} s: the grenade did not leave the hand", script_.name,
                        gameSeconds());
        return false;
    }
    // Straight away from the enemy: the grenade lands at its feet, or is knocked on ahead of it.
    const glm::vec3 from = walker_->feet();
    glm::vec3 away = from - enemy->position;
    away.y = 0.0f;
    const float length = glm::length(away);
    const glm::vec3 straightAway = length > 1e-3f ? from + away / length * 8.0f : from;
    const engine::NavPath path = walker_->PathTo(straightAway);
    walker_->WalkFor(path.status != engine::NavPathStatus::Invalid && path.corners.size() >= 2
                         ? FirstStretch(path, 8.0f).corners.back()
                         : FleePoint(now),
                     kAfterThrow);
    return true;
}

}  // namespace game::autoplay
