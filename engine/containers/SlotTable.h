#pragma once
// Objects addressed by {index, generation} handles. Generation zero is never issued, so a
// default handle is none; freeing a slot bumps its generation, so every handle to it goes stale
// and find() with it gives nullptr. Freed slots are reused last-freed first, so two runs that
// make and free the same objects hand out the same handles.
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

// A handle type the table hands out: an aggregate of a slot index and a generation.
template <class Id>
concept SlotHandle = requires(Id id) {
    { id.index } -> std::convertible_to<std::uint32_t>;
    { id.generation } -> std::convertible_to<std::uint32_t>;
};

template <class T, SlotHandle Id>
class SlotTable {
public:
    // A live slot holding a default-made T.
    Id allocate() {
        std::uint32_t index;
        if (free_.empty()) {
            index = static_cast<std::uint32_t>(entries_.size());
            entries_.emplace_back();
        } else {
            index = free_.back();
            free_.pop_back();
        }
        entries_[index].live = true;
        return idOf(index);
    }

    // Frees a live slot: its value goes back to T{} and every handle to it goes stale. A stale
    // or none handle is ignored.
    void release(Id id) {
        if (!find(id)) return;
        Entry& entry = entries_[id.index];
        entry.value = T{};
        entry.live = false;
        if (++entry.generation == 0) entry.generation = 1;
        free_.push_back(id.index);
    }

    T* find(Id id) {
        if (id.index >= entries_.size()) return nullptr;
        Entry& entry = entries_[id.index];
        return entry.live && entry.generation == id.generation ? &entry.value : nullptr;
    }
    const T* find(Id id) const { return const_cast<SlotTable*>(this)->find(id); }

    // The current handle of slot `index` (for look-ups by index, such as a user index kept in a
    // physics object). `index` must be below the number of slots ever made.
    Id idOf(std::uint32_t index) const { return Id{index, entries_[index].generation}; }
    std::size_t liveCount() const { return entries_.size() - free_.size(); }

    // Calls f(T&) for every live slot in index order. f must not allocate or release.
    template <class F>
    void forEachLive(F&& f) {
        for (Entry& entry : entries_) {
            if (entry.live) f(entry.value);
        }
    }
    template <class F>
    void forEachLive(F&& f) const {
        for (const Entry& entry : entries_) {
            if (entry.live) f(entry.value);
        }
    }

private:
    struct Entry {
        std::uint32_t generation = 1;  // of the handles now valid for this slot
        bool live = false;             // false while the slot waits on the free list
        T value{};
    };
    std::vector<Entry> entries_;
    std::vector<std::uint32_t> free_;  // freed indices, reused from the back
};

}  // namespace engine
