// The HUD's template: across the top the countdown gauge, the pause button, the stage name and its
// description; below them the kill counter of chapter stages and the gold label; the boss caution
// panel mid-screen; the home button at the bottom. The HUD is built inactive and wakes when the
// stage mode shows it.

#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/ui/image.h"
#include "game/screens/stage/stage_templates.h"
#include "game/screens/stage/ui_hud.h"

namespace korvane::stage_templates {

namespace {

constexpr int kHudSortingOrder = 10;
// Used by the track and the fill alike, so that a full bar covers its track exactly.
constexpr engine::Vector2 kTimerBarSize{640.0f, 32.0f};
const engine::Color kTrackColor{0.12f, 0.14f, 0.18f, 1.0f};
const engine::Color kCautionColor{0.55f, 0.06f, 0.06f, 0.85f};

// Key positions run from 0 to 1: red at 0, amber at 0.35 and green at 1. The amber key sits below
// the middle, so the change from green to amber takes up 0.65 of the range and the one from amber
// to red only 0.35.
engine::Gradient FillGradient()
{
    engine::Gradient gradient;
    gradient.SetColorKeys(
        {{{0.9f, 0.2f, 0.15f, 1.0f}, 0.0f}, {{0.95f, 0.75f, 0.2f, 1.0f}, 0.35f}, {{0.3f, 0.85f, 0.4f, 1.0f}, 1.0f}});
    return gradient;
}

// White at both ends with red at 0.5, so one run through the gradient ends on the colour it began
// with and can repeat without a jump.
engine::Gradient ClockGradient()
{
    engine::Gradient gradient;
    gradient.SetColorKeys(
        {{engine::Color::White(), 0.0f}, {{1.0f, 0.25f, 0.2f, 1.0f}, 0.5f}, {engine::Color::White(), 1.0f}});
    return gradient;
}

// Track and fill share anchor and size, with the fill listed after the track. The child names are
// what the controller's bindings look up, so renaming a node means renaming its entry as well.
ui::Node TimerGauge()
{
    return ui::Rect(
               "timerGauge",
               {
                   ui::Image("iconClock", "Atlas/ui.spriteatlas[clock]").Anchor({0.06f, 0.5f}).Size({64.0f, 64.0f}),
                   ui::Image("imgTopTrack").Anchor({0.47f, 0.5f}).Size(kTimerBarSize).Color(kTrackColor),
                   ui::Image("imgTopFill")
                       .Anchor({0.47f, 0.5f})
                       .Size(kTimerBarSize)
                       .Configure<engine::Image>([](engine::Image& fill) {
                           // A filled image is cut off at its fill amount instead of being
                           // resized, so the bar shortens along its length while its rect keeps
                           // the track's size.
                           fill.SetType(engine::EImageType::FILLED);
                           fill.SetFillMethod(engine::EFillMethod::HORIZONTAL);
                       }),
                   Text("txtTime", "00:00").Anchor({0.9f, 0.5f}).Size({170.0f, 80.0f}).Font(44.0f),
               })
        .Anchor({0.45f, 0.965f})
        .Size({900.0f, 90.0f})
        .Controller<UiTimerGauge>({{"imgTopFill", &UiTimerGauge::imgTopFill},
                                   {"iconClock", &UiTimerGauge::iconClock},
                                   {"txtTime", &UiTimerGauge::txtTime}},
                                  [](UiTimerGauge& gauge) {
                                      // The gradients go to the gauge controller, not to the
                                      // images; the colours set on the nodes themselves are only
                                      // the starting look.
                                      gauge.graFillColor = FillGradient();
                                      gauge.graClockColor = ClockGradient();
                                  });
}

// Slid in from the left edge to its place when a chapter stage starts.
ui::Node KillCounter()
{
    // Built 500 units left of its anchor. On a canvas 1080 units wide the anchor lies at about
    // 248, which puts the centre near -252 and the right edge, 220 further, near -32, just off
    // screen. A wider counter or a smaller offset would leave part of it visible before the slide.
    return ui::Rect("killCount",
                    {
                        Text("txtNormalLabel", "Kills").Anchor({0.2f, 0.5f}).Size({140.0f, 70.0f}).Font(34.0f),
                        Text("txtNormalKill", "0").Anchor({0.42f, 0.5f}).Size({120.0f, 70.0f}).Font(40.0f),
                        Text("txtBossLabel", "Boss").Anchor({0.68f, 0.5f}).Size({140.0f, 70.0f}).Font(34.0f),
                        Text("txtBossKill", "0").Anchor({0.9f, 0.5f}).Size({80.0f, 70.0f}).Font(40.0f),
                    })
        .Anchor({0.23f, 0.815f})
        .Size({440.0f, 80.0f})
        .Position({-500.0f, 0.0f})
        .Controller<UiHudKillCount>(
            {{"txtNormalKill", &UiHudKillCount::txtNormalKill}, {"txtBossKill", &UiHudKillCount::txtBossKill}},
            [](UiHudKillCount& kills) {
                // Measured from the anchor, so zero is the place the layout gives the counter.
                // Covering 500 units in 0.4 seconds makes an average of 1250 units a second.
                kills.destAnchoredPos = {0.0f, 0.0f};
                kills.slidingDur = 0.4f;
            });
}

ui::Node GoldLabel()
{
    // Shares the kill counter's anchor height of 0.815 and its 80 unit height, so the two stand in
    // one row, left and right.
    return ui::Rect("goldHud",
                    {
                        ui::Image("imgGold", "Atlas/item.spriteatlas[gold]").Anchor({0.15f, 0.5f}).Size({60.0f, 60.0f}),
                        Text("txtGold", "0").Anchor({0.62f, 0.5f}).Size({220.0f, 70.0f}).Font(40.0f),
                    })
        .Anchor({0.8f, 0.815f})
        .Size({320.0f, 80.0f})
        .Controller<UiGoldHud>({{"txtGold", &UiGoldHud::txtGold}});
}

ui::Node CautionPanel()
{
    // Not built hidden, unlike the HUD as a whole: UiHud::Awake switches it off, and the caution
    // routine shows it for a boss wave. It has no controller of its own; the HUD binds its rect
    // and toggles the object.
    return ui::Image("PanelCaution")
        .Anchor({0.5f, 0.62f})
        .Size({1000.0f, 170.0f})
        .Color(kCautionColor)
        .Child(Text("txtCaution", "WARNING: BOSS").Anchor({0.5f, 0.5f}).Size({900.0f, 120.0f}).Font(72.0f));
}

} // namespace

// The description node carries a Localizer, and the HUD binds to that instead of to the text, so
// the line is set by key. Stage name, wave and state start without text and are filled by UiHud.
// As the root is built hidden, the starting state set in UiHud::Awake has to suit the moment the
// HUD is first shown, not the moment it is built.
ui::Node HudTemplate()
{
    return ui::Canvas(
               "hud", kHudSortingOrder,
               {
                   TimerGauge(),
                   LabeledButton("btnPause", "II", {0.93f, 0.965f}, {130.0f, 110.0f}),
                   Text("txtStageName").Anchor({0.5f, 0.915f}).Size({860.0f, 80.0f}).Font(52.0f),
                   Text("txtStageDesc").Anchor({0.5f, 0.87f}).Size({1000.0f, 90.0f}).Font(30.0f).With<Localizer>(),
                   KillCounter(),
                   GoldLabel(),
                   Text("txtWave").Anchor({0.5f, 0.785f}),
                   Text("txtState").Anchor({0.5f, 0.745f}),
                   CautionPanel(),
                   LabeledButton("btnHome", "Home", {0.85f, 0.05f}),
               })
        .With<engine::Animator>([](engine::Animator& animator) {
            // The animator belongs on the root, since the "." binding hands it to AnimRef, from
            // which UiHud::Awake takes the one it plays its animations on.
            animator.SetRuntimeAnimatorController(
                engine::AnimatorController::Load(engine::AssetStore::Main(), stage_address::kHudAnimator));
        })
        .Controller<UiHud>({{".", &UiHud::AnimRef},
                            {"txtStageName", &UiHud::txtStageName},
                            {"txtStageDesc", &UiHud::localStageDesc},
                            {"timerGauge", &UiHud::TimerGauge},
                            {"killCount", &UiHud::UiKillCount},
                            {"goldHud", &UiHud::GoldText},
                            {"PanelCaution", &UiHud::PanelCaution},
                            {"txtWave", &UiHud::txtWave},
                            {"txtState", &UiHud::txtState},
                            {"btnPause", &UiHud::btnPause},
                            {"btnHome", &UiHud::btnHome}},
                           [](UiHud& hud) { hud.CautionDur = 2.0f; })
        .OnClick("btnPause", &UiHud::OnClickBtnPause)
        .OnClick("btnHome", &UiHud::OnClickBackToHome)
        .Hidden();
}

} // namespace korvane::stage_templates
