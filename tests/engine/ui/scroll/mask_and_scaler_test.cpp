/*
 * Checks that masks limit both what can be hit and what is drawn, that a canvas scaler derives its
 * factor from the screen size, and that a panel can follow the safe area. The mask tests share one
 * builder that puts a wide and an outside child under either kind of mask, then ask the event
 * system for hits and the clipping helpers for visible rectangles. Expected rectangles are in
 * screen units around a centre of (540, 960).
 */
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/clipping.h"
#include "engine/ui/mask.h"
#include "engine/ui/safe_area_fitter.h"
#include "tests/engine/ui/scroll/ui_scene.h"

namespace engine::scroll_test {
namespace {

class MaskClippingTest : public ScrollUiScene {
protected:
    // Sends a real raycast through the current event system and returns the front-most object, or
    // null when nothing was hit.
    GameObject* HitAt(Vector2 point)
    {
        PointerEventData data(EventSystem::Current());
        data.position = point;
        std::vector<RaycastResult> results;
        EventSystem::Current()->RaycastAll(data, results);
        return results.empty() ? nullptr : results.front().gameObject.Get();
    }
};

// A 200 × 200 mask at the centre with a 600 × 100 child reaching 200 beyond it on each side and
// a child entirely outside it.
template <class TMask> struct MaskedScene {
    // The members do not depend on the mask type. The parameter only keeps scenes with different
    // masks apart as types.
    RectTransform* mask;
    Image* wide;
    Image* outside;
};

template <class TMask> MaskedScene<TMask> BuildMasked(RectTransform* canvasRect)
{
    GameObject* maskObject = GameObject::Create("Mask", canvasRect->GetTransform());
    RectTransform* mask = RectTransform::Of(maskObject);
    mask->SetSizeDelta({200.0f, 200.0f});
    // The mask's own image must not answer raycasts. Otherwise a point inside the mask but off the
    // children would hit it instead of nothing.
    maskObject->AddComponent<Image>()->SetRaycastTarget(false);
    maskObject->AddComponent<TMask>();
    GameObject* wide = GameObject::Create("Wide", mask->GetTransform());
    RectTransform::Of(wide)->SetSizeDelta({600.0f, 100.0f});
    GameObject* outside = GameObject::Create("Outside", mask->GetTransform());
    RectTransform::Of(outside)->SetSizeDelta({50.0f, 50.0f});
    // The mask reaches only 100 above its centre, so a child at 400 is wholly outside.
    RectTransform::Of(outside)->SetAnchoredPosition({0.0f, 400.0f});
    return {mask, wide->AddComponent<Image>(), outside->AddComponent<Image>()};
}

TEST_F(MaskClippingTest, RectMaskClipsHitsAndDrawing)
{
    const MaskedScene<RectMask2D> scene = BuildMasked<RectMask2D>(canvasRect);
    ui.Step();
    EXPECT_EQ(HitAt(center + Vector2{50.0f, 0.0f}), scene.wide->GetGameObject());
    EXPECT_EQ(HitAt(center + Vector2{250.0f, 0.0f}), nullptr); // on the child, outside the mask
    EXPECT_EQ(HitAt(center + Vector2{0.0f, 400.0f}), nullptr);
    // The mask spans 440 to 640 across and 860 to 1060 up, the child 240 to 840 and 910 to 1010.
    // What they share is 200 × 100 from (440, 910).
    EXPECT_EQ(Clipping::VisibleRect(scene.wide), Rect(440.0f, 910.0f, 200.0f, 100.0f));
    EXPECT_TRUE(Clipping::IsDrawn(scene.wide));
    EXPECT_FALSE(Clipping::IsDrawn(scene.outside));
    // Without the mask both are whole again.
    scene.mask->GetComponent<RectMask2D>()->SetEnabled(false);
    // No frame is stepped in between: switching the mask off has to show in hits and drawing at
    // once.
    EXPECT_EQ(HitAt(center + Vector2{250.0f, 0.0f}), scene.wide->GetGameObject());
    EXPECT_TRUE(Clipping::IsDrawn(scene.outside));
}

TEST_F(MaskClippingTest, StencilMaskClipsToItsRectAndMayHideItsGraphic)
{
    const MaskedScene<Mask> scene = BuildMasked<Mask>(canvasRect);
    ui.Step();
    EXPECT_EQ(HitAt(center + Vector2{250.0f, 0.0f}), nullptr);
    EXPECT_FALSE(Clipping::IsDrawn(scene.outside));
    EXPECT_EQ(Clipping::VisibleRect(scene.wide), Rect(440.0f, 910.0f, 200.0f, 100.0f));
    Image* maskGraphic = scene.mask->GetComponent<Image>();
    EXPECT_TRUE(Clipping::IsDrawn(maskGraphic));
    // Hiding the graphic affects the mask's own image only. It goes on clipping, and its children
    // are still drawn.
    scene.mask->GetComponent<Mask>()->SetShowMaskGraphic(false);
    EXPECT_FALSE(Clipping::IsDrawn(maskGraphic));
    EXPECT_TRUE(Clipping::IsDrawn(scene.wide));
}

TEST_F(MaskClippingTest, NestedMasksIntersect)
{
    const MaskedScene<RectMask2D> scene = BuildMasked<RectMask2D>(canvasRect);
    scene.wide->GetGameObject()->AddComponent<RectMask2D>();
    GameObject* inner = GameObject::Create("Inner", scene.wide->GetTransform());
    RectTransform::Of(inner)->SetSizeDelta({1000.0f, 20.0f});
    Image* image = inner->AddComponent<Image>();
    // The outer mask limits the width to 200, while the inner one, 600 × 100, leaves the height of
    // 20 alone. Rows 950 to 970 lie around the centre at 960.
    EXPECT_EQ(Clipping::VisibleRect(image), Rect(440.0f, 950.0f, 200.0f, 20.0f));
}

struct ScaleCase {
    Vector2 screen;
    EScreenMatchMode mode;
    float match;
    float expected;
};

class CanvasScalerModeTest : public ScrollUiScene, public ::testing::WithParamInterface<ScaleCase> {};

TEST_P(CanvasScalerModeTest, ScalesWithTheScreen)
{
    const ScaleCase c = GetParam();
    Screen::SetResolution(static_cast<int>(c.screen.x), static_cast<int>(c.screen.y));
    auto* scaler = canvas->GetGameObject()->AddComponent<CanvasScaler>();
    scaler->SetUiScaleMode(EScaleMode::SCALE_WITH_SCREEN_SIZE);
    scaler->SetReferenceResolution({1080.0f, 1920.0f});
    scaler->SetScreenMatchMode(c.mode);
    scaler->SetMatchWidthOrHeight(c.match);
    ui.Step();
    EXPECT_NEAR(canvas->ScaleFactor(), c.expected, 1e-4f);
    // The canvas measures the screen divided by its scale: 540 pixels at a factor of 0.5 are 1080
    // units.
    EXPECT_NEAR(canvasRect->Size().x, c.screen.x / c.expected, 0.01f);
}

// A 540 × 1920 screen has ratios of 0.5 in width and 1 in height to the reference. Match 0 takes
// the width's, match 1 the height's, and 0.5 blends them on a logarithmic scale, giving the square
// root of 0.5 and not 0.75. Expand takes the smaller ratio and shrink the larger, whatever the
// match value.
INSTANTIATE_TEST_SUITE_P(
    Modes, CanvasScalerModeTest,
    ::testing::Values(ScaleCase{{2160.0f, 3840.0f}, EScreenMatchMode::MATCH_WIDTH_OR_HEIGHT, 0.5f, 2.0f},
                      ScaleCase{{540.0f, 1920.0f}, EScreenMatchMode::MATCH_WIDTH_OR_HEIGHT, 0.0f, 0.5f},
                      ScaleCase{{540.0f, 1920.0f}, EScreenMatchMode::MATCH_WIDTH_OR_HEIGHT, 1.0f, 1.0f},
                      ScaleCase{{540.0f, 1920.0f}, EScreenMatchMode::MATCH_WIDTH_OR_HEIGHT, 0.5f, 0.70710678f},
                      ScaleCase{{540.0f, 1920.0f}, EScreenMatchMode::EXPAND, 0.0f, 0.5f},
                      ScaleCase{{540.0f, 1920.0f}, EScreenMatchMode::SHRINK, 0.0f, 1.0f}));

TEST_F(MaskClippingTest, SafeAreaFitterFollowsTheSafeArea)
{
    RectTransform* panel = MakeRect("Safe", canvasRect->GetTransform(), {10.0f, 10.0f});
    auto* fitter = panel->GetGameObject()->AddComponent<SafeAreaFitter>();
    // Leaves strips of 100 free at the bottom and the top of a 1920 high screen.
    Screen::SetSafeArea({0.0f, 100.0f, 1080.0f, 1720.0f});
    ui.Step();
    EXPECT_EQ(fitter->AppliedSafeArea(), Rect(0.0f, 100.0f, 1080.0f, 1720.0f));
    // Measured in world units, so the check covers where the panel ends up, not just the area the
    // fitter says it applied.
    const Rect world = Clipping::WorldRect(panel);
    EXPECT_NEAR(world.y, 100.0f, 0.01f);
    EXPECT_NEAR(world.height, 1720.0f, 0.01f);
    EXPECT_NEAR(world.width, 1080.0f, 0.01f);
}

} // namespace
} // namespace engine::scroll_test
