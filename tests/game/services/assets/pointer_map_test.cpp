#include "game/services/assets/pointer_map.h"

#include <gtest/gtest.h>

#include <map>
#include <random>
#include <vector>

namespace {

using korvane::PointerMap;

TEST(PointerMap, AgreesWithAnOrderedMapThroughGrowthAndRemovals)
{
    // Keys close together in memory crowd the same probe runs, so removals shift runs back
    // across each other and across the end of the slots; the ordered map says what must remain.
    std::vector<char> storage(4096);
    PointerMap<char, int> table;
    std::map<const char*, int> model;
    std::mt19937 random(7);
    for (int step = 0; step < 20000; ++step) {
        const char* key = &storage[random() % 600];
        switch (random() % 3) {
        case 0:
        case 1:
            table[key] = step;
            model[key] = step;
            break;
        default:
            EXPECT_EQ(table.Erase(key), model.erase(key) == 1);
            break;
        }
        if (step % 997 != 0)
            continue;
        ASSERT_EQ(table.Size(), model.size());
        for (const char& slot : storage) {
            const auto found = model.find(&slot);
            const int* value = table.Find(&slot);
            ASSERT_EQ(value != nullptr, found != model.end()) << "at step " << step;
            if (value) {
                EXPECT_EQ(*value, found->second);
            }
        }
    }
    std::vector<const char*> keys;
    for (const auto& [key, value] : model)
        keys.push_back(key);
    EXPECT_EQ(table.SortedKeys(), keys);
    table.Clear();
    EXPECT_EQ(table.Size(), 0u);
    EXPECT_EQ(table.Find(keys.front()), nullptr);
    EXPECT_EQ(table.Find(nullptr), nullptr);
}

} // namespace
