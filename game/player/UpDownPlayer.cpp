/*
 * Connects the crouch button and the two trigger volumes to FPSController::Crouch, which toggles
 * the posture and calls back here to swap the button's icon. The volumes choose the outcome of
 * that toggle by writing isCrouching first, and they set or release the lock that disables the key
 * and the button.
 */
#include "game/player/UpDownPlayer.h"

#include "engine/physics/Collider.h"
#include "engine/scene/ClassRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Layers.h"
#include "engine/ui/Graphic.h"
#include "game/player/FPSController.h"

namespace game {
namespace {

// Keeps a volume from stopping the interaction ray. A negative index means that the layer name is
// unknown, and the object then keeps its layer.
void PutOnIgnoreRaycast(engine::Behaviour& self) {
    const int layer = engine::Layers::NameToLayer("Ignore Raycast");
    if (layer >= 0) self.gameObject().setLayer(layer);
}

}  // namespace

void UpDownPlayer::Start() {
    instance = engine::Ref<UpDownPlayer>(*this);
    _ChangeIcoSit();
}

void UpDownPlayer::OnDestroy() {
    if (instance.get() == this) instance = nullptr;
}

void UpDownPlayer::_Click() {
    if (FPSController* player = FPSController::instance.get()) player->Crouch();
}

void UpDownPlayer::_ChangeIcoSit() {
    if (engine::Image* image = _Image.get()) image->sprite = _down;
}

void UpDownPlayer::_ChangeIcoUp() {
    if (engine::Image* image = _Image.get()) image->sprite = _up;
}

void TriggerDown::Start() { PutOnIgnoreRaycast(*this); }

void TriggerDown::OnTriggerEnter(engine::Collider& other) {
    FPSController* player = FPSController::instance.get();
    if (!player || !other.gameObject().CompareTag("Player")) return;
    // Crouch flips this flag, so clearing it first makes a player who had already crouched stay
    // down instead of standing up. The lock comes last because Crouch returns at once while it is
    // set.
    player->isCrouching = false;
    player->Crouch();
    player->_UpDownLock = true;
}

void TriggerUp::Start() { PutOnIgnoreRaycast(*this); }

void TriggerUp::OnTriggerEnter(engine::Collider& other) {
    FPSController* player = FPSController::instance.get();
    if (!player || !other.gameObject().CompareTag("Player")) return;
    // The lock must go first, or Crouch would return without standing the player up.
    player->_UpDownLock = false;
    player->isCrouching = true;
    player->Crouch();
}

void RegisterUpDownPlayer() {
    auto& r = engine::ClassRegistry::Global();
    r.Add<UpDownPlayer>("UpDownPlayer")
        .Field("_Image", &UpDownPlayer::_Image)
        .Field("_up", &UpDownPlayer::_up)
        .Field("_down", &UpDownPlayer::_down)
        .Operation("_Click", &UpDownPlayer::_Click);
    r.Add<TriggerDown>("TriggerDown");
    r.Add<TriggerUp>("TriggerUp");
}

}  // namespace game
