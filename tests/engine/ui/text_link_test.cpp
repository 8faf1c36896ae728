// The link under a point of a rich-text label, laid out by the measuring metric (a character
// advances half its size, a line is 1.2 times its size high; size 14: 7 px and 16.8 px).
#include "ui_fixture.h"

#include "engine/ui/text.h"

namespace engine::test {
namespace {

struct LinkCase {
    const char* name;
    ETextAnchor alignment;
    float width; // of the label, 100 px high, at the canvas's bottom-left corner
    Vector2 point;
    const char* link;
};

class TextLinkTest : public UiFixture, public ::testing::WithParamInterface<LinkCase> {};

TEST_P(TextLinkTest, TheLinkUnderThePoint)
{
    const LinkCase& c = GetParam();
    Text* text = MakeGraphic<Text>("Label", canvas, 0, 0, c.width, 100);
    text->SetAlignment(c.alignment);
    text->SetText("Read <link=\"terms\">terms</link> now");
    EXPECT_EQ(text->ParsedText(), "Read terms now");
    EXPECT_EQ(text->LinkAt(c.point, nullptr), c.link);
}

// "Read " is 35 px, "terms" the next 35 px; the whole line is 98 px.
INSTANTIATE_TEST_SUITE_P(
    Cases, TextLinkTest,
    ::testing::Values(LinkCase{"OnTheLinkAtTheTopLeft", ETextAnchor::UPPER_LEFT, 1000, {50, 95}, "terms"},
                      LinkCase{"BeforeTheLink", ETextAnchor::UPPER_LEFT, 1000, {20, 95}, ""},
                      LinkCase{"BelowTheLine", ETextAnchor::UPPER_LEFT, 1000, {50, 50}, ""},
                      LinkCase{"Centred", ETextAnchor::MIDDLE_CENTER, 1000, {500, 50}, "terms"},
                      LinkCase{"CentredButLeftOfIt", ETextAnchor::MIDDLE_CENTER, 1000, {50, 50}, ""},
                      LinkCase{"RightAlignedAtTheBottom", ETextAnchor::LOWER_RIGHT, 1000, {1000 - 63 + 30, 5}, "terms"},
                      // 50 px wide: "Read " / "terms " / "now", the link on the second line.
                      LinkCase{"WrappedOntoTheSecondLine", ETextAnchor::UPPER_LEFT, 50, {10, 75}, "terms"},
                      LinkCase{"WrappedFirstLine", ETextAnchor::UPPER_LEFT, 50, {10, 95}, ""},
                      LinkCase{"OutsideTheLabel", ETextAnchor::UPPER_LEFT, 1000, {50, 150}, ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TextLinkTest, LinksAreListedOnceInOrderAndKeepTheirLooks)
{
    Text* text = MakeGraphic<Text>("Label", canvas, 0, 0, 1000, 100);
    text->SetText("<link=a><color=red>x</color></link> <link='b'>y</link> <link=a>z</link>");
    EXPECT_EQ(text->Links(), (std::vector<std::string>{"a", "b"}));
    const std::vector<TextRun> runs = text->Runs();
    ASSERT_FALSE(runs.empty());
    EXPECT_EQ(runs.front().link, "a");
    EXPECT_EQ(runs.front().color, Color::Red());
}

} // namespace
} // namespace engine::test
