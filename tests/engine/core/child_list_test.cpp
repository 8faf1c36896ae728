#include "engine/core/child_list.h"

#include <algorithm>
#include <array>
#include <random>
#include <vector>

#include <gtest/gtest.h>

namespace engine {
namespace {

// The list only keeps addresses: distinct slots of an array stand in for transforms.
std::array<char, 512> g_slots;
Transform* Child(std::size_t i) { return reinterpret_cast<Transform*>(&g_slots[i]); }

void ExpectSame(const ChildList& list, const std::vector<Transform*>& model)
{
    ASSERT_EQ(list.size(), model.size());
    EXPECT_EQ(list.empty(), model.empty());
    EXPECT_TRUE(std::equal(list.begin(), list.end(), model.begin(), model.end()));
    for (std::size_t i = 0; i < model.size(); ++i)
        EXPECT_EQ(list[i], model[i]);
}

TEST(ChildList, KeepsTheOrderOfAVectorThroughRemovalsAtEitherEndAndInserts)
{
    // A queue (adds at the back, removes from the front, as damage numbers do), a stack (adds
    // and removes at the back, as a pool holder does) and removals and inserts anywhere.
    std::mt19937 random(7);
    ChildList list;
    std::vector<Transform*> model;
    std::vector<std::size_t> free;
    for (std::size_t i = 0; i < g_slots.size(); ++i)
        free.push_back(i);
    std::size_t largestCapacity = 0;
    for (int step = 0; step < 20000; ++step) {
        const int phase = (step / 2000) % 3;
        const unsigned roll = random() % 100;
        // Mostly between 100 and 300 children.
        unsigned addChance = 50;
        if (model.size() < 100)
            addChance += 10;
        if (model.size() > 300)
            addChance -= 20;
        const bool add = model.empty() || (!free.empty() && roll < addChance);
        if (add) {
            const std::size_t pick = random() % free.size();
            Transform* child = Child(free[pick]);
            free.erase(free.begin() + static_cast<std::ptrdiff_t>(pick));
            if (phase == 2 && roll % 4 == 0) {
                const std::size_t at = random() % (model.size() + 1);
                list.Insert(at, child);
                model.insert(model.begin() + static_cast<std::ptrdiff_t>(at), child);
            } else {
                list.push_back(child);
                model.push_back(child);
            }
        } else {
            std::size_t at = phase == 0 ? random() % std::min<std::size_t>(model.size(), 3)
                : phase == 1            ? model.size() - 1 - random() % std::min<std::size_t>(model.size(), 3)
                                        : random() % model.size();
            Transform* child = model[at];
            ASSERT_EQ(list.IndexOf(child), at);
            list.Remove(child);
            model.erase(model.begin() + static_cast<std::ptrdiff_t>(at));
            free.push_back(static_cast<std::size_t>(reinterpret_cast<char*>(child) - g_slots.data()));
        }
        largestCapacity = std::max(largestCapacity, list.capacity());
        if (step % 97 == 0)
            ExpectSame(list, model);
    }
    ExpectSame(list, model);
    // The queue's gap is closed rather than grown past: never more than three times the most held.
    EXPECT_LE(largestCapacity, 3 * g_slots.size());
    for (std::size_t i = 0; i < g_slots.size(); ++i) {
        if (std::find(model.begin(), model.end(), Child(i)) == model.end()) {
            EXPECT_EQ(list.IndexOf(Child(i)), list.size());
        }
    }
}

TEST(ChildList, AQueueReusesItsRoomInsteadOfGrowing)
{
    ChildList list;
    for (std::size_t i = 0; i < 64; ++i)
        list.push_back(Child(i));
    const std::size_t capacity = list.capacity();
    for (std::size_t i = 64; i < 64 * 50; ++i) {
        list.Remove(list[0]);
        list.push_back(Child(i % g_slots.size()));
    }
    EXPECT_EQ(list.size(), 64u);
    EXPECT_LE(list.capacity(), 2 * capacity);
}

} // namespace
} // namespace engine
