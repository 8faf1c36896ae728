// The tutorial's saved record: made at its first update, written only once made, read back as
// stored, and a stored text that does not read is refused without touching what was held.
#include <gtest/gtest.h>

#include <string>

#include "game/player/player_load_steps.h"
#include "game/player/tutorial/tutorial_system.h"
#include "tests/game/player/player_fixture.h"

namespace korvane {
namespace {

// Follows a tutorial record from stored text through load and update back to saved text, then
// through the load step that gives a player its system. The same constant serves as input and as
// expected output, so its key order and its lack of spaces must match what SaveJson writes,
// character for character. Data stays empty until a load or an update fills it.
constexpr const char* kStored =
    R"({"SeqData":[{"Key":"click_vantle","IsComplete":true},{"Key":"deploy","IsComplete":false}]})";

TEST(TutorialSystem, WithoutARecordNothingIsWrittenUntilTheFirstUpdate)
{
    TutorialSystem system;
    EXPECT_EQ(system.tableName(), "Tutorial");
    EXPECT_FALSE(system.Data().has_value());
    EXPECT_EQ(system.SaveJson(), "");
    ASSERT_TRUE(system.LoadJson("", nullptr));
    EXPECT_FALSE(system.Data().has_value());

    system.UpdateSeqData({{"click_vantle", true}, {"deploy", false}});
    ASSERT_TRUE(system.Data().has_value());
    EXPECT_EQ(system.SaveJson(), kStored);
}

TEST(TutorialSystem, AStoredRecordReadsBackByteForByteAndAnUpdateReplacesItsEntries)
{
    TutorialSystem system;
    std::string error;
    ASSERT_TRUE(system.LoadJson(kStored, &error)) << error;
    ASSERT_EQ(system.Data()->SeqData.size(), 2u);
    EXPECT_TRUE(system.Data()->SeqData[0].IsComplete);
    EXPECT_EQ(system.SaveJson(), kStored);

    system.Load(nullptr); // nothing stored keeps the record
    EXPECT_EQ(system.SaveJson(), kStored);
    // The new list takes the place of the old one and is not merged by key: click_vantle is gone,
    // and deploy changes from false to true.
    system.UpdateSeqData({{"deploy", true}});
    EXPECT_EQ(system.SaveJson(), R"({"SeqData":[{"Key":"deploy","IsComplete":true}]})");
}

TEST(TutorialSystem, ATextThatDoesNotReadIsRefusedWithItsReasonAndTheRecordStays)
{
    // Each text fails at a different depth: no JSON at all, an object where the array belongs, a
    // number as Key, a string as IsComplete.
    for (const char* text : {"not json {", R"({"SeqData":{"Key":"a"}})", R"({"SeqData":[{"Key":3}]})",
                             R"({"SeqData":[{"Key":"a","IsComplete":"yes"}]})"}) {
        SCOPED_TRACE(text);
        TutorialSystem system;
        ASSERT_TRUE(system.LoadJson(kStored, nullptr));
        std::string error;
        EXPECT_FALSE(system.LoadJson(text, &error));
        EXPECT_FALSE(error.empty());
        EXPECT_EQ(system.SaveJson(), kStored);
    }
}

class TutorialLoadStepTest : public testing::PlayerFixture {};

TEST_F(TutorialLoadStepTest, TheLoadStepMakesThePlayersTutorialSystem)
{
    EXPECT_EQ(player->TutorialSys(), nullptr);
    // The reference handed back is the player's own system, so loading through it shows up in
    // TutorialSys().
    IJsonSerializable<>& made = FindLoadStep(ETableName::Tutorial)->make(*player);
    ASSERT_NE(player->TutorialSys(), nullptr);
    EXPECT_EQ(&made, static_cast<IJsonSerializable<>*>(player->TutorialSys()));
    ASSERT_TRUE(made.LoadJson(kStored, nullptr));
    EXPECT_TRUE(player->TutorialSys()->Data()->SeqData[0].IsComplete);
}

} // namespace
} // namespace korvane
