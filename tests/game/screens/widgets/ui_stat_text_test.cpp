// The stat texts: the number format of each stat, the added part with its colour and size, and
// the text-only form.
#include "game/screens/widgets/ui_stat_text.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "game/ui/build/ui_widgets.h"
#include "tests/game/services/support/game_content_fixture.h"

namespace korvane {
namespace {

// Builds one stat text node for each test, on top of content files that include a palette with
// known colours.
class UiStatTextTest : public testing::GameContentFixture {
protected:
    static void SetUpTestSuite()
    {
        GameContentFixture::SetUpTestSuite();
        // Full green, white and red, so the tags can be foreseen: [0, 1, 0, 1] becomes 00FF00FF
        // and [1, 0, 0, 1] becomes FF0000FF.
        Write(
            "DataAsset/game_palette.asset",
            R"({"StatColor": {"PositiveColor": [0, 1, 0, 1], "EqualColor": [1, 1, 1, 1], "NegativeColor": [1, 0, 0, 1]}})");
    }
    void SetUp() override
    {
        GameContentFixture::SetUp();
        root = ui::Build(StatTextNode("stat", EStat::POWER, {400.0f, 80.0f}, 40.0f));
        ASSERT_NE(root, nullptr);
        stat = root->GetComponent<UiStatText>();
        ASSERT_NE(stat, nullptr);
    }
    void TearDown() override
    {
        engine::Object::DestroyImmediate(root);
        GameContentFixture::TearDown();
    }

    // The raw text with its tags, unlike ParsedText, which leaves them out. A widget without a
    // text component reads as empty.
    std::string Shown() { return stat->TxtValue ? stat->TxtValue->Text() : std::string(); }

    engine::GameObject* root = nullptr;
    UiStatText* stat = nullptr;
};

// Halves round away from zero here: 99.5 reads "100" and -2.5 reads "-3". A small negative such as
// -0.2 reads "0", without a minus sign.
TEST(StatValueStrTest, PerCentStatsReadTimesAHundredAndEveryOtherAsAWholeNumber)
{
    const struct {
        EStat stat;
        double value;
        const char* text;
    } cases[] = {
        {EStat::BOSSDAM, 0.5, "50%"}, {EStat::CRIRATE, 0.25, "25%"}, {EStat::CRIDAM, 1.505, "151%"},
        {EStat::HP, 99.5, "100"},     {EStat::HP, 98.4, "98"},       {EStat::POWER, -2.5, "-3"},
        {EStat::ARMOR, -0.2, "0"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(UiStatText::StatValueStr(c.stat, c.value), c.text) << static_cast<int>(c.stat) << " " << c.value;
}

TEST_F(UiStatTextTest, WithNothingAddedTheValueStandsAloneWithoutColourTags)
{
    stat->RefreshUi(EStat::HP, 1250.0, 0.0, "", "");
    EXPECT_EQ(Shown(), "1250");
}

TEST_F(UiStatTextTest, AGainFollowsInThePositiveColourAtItsSizeBetweenPrefixAndPostfix)
{
    // The prefix "+" goes before the value only. The plus inside "(+15)" is the added number's own
    // sign.
    stat->RefreshUi(EStat::POWER, 120.0, 15.0, "+", "!");
    const std::string text = Shown();
    EXPECT_EQ(text.rfind("+120<color=#", 0), 0u) << text;
    EXPECT_NE(text.find("> <size=80%> (+15) </size></color>!"), std::string::npos) << text;
    // Dropping the tags leaves the space before the size tag and the one inside it, hence two
    // spaces before the bracket.
    EXPECT_EQ(stat->TxtValue->ParsedText(), "+120  (+15) !");
}

TEST_F(UiStatTextTest, ALossTakesTheNegativeColourAndAPerCentGainDropsItsSign)
{
    stat->RefreshUi(EStat::POWER, 120.0, 15.0, "", "");
    const std::string gain = Shown();
    stat->RefreshUi(EStat::POWER, 120.0, -15.0, "", "");
    const std::string loss = Shown();
    EXPECT_NE(gain.find("<color=#00FF00FF>"), std::string::npos) << gain;
    EXPECT_NE(loss.find("<color=#FF0000FF> <size=80%> (-15) </size>"), std::string::npos) << loss;
    // 0.05 is scaled to 5 like the value itself, but the added part is written without the per
    // cent sign.
    stat->RefreshUi(EStat::CRIRATE, 0.25, 0.05, "", "");
    EXPECT_EQ(stat->TxtValue->ParsedText(), "25%  (+5) ");
}

TEST_F(UiStatTextTest, UnderLinePutsTheAddedPartOnANewLineAndTheTwoNumberFormKeepsTheStat)
{
    stat->underLine = true;
    stat->RefreshUi(EStat::CRIDAM, 1.5, 0.0, "x", "");
    // This form takes neither stat nor prefix, so both stay from the call before: 2.0 reads "200%"
    // because the stat is still CRIDAM, and the "x" is still in front.
    stat->RefreshUi(2.0, 0.5);
    EXPECT_EQ(stat->TxtValue->ParsedText(), "x200% \n (+50) ");
}

TEST_F(UiStatTextTest, TheTextFormColoursOnlyANonEmptyAddedText)
{
    stat->Prefix = "<";
    stat->Postfix = ">";
    stat->RefreshUi(std::string("12"), std::string());
    EXPECT_EQ(Shown(), "<12>");
    // The added text comes out white although it starts with a plus: the text form does not read a
    // sign from it, and puts neither brackets nor a size tag around it.
    stat->RefreshUi(std::string("12"), std::string("+3"));
    EXPECT_NE(Shown().find("12<color=#FFFFFFFF>+3</color>>"), std::string::npos) << Shown();
}

} // namespace
} // namespace korvane
