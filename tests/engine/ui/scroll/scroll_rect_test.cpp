/*
 * Drives a vertical scroll view by pointer, by direct setters and by tweens in a headless scene,
 * and checks where the content ends up and how fast it still moves. Each test first calls Build,
 * which puts 2000 px of content in a 400 x 500 view and sets the pointer that Y() reads. The test
 * then acts and steps frames of 1/60 s. Most expected numbers come from the 1500 px by which the
 * content is taller than the view.
 */
#include <cmath>

#include "engine/tween/tween_manager.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/scroll_tweens.h"
#include "tests/engine/ui/scroll/ui_scene.h"

namespace engine::scroll_test {
namespace {

// A view that lets a subclass decide about drags and passes pointer moves on to its own drag.
class CountingScrollRect : public ScrollRect {
public:
    void OnBeginDrag(PointerEventData& eventData) override
    {
        ++begins;
        ScrollRect::OnBeginDrag(eventData);
    }
    void OnDrag(PointerEventData& eventData) override
    {
        ++drags;
        if (passDrags)
            ScrollRect::OnDrag(eventData);
    }
    // Feeds a plain pointer move to the base drag handler, so with passDrags off and passMoves on
    // the content moves through this path alone.
    void OnPointerMove(PointerEventData& eventData) override
    {
        ++moves;
        if (passMoves)
            ScrollRect::OnDrag(eventData);
    }

    int begins = 0;
    int drags = 0;
    int moves = 0;
    bool passDrags = true;
    bool passMoves = false;
};

class ScrollViewMotionTest : public ScrollUiScene {
protected:
    template <class T = ScrollRect> T* Build(EScrollMovementType type)
    {
        // The view gets an Image and the content none, so the view's own graphic is what the
        // pointer hits.
        RectTransform* view = MakeRect("View", canvasRect->GetTransform(), {400.0f, 500.0f}, true);
        T* scroll = view->GetGameObject()->AddComponent<T>();
        content = MakeRect("Content", view->GetTransform(), {0.0f, 2000.0f});
        // The anchors span the view's top edge and the pivot is the middle of the content's top,
        // so y 0 puts both tops together and a growing y moves the content up. Size and position
        // are set again afterwards because both are measured from the anchors: a width delta of 0
        // now means the view's full 400 px.
        content->SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
        content->SetPivot({0.5f, 1.0f});
        content->SetSizeDelta({0.0f, 2000.0f});
        content->SetAnchoredPosition(Vector2::Zero());
        scroll->SetContent(content);
        scroll->SetHorizontal(false);
        scroll->SetMovementType(type);
        ui.Step();
        return scroll;
    }

    float Y() const { return content->AnchoredPosition().y; }

    // Null until Build has run; Y() reads through it without a check.
    RectTransform* content = nullptr;
};

TEST_F(ScrollViewMotionTest, NormalizedPositionFollowsContentAndIsNotClamped)
{
    ScrollRect* scroll = Build(EScrollMovementType::CLAMPED);
    EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 1.0f); // content top at the view's top
    // Y is (1 - position) * 1500, so 0 gives 1500 and 0.25 gives 1125.
    scroll->SetVerticalNormalizedPosition(0.0f);
    EXPECT_FLOAT_EQ(Y(), 1500.0f); // the bottom edges meet
    scroll->SetVerticalNormalizedPosition(0.25f);
    EXPECT_FLOAT_EQ(Y(), 1125.0f);
    // The formula goes on past 1, even in a CLAMPED view: (1 - 1.5) * 1500 is -750.
    scroll->SetNormalizedPosition({0.0f, 1.5f});
    EXPECT_FLOAT_EQ(Y(), -750.0f);
    EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 1.5f);
    // The content is exactly as wide as the view: nothing to scroll horizontally.
    EXPECT_FLOAT_EQ(scroll->HorizontalNormalizedPosition(), 0.0f);
}

TEST_F(ScrollViewMotionTest, DragMovesContentAndRaisesValueChanged)
{
    ScrollRect* scroll = Build(EScrollMovementType::CLAMPED);
    int changes = 0;
    Vector2 last;
    ScopedConnection connection = scroll->OnValueChanged().Connect([&](Vector2 value) {
        ++changes;
        last = value;
    });
    scroll->SetInertia(false);
    // The pointer moves 30 px a frame, so the step that crosses the threshold is spent whole and
    // the other nine, 270 px, reach the content.
    Drag(center, {0.0f, 300.0f}, 10);
    // The first 10 pixels only start the drag (the event system's threshold).
    EXPECT_NEAR(Y(), 300.0f - 30.0f, 0.5f);
    EXPECT_GT(changes, 0);
    EXPECT_NEAR(last.y, 1.0f - Y() / 1500.0f, 1e-4f);
}

TEST_F(ScrollViewMotionTest, FlingDeceleratesAndStops)
{
    ScrollRect* scroll = Build(EScrollMovementType::CLAMPED);
    // This moves the bottom end out to 19500 px, leaving the fling room to stop by slowing down
    // and not by hitting the end.
    content->SetSizeDelta({0.0f, 20000.0f});
    Drag(center, {0.0f, 400.0f}, 5);
    const float atRelease = Y();
    float speed = scroll->Velocity().y;
    ASSERT_GT(speed, 1000.0f);
    int frames = 0;
    // The limit of 3000 frames, 50 s, makes a speed that never reaches zero fail the check below
    // instead of hanging the test.
    while (scroll->Velocity().y > 0.0f && frames < 3000) {
        ui.Step();
        ++frames;
        EXPECT_LT(scroll->Velocity().y, speed);
        speed = scroll->Velocity().y;
    }
    EXPECT_EQ(scroll->Velocity(), Vector2::Zero());
    EXPECT_LT(frames, 3000);
    const float rest = Y();
    EXPECT_GT(rest, atRelease + 100.0f);
    ui.Step(30);
    EXPECT_FLOAT_EQ(Y(), rest);
}

TEST_F(ScrollViewMotionTest, ClampedNeverPassesTheEnds)
{
    Build(EScrollMovementType::CLAMPED);
    // Pulling down at the top.
    ui.Press(center);
    ui.Step();
    for (int i = 1; i <= 10; ++i) {
        ui.Move(center + Vector2{0.0f, -40.0f * static_cast<float>(i)});
        ui.Step();
        EXPECT_GE(Y(), 0.0f);
    }
    ui.Release();
    ui.Step();
    // A hard fling up runs into the bottom.
    Drag(center, {0.0f, 600.0f}, 3);
    for (int i = 0; i < 240; ++i) {
        EXPECT_LE(Y(), 1500.0f + 0.001f);
        EXPECT_GE(Y(), 0.0f);
        ui.Step();
    }
    EXPECT_FLOAT_EQ(Y(), 1500.0f);
}

TEST_F(ScrollViewMotionTest, ElasticStretchesAgainstResistanceAndSpringsBack)
{
    ScrollRect* scroll = Build(EScrollMovementType::ELASTIC);
    // The pointer stays down, so the stretch is read before the spring can pull the content back.
    Drag(center, {0.0f, -300.0f}, 10, false);
    // Past the top the content follows less than the finger's 290 pixels.
    EXPECT_LT(Y(), -50.0f);
    EXPECT_GT(Y(), -290.0f);
    ui.Release();
    ui.Step();
    ui.Step(60);
    EXPECT_NEAR(Y(), 0.0f, 0.5f);
    ui.Step(30);
    EXPECT_EQ(scroll->Velocity(), Vector2::Zero());
    EXPECT_NEAR(Y(), 0.0f, 0.01f);
}

TEST_F(ScrollViewMotionTest, DisablingMidDragStopsAllMotion)
{
    ScrollRect* scroll = Build(EScrollMovementType::ELASTIC);
    Drag(center, {0.0f, 200.0f}, 4, false);
    ASSERT_TRUE(scroll->IsDragging());
    ASSERT_GT(scroll->Velocity().y, 0.0f);
    // The drag and the speed are dropped inside the call itself: no frame runs before the checks.
    scroll->SetEnabled(false);
    EXPECT_FALSE(scroll->IsDragging());
    EXPECT_EQ(scroll->Velocity(), Vector2::Zero());
    const float stopped = Y();
    ui.Move(center + Vector2{0.0f, 400.0f});
    ui.Step(5);
    EXPECT_FLOAT_EQ(Y(), stopped);
    // Enabled again while the same press goes on: the dropped drag does not come back.
    scroll->SetEnabled(true);
    ui.Move(center + Vector2{0.0f, 500.0f});
    ui.Step();
    ui.Release();
    ui.Step(30);
    EXPECT_FLOAT_EQ(Y(), stopped);
    EXPECT_EQ(scroll->Velocity(), Vector2::Zero());
}

TEST_F(ScrollViewMotionTest, OverriddenHandlersDecideAndPointerMovesPassThrough)
{
    CountingScrollRect* scroll = Build<CountingScrollRect>(EScrollMovementType::CLAMPED);
    scroll->SetInertia(false);
    scroll->passDrags = false;
    Drag(center, {0.0f, 200.0f}, 5);
    EXPECT_EQ(scroll->begins, 1);
    EXPECT_GT(scroll->drags, 0);
    EXPECT_GT(scroll->moves, 0);
    EXPECT_FLOAT_EQ(Y(), 0.0f); // the subclass kept its drags to itself
    scroll->passMoves = true;
    // passDrags is still false, so the movement comes through OnPointerMove.
    Drag(center, {0.0f, 200.0f}, 5);
    // The drag starts at the first 40-pixel step; the content follows the rest.
    EXPECT_NEAR(Y(), 160.0f, 0.5f);
}

TEST_F(ScrollViewMotionTest, VelocityIsSettable)
{
    ScrollRect* scroll = Build(EScrollMovementType::CLAMPED);
    // Ten frames at a constant 600 px/s would be 100 px; slowing down takes part of that, hence
    // the loose bound of 50.
    scroll->SetVelocity({0.0f, 600.0f});
    ui.Step(10);
    EXPECT_GT(Y(), 50.0f);
    EXPECT_LT(scroll->Velocity().y, 600.0f);
}

TEST_F(ScrollViewMotionTest, PositionTweenKilledWithoutCompleting)
{
    ScrollRect* scroll = Build(EScrollMovementType::CLAMPED);
    bool completed = false;
    ScrollTweens::DoVerticalNormalizedPos(scroll, 0.0f, 1.0f).SetEase(EEase::LINEAR).OnComplete([&] {
        completed = true;
    });
    ui.Step(30);
    const float halfway = Y();
    // Half of a linear one-second tween is 750 px. One frame is 25 px, so the tolerance covers
    // being a frame early or late.
    EXPECT_NEAR(halfway, 750.0f, 30.0f);
    EXPECT_EQ(ScrollTweens::KillScrollTweens(scroll), 1);
    ui.Step(60);
    EXPECT_FALSE(completed);
    EXPECT_FLOAT_EQ(Y(), halfway);

    // completed is still false here, so a true below comes from this second tween. Its 0.5 s is 30
    // frames, and one more is stepped as a margin.
    ScrollTweens::DoVerticalNormalizedPos(scroll, 0.0f, 0.5f).OnComplete([&] { completed = true; });
    ui.Step(31);
    EXPECT_TRUE(completed);
    EXPECT_NEAR(Y(), 1500.0f, 0.01f);
}

} // namespace
} // namespace engine::scroll_test
