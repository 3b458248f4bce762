#pragma once
// The key list of the desktop scheme: each action with its key; picking one waits for the next key
// pressed and binds it, unless another action holds it, which the status line names (and nothing
// changes). Esc while waiting gives up; Esc otherwise closes the list.
#include <string>
#include <string_view>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
class Text;
}

namespace game {

class CanvasKeys : public engine::Behaviour {
public:
    static inline engine::Ref<CanvasKeys> instance;

    engine::Ref<engine::Text> _status;

    // A key button was clicked: its action waits for a key.
    void _Pick(std::string action);
    void _Reset();
    void _Close();
    // Opens the list over the comfort page.
    static void _Open();

    const std::string& waitingFor() const { return waiting_; }
    const std::string& status() const;
    // The action's name in the chosen language.
    static std::string ActionName(std::string_view action);

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Bind(std::string_view key);
    void Refresh();
    std::string waiting_;  // the action waiting for a key, or empty
};

void RegisterCanvasKeys();

}  // namespace game
