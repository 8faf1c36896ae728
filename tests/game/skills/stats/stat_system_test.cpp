/*
 * Checks how a StatSystem spreads operations over its stats, when it raises events and who owns an
 * operation. An operation goes into the system's own list and into the stat it names; that stat
 * becomes its owner, recomputes and raises its event, while the system event is raised once per
 * batch or single change. The StatEvents fixture counts both kinds of event, and the later tests
 * build their own systems to check ownership, indexing, gaps in the table and unsubscribing.
 * Tables are passed in directly, except where the process-wide one is the subject.
 */
#include "game/skills/stats/stat_system.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "tests/game/skills/stats/fake_stat_rows.h"

namespace korvane {
namespace {

using test::FakeStatTable;
using test::ScopedStatTable;

constexpr auto A = EStatOperate::ABSOLUTE;
constexpr auto M = EStatOperate::MULTIPLY;
constexpr auto P = EStatOperate::PERCENTAGE;

// Counts the system's events and the events of every stat.
class StatEvents : public testing::Test {
protected:
    void SetUp() override
    {
        // The handler also checks that the event passes the system itself and not a copy.
        system.OnUpdated().Add([this](StatSystem& s) {
            EXPECT_EQ(&s, &system);
            ++systemEvents;
        });
        // One counter per stat, indexed by the stat's type, so a test can tell which stat raised
        // an event as well as how many were raised.
        for (const auto& stat : system.List()) {
            stat->OnUpdated().Add([this](Stat& s) { ++statEvents[static_cast<int>(s.Type())]; });
        }
    }
    int StatEventTotal() const
    {
        int total = 0;
        for (int n : statEvents)
            total += n;
        return total;
    }

    // Declared before the system because the system is built from it and its stats refer to its
    // rows; members are destroyed in reverse order, so the rows go last.
    FakeStatTable table;
    StatSystem system{table};
    int systemEvents = 0;
    int statEvents[kStatCount] = {};
};

TEST_F(StatEvents, BatchAddRaisesOneSystemEventAndOneStatEventPerOperation)
{
    system.AddOperations({StatOperation::Make(EStat::HP, A, 1, "a"), StatOperation::Make(EStat::HP, M, 0.1, "b"),
                          StatOperation::Make(EStat::POWER, P, 0.1, "c")},
                         true);
    // Three operations on two stats: HP recomputes twice and POWER once, yet listeners of the
    // system hear of the batch a single time.
    EXPECT_EQ(systemEvents, 1);
    EXPECT_EQ(statEvents[static_cast<int>(EStat::HP)], 2);
    EXPECT_EQ(statEvents[static_cast<int>(EStat::POWER)], 1);
    EXPECT_EQ(system.Operations().size(), 3u);
}

TEST_F(StatEvents, BatchWithoutUpdateFlagRaisesNoSystemEvent)
{
    system.AddOperations({StatOperation::Make(EStat::HP, A, 1, "a"), StatOperation::Make(EStat::ARMOR, A, 1, "b")},
                         false);
    // The flag governs the system event alone; both stats still recompute and raise their own.
    EXPECT_EQ(systemEvents, 0);
    EXPECT_EQ(StatEventTotal(), 2);
}

TEST_F(StatEvents, EmptyBatchesChangeNothing)
{
    // The flag is true here, so it is the empty list that keeps the system event from being
    // raised.
    system.AddOperations({}, true);
    system.RemoveOperations({}, true);
    EXPECT_EQ(systemEvents, 0);
    EXPECT_EQ(StatEventTotal(), 0);
}

TEST_F(StatEvents, BatchRemoveRaisesOneSystemEvent)
{
    StatOperationList ops = {StatOperation::Make(EStat::HP, A, 1, "a"), StatOperation::Make(EStat::ARMOR, A, 2, "b"),
                             StatOperation::Make(EStat::ARMOR, A, 3, "c")};
    system.AddOperations(ops, true);
    // Drop the event raised by the add, so the next count belongs to the removal.
    systemEvents = 0;
    system.RemoveOperations({ops[0], ops[2]}, true);
    EXPECT_EQ(systemEvents, 1);
    // The lists compare pointers, so it must be the very same operation that stays. ARMOR goes
    // from 2 + 3 to 2, and HP from 1 to 0.
    EXPECT_EQ(system.Operations(), StatOperationList{ops[1]});
    EXPECT_DOUBLE_EQ(system[EStat::ARMOR].Final(), 2);
    EXPECT_DOUBLE_EQ(system[EStat::HP].Final(), 0);
    EXPECT_EQ(ops[0]->Owner(), nullptr);
}

TEST_F(StatEvents, ClearRaisesOneSystemEventAndReleasesOwners)
{
    StatOperationList ops = {StatOperation::Make(EStat::HP, A, 1, "a"), StatOperation::Make(EStat::ARMOR, A, 2, "b")};
    system.AddOperations(ops, true);
    systemEvents = 0;
    system.ClearOperations();
    EXPECT_EQ(systemEvents, 1);
    EXPECT_TRUE(system.Operations().empty());
    // Clearing must also reset the owners; an operation with an owner left could not be added to a
    // stat again.
    for (const auto& op : ops)
        EXPECT_EQ(op->Owner(), nullptr);
    EXPECT_DOUBLE_EQ(system[EStat::ARMOR].Final(), 0);
}

TEST_F(StatEvents, SingleChangesRaiseTheSystemEvent)
{
    auto op = StatOperation::Make(EStat::HP, A, 1, "a");
    system.AddOperation(op);
    EXPECT_EQ(systemEvents, 1);
    // The operation reports to its owning stat, which recomputes and passes the change on to the
    // system, so no call on the system is needed.
    op->Update(5, "b");
    EXPECT_EQ(systemEvents, 2);
    op->Remove(); // leaves the stat, not the system's list
    EXPECT_EQ(systemEvents, 3);
    EXPECT_EQ(system.Operations().size(), 1u);
    EXPECT_DOUBLE_EQ(system[EStat::HP].Final(), 0);
    // Updating a stat directly raises the system event too, even though no operation changed.
    system[EStat::HP].Update();
    EXPECT_EQ(systemEvents, 4);
    system.RemoveOperation(op, false); // no longer owned: the stat refuses, quietly
    EXPECT_EQ(systemEvents, 4);
    EXPECT_TRUE(system.Operations().empty());
}

TEST_F(StatEvents, AddStatsIsOneBatch)
{
    struct Source : IStats {
        StatOperationList GetStatOperations() const override
        {
            // New operations are made on each call, so adding the same source twice stacks: HP is
            // 3 + 3 = 6, with four operations in two batches. Returning the same objects again
            // would run into the one-owner rule.
            return {StatOperation::Make(EStat::HP, A, 3, "src"), StatOperation::Make(EStat::POWER, A, 4, "src")};
        }
    } source;
    system.AddStats(source);
    system.AddStats(source);
    EXPECT_EQ(systemEvents, 2);
    EXPECT_DOUBLE_EQ(system[EStat::HP].Final(), 6);
    EXPECT_EQ(system.Operations().size(), 4u);
}

TEST(StatOwnership, AnOperationBelongsToOneStatAtATime)
{
    FakeStatTable table;
    StatSystem first(table);
    StatSystem second(table);
    auto op = StatOperation::Make(EStat::HP, A, 10, "a");
    // The first stat to take the operation becomes its owner, and later adds return false without
    // touching any total. HP therefore stays at 10 and does not reach 20.
    EXPECT_TRUE(first[EStat::HP].AddOperation(op, true));
    EXPECT_FALSE(first[EStat::HP].AddOperation(op, true));  // already held by this stat
    EXPECT_FALSE(second[EStat::HP].AddOperation(op, true)); // held by another system's stat
    EXPECT_EQ(first[EStat::HP].Operations().size(), 1u);
    EXPECT_DOUBLE_EQ(first[EStat::HP].Final(), 10);
    EXPECT_TRUE(second[EStat::HP].Operations().empty());
    EXPECT_DOUBLE_EQ(second[EStat::HP].Final(), 0);
    // Removal checks the owner as well, so a foreign stat cannot detach the operation; the owner
    // checked below is still the first system's stat.
    EXPECT_FALSE(second[EStat::HP].RemoveOperation(op.get(), true)); // not its owner
    EXPECT_EQ(op->Owner(), &first[EStat::HP]);
}

TEST(StatOwnership, RemoveWithoutOwnerDoesNothing)
{
    auto op = StatOperation::Make(EStat::HP, A, 10, "a");
    op->Remove();
    EXPECT_EQ(op->Owner(), nullptr);
}

TEST(StatOwnership, OperationOutlivesItsSystem)
{
    auto op = StatOperation::Make(EStat::HP, A, 10, "a");
    {
        FakeStatTable table;
        StatSystem system(table);
        system.AddOperation(op);
    }
    // Destroying the system cleared the owner. The two calls below then run without one, where a
    // pointer left behind would lead them into a destroyed stat.
    EXPECT_EQ(op->Owner(), nullptr);
    op->Remove();
    op->Update(1, "b");
}

TEST(StatSystemIndex, ListFollowsTheTable)
{
    // Four rows give the keys 0 to 3, and the stat at each position must report that position as
    // its type.
    FakeStatTable table(4);
    StatSystem system(table);
    ASSERT_EQ(system.Count(), 4);
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ(system[static_cast<EStat>(k)].Type(), static_cast<EStat>(k));
    EXPECT_EQ(system.GetStat(EStat::POWER), nullptr); // at the end
    EXPECT_EQ(system.GetStat(static_cast<EStat>(-1)), nullptr);
    // The two lookups differ outside the list: GetStat returns null, while the index operator
    // throws.
    EXPECT_THROW(system[EStat::POWER], std::out_of_range);
    // An operation for a stat outside the list stays in the system's list and changes no stat.
    system.AddOperation(StatOperation::Make(EStat::POWER, A, 1, "x"));
    EXPECT_EQ(system.Operations().size(), 1u);
}

TEST(StatSystemIndex, DefaultConstructionUsesTheProcessTable)
{
    FakeStatTable table;
    table.Row(EStat::CRIDAM).defaultValue = 1.5;
    {
        ScopedStatTable scoped(table);
        // The process table is read at construction, so this system has stats and the one built
        // after the scope has none.
        StatSystem system;
        EXPECT_EQ(system.Count(), kStatCount);
        EXPECT_DOUBLE_EQ(system[EStat::CRIDAM].Final(), 1.5);
        EXPECT_EQ(&system[EStat::CRIDAM].Row(), &table.Row(EStat::CRIDAM));
    }
    StatSystem empty;
    EXPECT_EQ(empty.Count(), 0);
}

TEST(StatSystemIndex, RowGapGivesANeutralStatInsteadOfNone)
{
    // Reports three rows but has none for RECOVERY. Leaving that stat out would shift the ones
    // behind it, and position would no longer equal key; a stat with a final value of 0 fills the
    // place.
    class Gappy final : public IStatRowSource {
    public:
        int Count() const override { return 3; }
        const IStatRow* Get(EStat key) const override { return key == EStat::RECOVERY ? nullptr : m_table.Get(key); }
        FakeStatTable m_table;
    } gappy;
    StatSystem system(gappy);
    ASSERT_EQ(system.Count(), 3);
    EXPECT_EQ(system[EStat::RECOVERY].Type(), EStat::RECOVERY);
    EXPECT_DOUBLE_EQ(system[EStat::RECOVERY].Final(), 0);
}

TEST(StatSystemEvents, UnsubscribeByHandler)
{
    struct Owner {
        int calls = 0;
        void OnStatsUpdated(StatSystem&) { ++calls; }
    } owner;
    FakeStatTable table;
    StatSystem system(table);
    system.OnUpdated().Add(&owner, &Owner::OnStatsUpdated);
    system.AddOperation(StatOperation::Make(EStat::HP, A, 1, "a"));
    EXPECT_EQ(owner.calls, 1);
    // A handler is identified by its object and member function together, so no token from Add has
    // to be kept. Remove returns true when it found the pair.
    EXPECT_TRUE(system.OnUpdated().Remove(&owner, &Owner::OnStatsUpdated));
    system.AddOperation(StatOperation::Make(EStat::HP, A, 1, "b"));
    EXPECT_EQ(owner.calls, 1);
}

} // namespace
} // namespace korvane
