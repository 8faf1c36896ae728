// Rectangles, texts and the UI tween shortcuts.
#include "engine/core/lifecycle.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_tween.h"
#include "tests/engine/ui/ui_fixture.h"

namespace engine::test {
namespace {

// Positions in these tests are in screen pixels with the origin at the lower left, which is where
// MakeBox measures from on the canvas.
class RectTransformTest : public UiFixture {};

TEST_F(RectTransformTest, RootCanvasSpansTheScreen)
{
    const RectTransform* root = canvas->GetComponent<RectTransform>();
    // The rectangle is relative to the pivot in the middle, hence minus half of 1080 by 1920. The
    // position adds the same half back, which puts the lower-left corner at (0, 0).
    EXPECT_EQ(root->Rect(), Rect(-540, -960, 1080, 1920));
    EXPECT_EQ(canvas->GetTransform()->Position(), Vector3(540, 960, 0));
    Screen::SetResolution(1920, 1080);
    // The canvas picks up the new resolution during a step.
    ui.Step();
    EXPECT_EQ(root->Rect().Size(), Vector2(1920, 1080));
}

TEST_F(RectTransformTest, ChildrenFollowTheirAnchorsWhenTheParentResizes)
{
    GameObject* panel = MakeBox("Panel", canvas, 0, 0, 400, 300);
    RectTransform* corner = RectTransform::Of(GameObject::Create("Corner", panel->GetTransform()));
    // Both anchors lie at the parent's upper-right corner and so does the pivot, so the anchored
    // position is the gap between the two corners: (400 - 10, 300 - 10) = (390, 290).
    corner->SetAnchors({1, 1}, {1, 1});
    corner->SetPivot({1, 1});
    corner->SetSizeDelta({50, 50});
    corner->SetAnchoredPosition({-10, -10});
    RectTransform* fill = RectTransform::Of(GameObject::Create("Fill", panel->GetTransform()));
    fill->SetAnchors({0, 0}, {1, 1});
    // With stretched anchors the size delta is added to the parent's size, so -20 gives 400 - 20 =
    // 380 by 280.
    fill->SetSizeDelta({-20, -20});
    EXPECT_EQ(corner->WorldCorners()[2], Vector3(390, 290, 0));
    EXPECT_EQ(fill->Rect().Size(), Vector2(380, 280));

    panel->GetComponent<RectTransform>()->SetSizeDelta({600, 500});
    // The child was not touched: its stored offset is still (-10, -10), and the corner follows the
    // parent's new 600 by 500.
    EXPECT_EQ(corner->WorldCorners()[2], Vector3(590, 490, 0));
    EXPECT_EQ(corner->AnchoredPosition(), Vector2(-10, -10));
    EXPECT_EQ(fill->Rect().Size(), Vector2(580, 480));
    // Sets the resulting width, not the delta. Between stretched anchors in a parent 600 wide,
    // that means a delta of -500.
    fill->SetSizeWithCurrentAnchors(ERectAxis::HORIZONTAL, 100);
    EXPECT_EQ(fill->Rect().width, 100.0f);
}

TEST_F(RectTransformTest, TransformWritesAreReadBackAsAnchoredPosition)
{
    GameObject* box = MakeBox("Box", canvas, 100, 100, 50, 50);
    RectTransform* rect = box->GetComponent<RectTransform>();
    // Writes the plain local position. The anchored position must follow by the same (5, 7), or
    // the next layout would undo the move.
    box->GetTransform()->SetLocalPosition(box->GetTransform()->LocalPosition() + Vector3(5, 7, 0));
    EXPECT_EQ(rect->AnchoredPosition(), Vector2(105, 107));
    EXPECT_EQ(box->GetComponent<RectTransform>(), rect);
}

TEST_F(RectTransformTest, SetParentKeepingLocalPlacementKeepsAnchorsAndOffsets)
{
    GameObject* a = MakeBox("A", canvas, 0, 0, 200, 200);
    GameObject* b = MakeBox("B", canvas, 500, 500, 300, 300);
    GameObject* child = MakeBox("Child", a->GetComponent<RectTransform>(), 10, 20, 30, 30);
    RectTransform* rect = child->GetComponent<RectTransform>();
    // With false the offset (10, 20) is kept and the child moves along to B: 500 + 10 and 500 +
    // 20.
    rect->SetParent(b->GetTransform(), false);
    EXPECT_EQ(rect->AnchoredPosition(), Vector2(10, 20));
    EXPECT_EQ(rect->WorldCorners()[0], Vector3(510, 520, 0));
    rect->SetParent(a->GetTransform(), true); // world placement kept instead
    EXPECT_EQ(rect->WorldCorners()[0], Vector3(510, 520, 0));
    // A starts at (0, 0), so holding the world position makes the offset equal to it.
    EXPECT_EQ(rect->AnchoredPosition(), Vector2(510, 520));
}

TEST_F(RectTransformTest, ScaleAndRotationShapeTheWorldCorners)
{
    GameObject* box = MakeBox("Box", canvas, 100, 100, 100, 50);
    RectTransform* rect = box->GetComponent<RectTransform>();
    rect->SetLocalScale({2, 2, 1});
    // Scaling works from the pivot at the lower-left corner: 100 + 2 * 100 = 300 and 100 + 2 * 50
    // = 200.
    EXPECT_EQ(rect->WorldCorners()[2], Vector3(300, 200, 0));
    rect->SetLocalRotationZ(90);
    // Angles and rotated corners are compared with a tolerance because sine and cosine leave small
    // rounding errors.
    EXPECT_NEAR(rect->LocalRotationZ(), 90.0f, 1e-3);
    EXPECT_NEAR(rect->WorldCorners()[2].x, 0.0f, 1e-3); // (200, 100) turned a quarter about (100, 100)
    EXPECT_NEAR(rect->WorldCorners()[2].y, 300.0f, 1e-3);
}

class TextTest : public UiFixture {};

TEST_F(TextTest, PreferredSizeFollowsTheMetricAndIgnoresTags)
{
    Text* text = MakeGraphic<Text>("Label", canvas, 0, 0, 1000, 100);
    text->SetFontSize(20);
    text->SetText("<color=#FF0000>abcd</color>\nab<size=40>c</size>");
    EXPECT_EQ(text->ParsedText(), "abcd\nabc");
    // A character is half its font size wide. The first line is 4 * 10 and the second 10 + 10 +
    // 20, so both come to 40, and the tags add nothing.
    EXPECT_FLOAT_EQ(text->PreferredWidth(), 4 * 10.0f);
    // Line height is 1.2 times the largest size on that line, so the single enlarged letter sets
    // the height of the whole second line.
    EXPECT_FLOAT_EQ(text->PreferredHeight(), 20 * 1.2f + 40 * 1.2f);
    const std::vector<TextRun> runs = text->Runs();
    // Three stretches of equal style: the red one, the plain one and the enlarged letter. The
    // count is asserted first because the checks below index into the list.
    ASSERT_EQ(runs.size(), 3u);
    EXPECT_EQ(runs[0].color, Color::Red());
    EXPECT_EQ(runs[2].size, 40.0f);
}

TEST_F(TextTest, APerCentSizeIsAShareOfTheTextsOwnSize)
{
    Text* text = MakeGraphic<Text>("Label", canvas, 0, 0, 1000, 100);
    text->SetFontSize(50);
    text->SetText("a<size=80%>b</size>");
    EXPECT_EQ(text->ParsedText(), "ab");
    const std::vector<TextRun> runs = text->Runs();
    ASSERT_EQ(runs.size(), 2u);
    // 80% of the text's own 50 is 40.
    EXPECT_FLOAT_EQ(runs[1].size, 40.0f);
}

TEST_F(TextTest, UnknownTagsStayAndWrappingUsesTheRectangleWidth)
{
    Text* text = MakeGraphic<Text>("Label", canvas, 0, 0, 50, 100);
    text->SetFontSize(10); // 5 px per character: 10 characters per line
    text->SetText("<x>");
    EXPECT_EQ(text->ParsedText(), "<x>");
    text->SetText("aaaa bbbb cccc");
    // Preferred width ignores wrapping: 14 characters at 5 px are 70, although the rectangle is 50
    // wide.
    EXPECT_FLOAT_EQ(text->PreferredWidth(), 70.0f);
    // "aaaa bbbb" takes 45 px and fits, and the third word would pass 50, so it moves to a second
    // line.
    EXPECT_FLOAT_EQ(text->PreferredHeight(), 2 * 12.0f);
    text->SetHorizontalOverflow(EHorizontalWrapMode::OVERFLOW);
    EXPECT_FLOAT_EQ(text->PreferredHeight(), 12.0f);
}

// Here the runner steps the game, so the tweens advance as they would in play and not through a
// manager of the test's own.
class UiTweenTest : public UiFixture {};

TEST_F(UiTweenTest, ShortcutsReachTheirValuesAndDieWithTheirObject)
{
    Image* image = MakeGraphic("Bar", canvas, 0, 0, 100, 100);
    RectTransform* rect = image->GetRectTransform();
    CanvasGroup* group = image->GetGameObject()->AddComponent<CanvasGroup>();
    TweenAnchorPos(rect, {300, 400}, 0.5f);
    TweenSizeDelta(rect, {10, 20}, 0.5f);
    TweenFillAmount(image, 0.25f, 0.5f);
    TweenFade(image, 0.0f, 0.5f);
    // A second fade on the same object: this one drives the group's alpha and the one above the
    // image's colour, so they do not disturb each other.
    TweenFade(group, 0.5f, 0.5f);
    // A little longer than the 0.5 s tweens, so rounding in the frame times cannot leave one just
    // short of its end.
    runner.StepSeconds(0.6);
    EXPECT_EQ(rect->AnchoredPosition(), Vector2(300, 400));
    EXPECT_EQ(rect->SizeDelta(), Vector2(10, 20));
    EXPECT_FLOAT_EQ(image->FillAmount(), 0.25f);
    EXPECT_FLOAT_EQ(image->GetColor().a, 0.0f);
    EXPECT_FLOAT_EQ(group->Alpha(), 0.5f);

    Tween x = TweenAnchorPosX(rect, 0, 1.0f);
    runner.Step(3);
    // The tween lasts 1 s and is still running after three frames, so it can only be the loss of
    // its object that ends it.
    Object::Destroy(image->GetGameObject());
    runner.Step(2);
    EXPECT_FALSE(x.IsActive());
    // A null target gives back an empty handle instead of failing.
    EXPECT_FALSE(TweenColor(nullptr, Color::Red(), 1.0f).IsActive());
}

} // namespace
} // namespace engine::test

namespace engine::test {
namespace {

class GraphicMaterialTest : public UiFixture {};

TEST_F(GraphicMaterialTest, InstanceLeavesTheSharedMaterialUntouched)
{
    auto shared = std::make_shared<Material>("UI/Dissolve", "Border");
    shared->SetFloat("_Tickness", 1.0f);
    Image* a = MakeGraphic("A", canvas, 0, 0, 10, 10);
    Image* b = MakeGraphic("B", canvas, 0, 0, 10, 10);
    a->SetMaterial(shared);
    b->SetMaterial(shared);
    // The first call makes a copy for this graphic and later calls return the same one. Writes to
    // it must not show up in b, which still draws with the shared material.
    Material* own = a->MaterialInstance();
    EXPECT_EQ(a->MaterialInstance(), own); // made once
    own->SetFloat("_Tickness", 3.0f);
    own->SetColor("_DissolveColor", Color::Red());
    EXPECT_EQ(b->Material(), shared.get());
    EXPECT_FLOAT_EQ(shared->GetFloat("_Tickness"), 1.0f);
    EXPECT_EQ(own->Name(), "Border (Instance)");
    // Setting a material drops the instance, so the pointer in own is not used after this.
    a->SetMaterial(shared); // the previous material back
    EXPECT_FALSE(a->HasMaterialInstance());
    // A graphic that was never given a material falls back to the default one.
    EXPECT_EQ(MakeGraphic("C", canvas, 0, 0, 1, 1)->Material()->ShaderName(), "UI/Default");
}

} // namespace
} // namespace engine::test

namespace engine::test {
namespace {

class UiTemplateTest : public UiFixture {};

TEST_F(UiTemplateTest, GraphicsInsideAnActivationBatchCanBePlacedBeforeTheyWake)
{
    {
        // Objects made while the batch is in scope wake when it ends, at the closing brace.
        ActivationBatch batch;
        GameObject* object = GameObject::Create("Badge", canvas->GetTransform());
        Image* image = object->AddComponent<Image>();
        // The rectangle has to exist before the image wakes. The assertion guards the call below,
        // which goes through this pointer.
        ASSERT_NE(image->GetRectTransform(), nullptr);
        image->GetRectTransform()->SetSizeDelta({64, 32});
    }
    // Checked after the batch has closed, so waking up must not reset the size set before it.
    EXPECT_EQ(GameObject::Find("Badge")->GetComponent<RectTransform>()->Rect().Size(), Vector2(64, 32));
}

} // namespace
} // namespace engine::test
