#pragma once
// The inventory store: a count per item name, with a limit on how many different names it
// takes. It sits on the HUD's backpack button and exists only once the backpack is found.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace game {

class BackpackManager : public engine::Behaviour {
public:
    static inline engine::Ref<BackpackManager> instance;
    // Different names accepted: 4 at process start, set per mode at each level start.
    static inline int _MaxColsItemsInBackPack = 4;

    // In the order names were first stored (the screen lists them so); counts are above 0.
    std::vector<std::pair<std::string, int>> items;

    void _initialization();
    // False when refused: a new name while the limit is reached ("Energy" is always taken).
    bool AddItem(std::string_view name, int quantity);
    void RemoveItem(std::string_view name, int quantity);
    int GetItemCount(std::string_view name) const;

protected:
    void OnDestroy() override;

private:
    std::pair<std::string, int>* Find(std::string_view name);
};

}  // namespace game
