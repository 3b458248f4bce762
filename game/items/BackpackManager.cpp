/*
 * Keeps the counts in a small vector searched by name, which preserves the order of first storing.
 * AddItem and RemoveItem share Find, and an entry is erased once its count drops to zero or below.
 */
#include "game/items/BackpackManager.h"

#include <algorithm>

namespace game {

void BackpackManager::_initialization() {
    instance = engine::Ref<BackpackManager>(*this);
    items.clear();
}

std::pair<std::string, int>* BackpackManager::Find(std::string_view name) {
    auto it = std::find_if(items.begin(), items.end(), [&](const auto& entry) { return entry.first == name; });
    return it == items.end() ? nullptr : &*it;
}

bool BackpackManager::AddItem(std::string_view name, int quantity) {
    // A name already stored only grows its count, so the limit is not checked for it.
    if (auto* entry = Find(name)) {
        entry->second += quantity;
        return true;
    }
    // "Energy" skips the limit but still fills a place: with a limit of 4, "Energy" and three
    // other names refuse the next new name.
    if (name != "Energy" && static_cast<int>(items.size()) >= _MaxColsItemsInBackPack) return false;
    items.emplace_back(std::string(name), quantity);
    return true;
}

void BackpackManager::RemoveItem(std::string_view name, int quantity) {
    auto* entry = Find(name);
    if (!entry) return;
    entry->second -= quantity;
    // Taking 3 from a count of 2 gives -1 and erases the entry, so no negative count stays.
    // `entry` points into the vector and must not be used after the erase.
    if (entry->second <= 0) {
        items.erase(std::find_if(items.begin(), items.end(), [&](const auto& e) { return e.first == name; }));
    }
}

int BackpackManager::GetItemCount(std::string_view name) const {
    auto it = std::find_if(items.begin(), items.end(), [&](const auto& entry) { return entry.first == name; });
    return it == items.end() ? 0 : it->second;
}

void BackpackManager::OnDestroy() {
    if (instance.get() == this) instance = nullptr;
}

}  // namespace game
