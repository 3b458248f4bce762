#pragma once
// The two machines of the power puzzle: the transformer, whole once its missing coils are
// fitted one by one, and the generator, running once fuelled; the flooded cellar drains the
// first time the player steps in after the generator runs.
#include <vector>

#include "engine/physics/Collider.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "game/items/InteractableItem.h"

namespace game {

class Transformator final : public InteractableItem {
public:
    static constexpr int kSlots = 8;
    int _ColDestroyed = 0;  // coils still missing: always the first slots
    std::vector<engine::Ref<engine::GameObject>> _Electrokatushki;  // coil models, slots 0 to 7
    std::vector<engine::Ref<engine::GameObject>> _Poloski;          // indicator strips, slots 0 to 7
    bool _State = false;                                            // powered

    void _Action() override;
    bool _GetState() const { return _State; }
    // Shows the fitted slots' coils and strips, hides the missing ones.
    void _ShowHideObjects();

protected:
    void Start() override;
};

class Generator final : public InteractableItem {
public:
    engine::Ref<engine::GameObject> _Sound;  // the running engine, hidden until fuelled
    bool _State = false;                     // running

    void _Action() override;
    bool _GetState() const { return _State; }

protected:
    void Start() override;
};

// On a trigger volume at the cellar's entrance.
class WaterPodval final : public engine::Behaviour {
public:
    engine::Ref<Generator> _Generator;
    engine::Ref<engine::GameObject> _Water;
    int _State = 0;  // 1 once drained

protected:
    void OnTriggerEnter(engine::Collider& other) override;
};

void RegisterPowerPuzzle();

}  // namespace game
