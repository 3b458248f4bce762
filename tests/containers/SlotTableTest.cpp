/*
 * Checks that a handle, an index paired with a generation, reaches a value only while its own
 * allocation lives, through release, repeated release and reuse of the slot.
 */
#include <gtest/gtest.h>

#include "engine/containers/SlotTable.h"

namespace {

struct Handle {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;
};

TEST(SlotTable, AFreedSlotsHandlesGoStaleAndItsReuseGetsANewOne) {
    engine::SlotTable<int, Handle> table;
    const Handle a = table.allocate(), b = table.allocate();
    *table.find(a) = 1;
    *table.find(b) = 2;
    table.release(a);
    EXPECT_EQ(table.find(a), nullptr);
    table.release(a);  // twice is harmless: nothing else is freed
    EXPECT_EQ(table.liveCount(), 1u);

    const Handle reused = table.allocate();
    EXPECT_EQ(reused.index, a.index) << "freed slots are reused, last freed first";
    EXPECT_NE(reused.generation, a.generation);
    EXPECT_EQ(table.find(a), nullptr) << "the old handle must not reach the new occupant";
    ASSERT_NE(table.find(reused), nullptr);
    EXPECT_EQ(*table.find(reused), 0) << "a reused slot starts from a fresh value";
    EXPECT_EQ(*table.find(b), 2);
    // Index 0 can be a real slot, so the generation of 0 is what must make this handle miss.
    EXPECT_EQ(table.find(Handle{}), nullptr) << "a default handle is none";
    // Two slots were in use at most, so this index must be refused.
    EXPECT_EQ(table.find(Handle{7, 1}), nullptr) << "an index never issued is none";
}

}  // namespace
