// The built data set (the table files that the build compiles from content/tables) loads through
// Vessa::Tables::LoadFromResources as the game loads it, and every row of every source arrives.
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/codec/json_record.h"
#include "game/tables/tables.h"
#include "tools/tablecheck/schema.h"

namespace {

namespace fs = std::filesystem;

// The game reads the built content folder; this test's own build folder is also named "content",
// so the folder is given explicitly rather than found from the executable's place.
class BuiltDataSet : public ::testing::Test {
protected:
    // Runs before each test of the fixture. The byte source is set through a static call, so it
    // belongs to the process and not to the fixture object; the tests below rely on it being in
    // place before they load.
    void SetUp() override
    {
        Pellam::Table::TableResources::SetByteSource(
            std::make_shared<Pellam::Table::FolderByteSource>(fs::path(KORVANE_CONTENT_DIR)));
    }
};

TEST_F(BuiltDataSet, LoadsFromResourcesWithEveryRow)
{
    // Checked first so that an unbuilt content folder stops the test with this message rather than
    // with a load error further down.
    ASSERT_TRUE(fs::exists(fs::path(KORVANE_CONTENT_DIR) / "Table" / "TableDice.bytes"))
        << "the build did not compile the tables";
    std::vector<std::string> warnings;
    // The sink holds a reference to the local list, and each message is copied into a string of
    // its own because a string_view does not own its text.
    Pellam::Table::TableResources::SetLogSink([&](std::string_view message) { warnings.emplace_back(message); });
    const Pellam::Table::LoadStatus status = Vessa::Tables::LoadFromResources();
    // Must come before the next ASSERT, which returns from the test on failure and would leave the
    // sink pointing at a list that no longer exists.
    Pellam::Table::TableResources::SetLogSink(nullptr);
    ASSERT_TRUE(status.ok) << status.error;
    // Checked apart from the status, so a load that reports ok but logged something still fails.
    EXPECT_THAT(warnings, ::testing::IsEmpty());

    // The loop below sees only the tables that All() returns, so a table dropped from it would go
    // unnoticed without this fixed count. Adding or removing a table means changing the number.
    ASSERT_EQ(Vessa::Tables::All().size(), 50u);
    for (const Pellam::Table::ITable* table : Vessa::Tables::All()) {
        std::ifstream in(fs::path(KORVANE_CONTENT_TABLES) / (std::string(table->Name()) + ".json"));
        ASSERT_TRUE(in) << table->Name();
        std::ostringstream text;
        text << in.rdbuf();
        // Only the number of rows is used here; the next test looks at values.
        const auto rows = engine::codec::ReadJson<std::vector<engine::codec::JsonText>>(text.str());
        ASSERT_TRUE(rows) << table->Name();
        EXPECT_EQ(table->Count(), rows->size()) << table->Name();
    }
}

TEST_F(BuiltDataSet, RowsReadBackByKeyWithTheirValues)
{
    // Loads again instead of relying on the test above, so that this one also passes when run
    // alone or in another order.
    ASSERT_TRUE(Vessa::Tables::LoadFromResources().ok);
    const Vessa::RowDice* ember = Vessa::Tables::Dice().Get("dice_ember");
    ASSERT_NE(ember, nullptr);
    EXPECT_EQ(ember->DiceType, korvane::EDiceType::NORMAL);
    ASSERT_EQ(ember->ActiveSkills.size(), 1u);
    // Follows the keys from table to table, from dice to skill to modifier. Each step is asserted
    // before its result is dereferenced or indexed.
    const Vessa::RowSkill* skill = Vessa::Tables::Skill().Get(ember->ActiveSkills[0]);
    ASSERT_NE(skill, nullptr);
    ASSERT_FALSE(skill->ActiveSkillModifierKey.empty());
    EXPECT_NE(Vessa::Tables::ActiveSkillModifier().Get(skill->ActiveSkillModifierKey[0]), nullptr);

    EXPECT_EQ(Vessa::Tables::Stat().Count(), 16u);
    // This table is looked up by an enumeration member, while the account level below is looked up
    // by the text "30", not by a number.
    const Vessa::RowStat* power = Vessa::Tables::Stat().Get(korvane::EStat::POWER);
    ASSERT_NE(power, nullptr);
    EXPECT_EQ(power->MaxValue, "MAX");

    EXPECT_NE(Vessa::Tables::Feature().Get(korvane::EFeature::MAIL), nullptr);
    const Vessa::RowAccountLevel* last = Vessa::Tables::AccountLevel().Get("30");
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->RequireExp, 0);
    const Vessa::RowConfig* mail = Vessa::Tables::Config().Get("interval_request_mail");
    ASSERT_NE(mail, nullptr);
    EXPECT_EQ(mail->NameKeyv, "60");
    const Vessa::RowLocalize* text = Vessa::Tables::Localize().Get("not_enough_currency");
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->English, "Not enough currency.");
}

// The validator reads the tables' fields from the row classes: every field is one of the kinds it
// checks, in id order, and its enumerations carry the row classes' members.
TEST(ValidatorSchema, FollowsTheRowClasses)
{
    using korvane::tablecheck::EFieldType;
    // Together with the lookup by name in the loop, this also catches a schema table that has no
    // row class, which the loop alone would never visit.
    ASSERT_EQ(Vessa::Tables::All().size(), korvane::tablecheck::Tables().size());
    for (const Pellam::Table::ITable* table : Vessa::Tables::All()) {
        const auto* tableSchema = korvane::tablecheck::FindTable(table->Name());
        ASSERT_NE(tableSchema, nullptr) << table->Name();
        const auto fields = table->RowClass().Fields();
        // Has to be an ASSERT, since the loop indexes both lists with the same i.
        ASSERT_EQ(fields.size(), tableSchema->fields.size()) << table->Name();
        for (std::size_t i = 0; i < fields.size(); ++i) {
            const auto& mine = tableSchema->fields[i];
            const std::string where = std::string(table->Name()) + "." + mine.name;
            EXPECT_EQ(fields[i].name, mine.name) << where;
            // Ids must equal positions: the first field has id 0, the next 1, with no gaps.
            EXPECT_EQ(fields[i].id, i) << where;
            const Kavro::TypeInfo* type = &fields[i].Type();
            // For an array the kind is checked twice: first the field itself must be ARRAY, then
            // type moves to the element, so an array of strings reaches the STRING case below with
            // its element's type.
            if (mine.isArray) {
                ASSERT_EQ(type->kind, Kavro::EValueKind::ARRAY) << where;
                type = type->element;
            }
            // A kind added to EFieldType needs its own case here to be compared at all.
            switch (mine.type) {
            case EFieldType::STRING:
                EXPECT_EQ(type->kind, Kavro::EValueKind::STRING) << where;
                break;
            case EFieldType::INT:
                EXPECT_EQ(type->kind, Kavro::EValueKind::INT32) << where;
                break;
            case EFieldType::LONG:
                EXPECT_EQ(type->kind, Kavro::EValueKind::INT64) << where;
                break;
            case EFieldType::FLOAT:
                EXPECT_EQ(type->kind, Kavro::EValueKind::FLOAT) << where;
                break;
            case EFieldType::DOUBLE:
                EXPECT_EQ(type->kind, Kavro::EValueKind::DOUBLE) << where;
                break;
            case EFieldType::BOOL:
                EXPECT_EQ(type->kind, Kavro::EValueKind::BOOL) << where;
                break;
            case EFieldType::ENUM: {
                ASSERT_EQ(type->kind, Kavro::EValueKind::ENUM) << where;
                ASSERT_NE(type->enumInfo, nullptr) << where;
                const auto* members = korvane::tablecheck::FindEnum(mine.enumName);
                ASSERT_NE(members, nullptr) << where;
                const auto entries = type->enumInfo->Entries();
                ASSERT_EQ(entries.size(), members->members.size()) << where;
                // Members are compared by position, so the same names and values in a different
                // order fail too.
                for (std::size_t m = 0; m < entries.size(); ++m) {
                    EXPECT_EQ(entries[m].name, members->members[m].first) << where;
                    EXPECT_EQ(entries[m].value, members->members[m].second) << where;
                }
                break;
            }
            }
        }
    }
}

} // namespace
