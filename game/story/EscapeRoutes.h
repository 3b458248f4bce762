#pragma once
// The eight ways out of the level. Item routes answer the player's use (`_Action`); place
// routes answer the player walking into their trigger volume. Each fires once, while the
// player is in state "norm", and then plays the common win sequence.
//
// Materials here are the tint of the route's own MeshRenderer: `_RepearMaterial` marks an
// unfinished spot, `_DefaultMaterial` is the look it had (and gets back when finished).
#include <cstdint>
#include <vector>

#include <glm/vec4.hpp>

#include "engine/scene/Ref.h"
#include "game/items/InteractableItem.h"

namespace engine {
class MeshRenderer;
}

namespace game {

using ObjectList = std::vector<engine::Ref<engine::GameObject>>;

// An item route: a requirement, or the message row that says what is missing.
class ItemEscape : public InteractableItem {
public:
    ObjectList _DestroyObjects;

    void _Action() override;

protected:
    virtual bool RequirementMet() const = 0;
    virtual void SayWhatIsMissing() = 0;
    virtual void Escape() = 0;
    // The route's message, unless its previous one is still on screen.
    void Say(std::string text);
};

class EscapeCar1 : public ItemEscape {
protected:
    bool RequirementMet() const override;
    void SayWhatIsMissing() override;
    void Escape() override;
};

class EscapeRope2 : public ItemEscape {
public:
    glm::vec4 _RepearMaterial{0.75f, 0.45f, 0.15f, 1.0f};
    glm::vec4 _DefaultMaterial{1.0f};
    engine::Ref<engine::MeshRenderer> _Renderer;

protected:
    void Start() override;
    bool RequirementMet() const override;
    void SayWhatIsMissing() override;
    void Escape() override;
};

class EscapeVorotaRichag3 : public ItemEscape {
public:
    // The transformer's object: its "Transformator" behaviour's `_State` says whether it runs.
    engine::Ref<engine::GameObject> _Transformator;

protected:
    bool RequirementMet() const override;
    void SayWhatIsMissing() override;
    void Escape() override;
};

class EscapePorox6 : public ItemEscape {
public:
    std::int32_t _State = 0;

protected:
    bool RequirementMet() const override;
    void SayWhatIsMissing() override;
    void Escape() override;
};

// A place route: the first entry of a collider tagged "Player" wins.
class TriggerEscape : public engine::Behaviour {
public:
    std::int32_t _State = 0;
    ObjectList _DestroyObjects;

protected:
    void OnTriggerEnter(engine::Collider& other) override;
    virtual void Escape() = 0;
};

class EscapeBoltorez4 : public TriggerEscape {
protected:
    void Escape() override;
};

class EscapeCave5 : public TriggerEscape {
protected:
    void Escape() override;
};

class TriggerWin7 : public TriggerEscape {
protected:
    void Escape() override;
};

// The baited trap: rope, gasoline, meat, then fire, one use each.
class RopeTrapEscape : public InteractableItem {
public:
    static constexpr std::int32_t kDone = 9999;

    ObjectList _DestroyObjects;
    glm::vec4 _RepearMaterial{0.35f, 0.3f, 0.25f, 1.0f};
    engine::Ref<engine::GameObject> Jerrycan;
    engine::Ref<engine::GameObject> Meat;
    glm::vec4 _DefaultMaterial{1.0f};
    engine::Ref<engine::MeshRenderer> _Renderer;
    std::int32_t _State = 0;

    void _Action() override;

protected:
    void Start() override;

private:
    // Takes the item in hand for the next step; false (and the step's message) without it.
    bool TakeForStep(std::string_view item, int messageRow);
    bool LighterAtHand() const;
    void Say(int row);
};

void RegisterEscapeRoutes();

}  // namespace game
