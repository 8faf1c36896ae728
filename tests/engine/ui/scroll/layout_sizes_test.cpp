// Layout sizes answered by graphics: texts by their text metric, images by their sprite's native
// size, read by content size fitters and layout groups.
#include "engine/assets/asset_types.h"
#include "engine/ui/content_size_fitter.h"
#include "engine/ui/horizontal_vertical_layout_group.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/text.h"
#include "tests/engine/ui/scroll/ui_scene.h"

namespace engine::scroll_test {
namespace {

class LayoutSizesTest : public ScrollUiScene {
protected:
    // Left edge of a child in its parent's rectangle.
    static float Left(const RectTransform* child)
    {
        return child->LocalPosition().x + child->Rect().XMin() - child->ParentRect()->Rect().XMin();
    }

    // A text of the given string at font size 20 (every character 10 wide, a line 24 high).
    static Text* MakeText(const std::string& name, Transform* parent, const std::string& value)
    {
        Text* text = MakeRect(name, parent, {5.0f, 5.0f})->GetGameObject()->AddComponent<Text>();
        text->SetFontSize(20.0f);
        text->SetText(value);
        return text;
    }

    static Sprite SpriteOfSize(float width, float height)
    {
        Sprite sprite;
        sprite.name = "icon";
        sprite.atlasAddress = "Atlas/ui.spriteatlas";
        sprite.rect = Rect(32.0f, 0.0f, width, height);
        return sprite;
    }
};

TEST_F(LayoutSizesTest, FitterSizesATextToItsPreferredSizeAndFollowsTextChanges)
{
    Text* text = MakeText("Label", canvasRect->GetTransform(), "Hello world");
    RectTransform* rect = text->GetRectTransform();
    auto* fitter = text->GetGameObject()->AddComponent<ContentSizeFitter>();
    fitter->SetHorizontalFit(EFitMode::PREFERRED_SIZE);
    fitter->SetVerticalFit(EFitMode::PREFERRED_SIZE);
    LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
    // The height is read after the width is set, so the wrapping text stays on one line.
    EXPECT_EQ(rect->Size(), (Vector2{110.0f, 24.0f}));

    // A new text (and a larger size) marks the layout; the end of the frame refits it.
    text->SetText("Hi\nthere<b>!</b>");
    ui.Step();
    EXPECT_EQ(rect->Size(), (Vector2{60.0f, 48.0f}));
    text->SetFontSize(40.0f);
    ui.Step();
    EXPECT_EQ(rect->Size(), (Vector2{120.0f, 96.0f}));
}

TEST_F(LayoutSizesTest, HorizontalGroupControllingWidthsUsesTheTextsPreferredWidths)
{
    RectTransform* panel = MakeRect("Row", canvasRect->GetTransform(), {500.0f, 100.0f});
    auto* row = panel->GetGameObject()->AddComponent<HorizontalLayoutGroup>();
    row->SetChildForceExpandWidth(false);
    row->SetSpacing(10.0f);
    row->SetPadding({5, 5, 0, 0});
    Text* a = MakeText("A", panel->GetTransform(), "ab");
    Text* b = MakeText("B", panel->GetTransform(), "abcd");
    Text* c = MakeText("C", panel->GetTransform(), "abcdef");
    LayoutRebuilder::ForceRebuildLayoutImmediate(panel);
    EXPECT_FLOAT_EQ(a->GetRectTransform()->Size().x, 20.0f);
    EXPECT_FLOAT_EQ(b->GetRectTransform()->Size().x, 40.0f);
    EXPECT_FLOAT_EQ(c->GetRectTransform()->Size().x, 60.0f);
    EXPECT_FLOAT_EQ(Left(a->GetRectTransform()), 5.0f);
    EXPECT_FLOAT_EQ(Left(b->GetRectTransform()), 35.0f);
    EXPECT_FLOAT_EQ(Left(c->GetRectTransform()), 85.0f);
    EXPECT_FLOAT_EQ(row->PreferredWidth(), 5.0f + 20.0f + 10.0f + 40.0f + 10.0f + 60.0f + 5.0f);

    // A text component switched off has no say any more; the group notices by the frame's end.
    b->SetEnabled(false);
    ui.Step();
    EXPECT_FLOAT_EQ(b->GetRectTransform()->Size().x, 0.0f);
    EXPECT_FLOAT_EQ(Left(c->GetRectTransform()), 45.0f);
    // A LayoutElement on the text outranks it.
    a->GetGameObject()->AddComponent<LayoutElement>()->SetPreferredWidth(70.0f);
    ui.Step();
    EXPECT_FLOAT_EQ(a->GetRectTransform()->Size().x, 70.0f);
}

TEST_F(LayoutSizesTest, ImageAnswersItsSpritesNativeSizeWhenItHasOne)
{
    RectTransform* rect = MakeRect("Icon", canvasRect->GetTransform(), {10.0f, 10.0f}, true);
    Image* image = rect->GetGameObject()->GetComponent<Image>();
    auto* fitter = rect->GetGameObject()->AddComponent<ContentSizeFitter>();
    fitter->SetHorizontalFit(EFitMode::PREFERRED_SIZE);
    fitter->SetVerticalFit(EFitMode::PREFERRED_SIZE);

    image->SetSprite("Atlas/ui.spriteatlas[icon]", SpriteOfSize(64.0f, 48.0f));
    ui.Step();
    EXPECT_EQ(image->NativeSize(), (Vector2{64.0f, 48.0f}));
    EXPECT_EQ(rect->Size(), (Vector2{64.0f, 48.0f}));

    struct Case {
        const char* what;
        std::string address;
        std::optional<Sprite> sprite;
    };
    const Case cases[] = {
        {"address only", "Atlas/ui.spriteatlas[icon]", std::nullopt},
        {"no sprite shown", "none", SpriteOfSize(64.0f, 48.0f)},
        {"whole image without a pixel size", "Images/back.png", SpriteOfSize(0.0f, 0.0f)},
    };
    for (const Case& c : cases) {
        image->SetSprite("Atlas/ui.spriteatlas[icon]", SpriteOfSize(64.0f, 48.0f));
        ui.Step();
        if (c.sprite)
            image->SetSprite(c.address, *c.sprite);
        else
            image->SetSprite(c.address);
        ui.Step();
        EXPECT_FALSE(image->NativeSize().has_value()) << c.what;
        EXPECT_FLOAT_EQ(image->PreferredWidth(), -1.0f) << c.what;
        EXPECT_EQ(rect->Size(), Vector2::Zero()) << c.what;
    }
}

} // namespace
} // namespace engine::scroll_test
