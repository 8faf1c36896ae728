// The templates of the pause, merge and dice-info popups. The pause popup's buttons sit directly
// under its root ("popupPause/btnHome"); the merge popup's level marks light from the first one
// on; the dice-info popup lists power, critical rate, critical damage and boss damage, and draws a
// royal dice's pattern in the formation-effect view it takes from that view's own template.

#include "engine/assets/asset_store.h"
#include "engine/ui/slider.h"
#include "game/screens/stage/stage_popups.h"
#include "game/screens/stage/stage_templates.h"
#include "game/screens/stage/ui_formation_effect.h"
#include "game/screens/stage/ui_stage_small_popups.h"
#include "game/tables/rows/shared_enums.h"
#include "game/ui/ui_canvases.h"
#include "game/ui/ui_lies_over.h"

namespace korvane::stage_templates {

namespace {

const engine::Color kDim{0.0f, 0.0f, 0.0f, 0.7f};
const engine::Color kPanelColor{0.16f, 0.2f, 0.28f, 0.97f};
const engine::Color kMarkOn{0.3f, 0.8f, 0.45f, 1.0f};
const engine::Color kMarkOff{0.3f, 0.32f, 0.38f, 1.0f};
// Five marks share the 900-wide level row at steps of 0.2, which is 180 units, so a width of 150
// leaves 30 between neighbours. A wider mark or a sixth level has to fit that sum.
constexpr engine::Vector2 kMarkSize{150.0f, 110.0f};

// Height and font are fixed so that captions match across the popups; only the width varies, 200
// in the sound rows and 600 for the merge headings.
ui::Node Label(const char* name, const char* text, engine::Vector2 anchor, float width = 300.0f)
{
    return Text(name, text).Anchor(anchor).Size({width, 70.0f}).Font(38.0f);
}

// A mark a click turns on or off, with its label over it.
ui::Node Mark(const std::string& name, const char* text, engine::Vector2 anchor)
{
    // Both state images and the collider belong to one node. The images ignore raycasts so that
    // the click lands on the mark itself and not on whichever image is showing.
    return ui::OnOff(name, ui::Image("On").Stretch().Color(kMarkOn).Raycast(false),
                     ui::Image("Off").Stretch().Color(kMarkOff).Raycast(false))
        .Anchor(anchor)
        .Size(kMarkSize)
        .With<RaycastCollider>()
        .Child(Text("txtMark", text).Stretch().Font(36.0f).Align(engine::ETextAnchor::MIDDLE_CENTER))
        .After([](ui::BuildContext&, engine::GameObject& object) {
            // Set in the After step because it needs the finished UiOnOff component, which can
            // only be fetched from the built object.
            if (auto* mark = object.GetComponent<UiOnOff>())
                mark->RaycastTarget = true;
        });
}

// Builds a bar with a Fill child, then wires the slider to it once the object exists. The y value
// is a fraction of the parent's height, so a caller lines the slider up with its label and mark by
// giving the three the same y.
ui::Node VolumeSlider(const char* name, float y)
{
    return ui::Rect(name, {ui::Image("Fill").Stretch().Color(kMarkOn).Raycast(false)})
        .Anchor({0.5f, y})
        .Size({420.0f, 50.0f})
        .With<RaycastCollider>()
        .With<engine::Slider>()
        .After([](ui::BuildContext&, engine::GameObject& object) {
            // Used without a null test because the With call above adds the slider to this same
            // node.
            auto* slider = object.GetComponent<engine::Slider>();
            // The fill is looked up by name, so this string has to match the child image's name;
            // if they differ, the slider gets no fill rectangle.
            if (engine::Transform* fill = object.GetTransform()->Find("Fill"))
                slider->SetFillRect(engine::RectTransform::Of(fill->GetGameObject()));
            // The fill ignores raycasts, so the collider serves as the slider's target graphic.
            slider->SetTargetGraphic(object.GetComponent<RaycastCollider>());
        });
}

// Two rows, music at 0.72 and effects at 0.28 of the panel's height. The strings in the controller
// table are the node names used in the rows, so renaming a slider or mark here means changing both
// places. UiPauseSoundConfig skips a reference that stays empty, so a mismatch would show as a
// control that does nothing and not as an error.
ui::Node SoundConfig()
{
    return ui::Rect("uiSoundConfig",
                    {
                        Label("txtBgm", "Music", {0.14f, 0.72f}, 200.0f),
                        VolumeSlider("sliderBgm", 0.72f),
                        Mark("onoffBgm", "On", {0.88f, 0.72f}),
                        Label("txtSfx", "Effects", {0.14f, 0.28f}, 200.0f),
                        VolumeSlider("sliderSfx", 0.28f),
                        Mark("onoffSfx", "On", {0.88f, 0.28f}),
                    })
        .Anchor({0.5f, 0.5f})
        .Size({880.0f, 320.0f})
        .Controller<UiPauseSoundConfig>({{"sliderBgm", &UiPauseSoundConfig::sliderBgm},
                                         {"sliderSfx", &UiPauseSoundConfig::sliderSfx},
                                         {"onoffBgm", &UiPauseSoundConfig::onoffBgm},
                                         {"onoffSfx", &UiPauseSoundConfig::onoffSfx}});
}

} // namespace

// The title, sound panel and buttons are siblings of the panel image, so their anchors are
// fractions of the popup root and not of the 960 by 900 panel. Resizing the panel does not move
// them.
ui::Node PausePopupTemplate()
{
    return ui::Popup(
               "popupPause",
               {
                   ui::Image("imgDim").Stretch().Color(kDim).Raycast(false),
                   ui::Image("imgPanel").Anchor({0.5f, 0.5f}).Size({960.0f, 900.0f}).Color(kPanelColor).Raycast(false),
                   Text("txtTitle", "Paused").Anchor({0.5f, 0.7f}).Size({700.0f, 120.0f}).Font(80.0f),
                   SoundConfig(),
                   LabeledButton("btnContinue", "Continue", {0.3f, 0.32f}),
                   LabeledButton("btnHome", "Home", {0.7f, 0.32f}),
               })
        .Controller<UiPausePopup>({{"uiSoundConfig", &UiPausePopup::uiSoundConfig}})
        .OnClick("btnContinue", &UiPausePopup::OnClickContinue)
        .OnClick("btnHome", &UiPausePopup::OnClickHome);
}

ui::Node MergePopupTemplate()
{
    // Static so that the After lambda below, which captures nothing, can still read it. The
    // ascending order matters too: TargetLevel returns the level of the last mark in the unbroken
    // lit run, which is the highest chosen only while the list ascends.
    static constexpr int kLevels[] = {2, 3, 4, 5, 6};
    std::vector<ui::Node> levels;
    // The bound is the length of kLevels and has to change with it. The anchors run from 0.1 for
    // the first mark to 0.9 for the fifth, and the names from markLv2 to markLv6, which the After
    // step uses to find the marks again.
    for (int i = 0; i < 5; ++i)
        levels.push_back(Mark("markLv" + std::to_string(kLevels[i]), ("Lv." + std::to_string(kLevels[i])).c_str(),
                              {0.1f + 0.2f * static_cast<float>(i), 0.5f}));
    return ui::
        Popup("popupMerge",
              {
                  ui::Image("imgDim").Stretch().Color(kDim).Raycast(false),
                  ui::Image("imgPanel").Anchor({0.5f, 0.5f}).Size({1000.0f, 1000.0f}).Color(kPanelColor).Raycast(false),
                  Text("txtTitle", "Auto merge").Anchor({0.5f, 0.72f}).Size({700.0f, 110.0f}).Font(72.0f),
                  Label("txtLevel", "Merge up to", {0.5f, 0.65f}, 600.0f),
                  ui::Rect("levelGroup", std::move(levels))
                      .Anchor({0.5f, 0.59f})
                      .Size({900.0f, 130.0f})
                      .With<UiProgressStepped>([](UiProgressStepped& steps) { steps.totalStep = 4.0f; }),
                  Label("txtGrade", "Grade", {0.5f, 0.52f}, 600.0f),
                  ui::Rect("rarityGroup",
                           {Mark("markRare", "Rare", {1.0f / 6.0f, 0.5f}), Mark("markEpic", "Epic", {0.5f, 0.5f}),
                            Mark("markLegend", "Legend", {5.0f / 6.0f, 0.5f})})
                      .Anchor({0.5f, 0.46f})
                      .Size({900.0f, 130.0f})
                      .With<UiOnOffGroup>(),
                  LabeledButton("btnMerge", "Merge", {0.3f, 0.33f}),
                  LabeledButton("btnClose", "Close", {0.7f, 0.33f}),
              })
            .Controller<UiMergePopup>({{"levelGroup", &UiMergePopup::levelGroup},
                                       {"rarityGroup", &UiMergePopup::rarityGroup},
                                       {"btnMerge", &UiMergePopup::btnMerge}})
            .After([](ui::BuildContext&, engine::GameObject& object) {
                auto* popup = object.GetComponent<UiMergePopup>();
                // Takes a path from the popup root, such as "levelGroup/markLv2", and gives null
                // when the node or its UiOnOff is absent.
                auto mark = [&object](const std::string& path) -> UiOnOff* {
                    engine::Transform* found = object.GetTransform()->Find(path);
                    return found ? found->GetGameObject()->GetComponent<UiOnOff>() : nullptr;
                };
                if (!popup)
                    return;
                UiProgressStepped* stepped = popup->levelGroup.Get();
                // The same mark goes into the stepped group and into targetLevels in the same
                // order, so the marks the group lights from the first one on are the ones
                // TargetLevel counts. A mark that was not found is still added as an empty entry,
                // and TargetLevel stops there.
                for (int level : kLevels) {
                    UiOnOff* found = mark("levelGroup/markLv" + std::to_string(level));
                    if (stepped)
                        stepped->progressMarks.emplace_back(found);
                    popup->targetLevels.push_back({level, found});
                }
                auto* rarity = popup->rarityGroup.Get();
                // The order is the precedence TargetGrade uses if more than one mark is on. The
                // marks also join the rarity group's Members, which the merge button's state
                // depends on through AnyOn.
                const std::pair<EDiceGrade, const char*> grades[] = {
                    {EDiceGrade::RARE, "markRare"}, {EDiceGrade::EPIC, "markEpic"}, {EDiceGrade::LEGEND, "markLegend"}};
                for (const auto& [grade, name] : grades) {
                    UiOnOff* found = mark(std::string("rarityGroup/") + name);
                    if (rarity)
                        rarity->Members.emplace_back(found);
                    popup->targetGrades.push_back({grade, found});
                }
            })
            .OnClick("btnMerge", &UiMergePopup::OnClickMerge)
            .OnClick("btnClose", &UiMergePopup::OnClickBack);
}

ui::Node DiceInfoPopupTemplate()
{
    // These names are repeated in the list that fills StatTexts below. A stat added here alone
    // would get a line on screen that UiDiceInfo never refreshes.
    const std::pair<EStat, const char*> stats[] = {{EStat::POWER, "statPower"},
                                                   {EStat::CRIRATE, "statCriRate"},
                                                   {EStat::CRIDAM, "statCriDam"},
                                                   {EStat::BOSSDAM, "statBossDam"}};
    std::vector<ui::Node> info{
        Text("TxtName").Anchor({0.3f, 0.9f}).Size({520.0f, 90.0f}).Font(56.0f),
        Text("TxtLevel").Anchor({0.72f, 0.9f}).Size({220.0f, 90.0f}).Font(48.0f),
        Text("TxtTier").Anchor({0.3f, 0.8f}).Size({520.0f, 70.0f}).Font(40.0f),
        Text("SkillInfo").Anchor({0.72f, 0.8f}).Size({360.0f, 70.0f}).Font(36.0f),
    };
    // Kept in a variable of its own, like the node list, and moved into the builder below; neither
    // may be read after that.
    ui::References<UiDiceInfo> refs{{"TxtName", &UiDiceInfo::TxtName},
                                    {"TxtLevel", &UiDiceInfo::TxtLevel},
                                    {"TxtTier", &UiDiceInfo::TxtTier},
                                    {"SkillInfo", &UiDiceInfo::SkillInfo}};
    // The four lines fall at 0.66, 0.55, 0.44 and 0.33 of the info panel's height, below the name,
    // level, tier and skill texts at 0.9 and 0.8.
    float y = 0.66f;
    for (const auto& [stat, name] : stats) {
        info.push_back(StatLineNode(name, stat, {900.0f, 80.0f}, 38.0f).Anchor({0.5f, y}));
        y -= 0.11f;
    }
    return ui::Panel("popupDiceInfo",
                     {
                         ui::Image("uiDiceInfo")
                             .Anchor({0.5f, 0.72f})
                             .Size({1000.0f, 640.0f})
                             .Color(kPanelColor)
                             .Raycast(false)
                             .Add(std::move(info))
                             .Controller<UiDiceInfo>(
                                 std::move(refs),
                                 [](UiDiceInfo& view) {
                                     // Collects the lines by name once the view is built. A name
                                     // that is not found is passed over, which is harmless to the
                                     // other lines because each carries its own stat.
                                     for (const char* name : {"statPower", "statCriRate", "statCriDam", "statBossDam"})
                                         if (engine::Transform* line = view.GetTransform()->Find(name))
                                             view.StatTexts.emplace_back(
                                                 line->GetGameObject()->GetComponent<UiStatExpressionDetail>());
                                 }),
                         ui::Rect("goFormationEffect").Anchor({0.5f, 0.36f}).Size({1000.0f, 400.0f}),
                     })
        .With<UiLiesOver>()
        .Controller<UiDiceInfoPopup>({{"uiDiceInfo", &UiDiceInfoPopup::uiDiceInfo}},
                                     [](UiDiceInfoPopup& popup) {
                                         // The pattern view comes from its own asset and is placed
                                         // under the holder, so the holder's rectangle decides
                                         // where it appears. If the holder or the instance is
                                         // missing, the reference stays empty and
                                         // UiDiceInfoPopup::RefreshUi stops after the texts.
                                         engine::Transform* holder = popup.GetTransform()->Find("goFormationEffect");
                                         engine::GameObject* view = holder
                                             ? engine::AssetStore::Main().Instantiate(
                                                   stage_address::kFormationEffectInfo, holder)
                                             : nullptr;
                                         if (view)
                                             popup.uiFormationEffectInfo = view->GetComponent<UiFormationEffectInfo>();
                                     })
        .Hidden();
}

} // namespace korvane::stage_templates
