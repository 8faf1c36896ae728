/*
 * Shows one skill with its icon, name, description, cool time and tags, and separately a row of
 * step marks. UiDiceSkillInfo picks the modifier row for the skill's level, fills the texts from
 * it and passes the tag lists to UiSkillTagGroup. The group borrows UiSkillTag objects from the
 * pool and must return them through Clear before it fills again or is destroyed. The templates at
 * the end tie child names to the fields these classes read, so a child can be renamed only
 * together with its binding.
 */
#include "game/screens/widgets/ui_skill_info.h"

#include <algorithm>

#include "engine/assets/asset_store.h"
#include "engine/core/bind_live.h"
#include "engine/core/game_object.h"
#include "engine/routine/waits.h"
#include "engine/text/composite_format.h"
#include "engine/text/rounding.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/rect_transform.h"
#include "game/services/assets/resource_controller.h"
#include "game/services/media/localize_controller.h"
#include "game/services/media/localizer.h"
#include "game/services/palette/game_palette.h"
#include "game/tables/rows/row_active_skill_modifier.h"
#include "game/tables/rows/row_skill.h"
#include "game/tables/tables.h"
#include "game/ui/build/ui_widgets.h"

namespace korvane {

// --- UiSkillTag --------------------------------------------------------------------------------------

void UiSkillTag::RefreshUi(ESkillAttributeTag tag, const std::string& keyLocal, bool showLine)
{
    if (UiText* text = TxtTag.Get())
        text->SetColor(GamePalette::GetSkillTagColor(tag));
    if (Localizer* local = LocalTag.Get())
        local->SetKey(keyLocal);
    if (engine::GameObject* line = VertLine.Get())
        line->SetActive(showLine);
    // Done last, because the new key and the line's visibility both change how wide the tag is.
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(GetRectTransform());
}

void UiSkillTag::Dispose()
{
    // Detached first, so the old parent no longer counts the tag among its children, whenever the
    // destruction itself takes effect.
    GetTransform()->SetParent(nullptr, false);
    engine::Object::Destroy(GetGameObject());
}

void UiSkillTag::OnGetFromPool() { GetGameObject()->SetActive(true); }

void UiSkillTag::OnReleaseFromPool() { GetGameObject()->SetActive(false); }

// Blanks the label and hides the line; the colour and the key stay until the next RefreshUi sets
// them.
void UiSkillTag::ClearWhenHide()
{
    if (UiText* text = TxtTag.Get())
        text->Set(std::string());
    if (engine::GameObject* line = VertLine.Get())
        line->SetActive(false);
}

// --- UiSkillTagGroup ---------------------------------------------------------------------------------

void UiSkillTagGroup::Awake()
{
    // Kept for Relayout and Clear, which both switch the layout; they skip that step when the row
    // has none.
    _layoutGroup = GetComponent<engine::LayoutGroup>();
    // The template's placeholders go: the row holds pooled tags only.
    engine::Transform* own = GetTransform();
    // Runs from the last child to the first, so the indexes still to come stay valid even if a
    // destroyed child leaves the list at once.
    for (std::size_t i = own->ChildCount(); i > 0; --i)
        engine::Object::Destroy(own->GetChild(i - 1)->GetGameObject());
}

void UiSkillTagGroup::OnEnable()
{
    // A new language changes the label widths, so the row has to be laid out again. An inactive
    // row ignores the change, and m_relayouts counts only the relayouts started.
    m_language = LocalizeController::onChangeLanguage().Connect(engine::BindLive(this, [](UiSkillTagGroup& row, int) {
        if (row.IsActiveAndEnabled()) {
            ++row.m_relayouts;
            row.StartRoutine(row.Relayout());
        }
    }));
}

void UiSkillTagGroup::OnDestroy()
{
    m_language.Disconnect();
    Clear();
}

// Switches the layout off until the end of the frame, which gives the labels time to take their
// new text, then switches it on and rebuilds at once. The layout is looked up again after the wait
// because it may be gone by then.
engine::Routine UiSkillTagGroup::Relayout()
{
    if (engine::LayoutGroup* layout = _layoutGroup.Get())
        layout->SetEnabled(false);
    co_await engine::WaitForEndOfFrame();
    if (engine::LayoutGroup* layout = _layoutGroup.Get())
        layout->SetEnabled(true);
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(GetRectTransform());
}

// Refills the row from two parallel lists, a tag and its name key at the same index. Entries
// beyond the shorter list are ignored: three tags with two keys give two items.
void UiSkillTagGroup::RefreshUi(const std::vector<ESkillAttributeTag>& tag, const std::vector<std::string>& nameKey)
{
    Clear();
    ResourceController* pools = ResourceController::instance();
    if (!pools)
        return;
    const std::size_t count = std::min(tag.size(), nameKey.size());
    for (std::size_t i = 0; i < count; ++i) {
        auto* item = pools->Get<UiSkillTag>(widget_address::kSkillTag);
        if (!item)
            continue;
        // The dividing line is shown on all but the last entry: with three tags, those at index 0
        // and 1 have it and index 2 does not.
        item->RefreshUi(tag[i], nameKey[i], i + 1 < count);
        item->GetTransform()->SetParent(GetTransform(), false);
        // Only tags in this list go back to the pool, so each one taken has to be added.
        _tagList.emplace_back(item);
    }
}

void UiSkillTagGroup::Clear()
{
    // A Relayout still waiting for the end of the frame is stopped here, which would leave the
    // layout off; that is why it is switched on again below.
    StopAllRoutines();
    ResourceController* pools = ResourceController::instance();
    for (const auto& entry : _tagList)
        if (UiSkillTag* item = entry.Get(); item && pools)
            pools->Release(item);
    _tagList.clear();
    if (engine::LayoutGroup* layout = _layoutGroup.Get())
        layout->SetEnabled(true);
}

// --- UiSkillActiveSteps ------------------------------------------------------------------------------

void UiSkillActiveSteps::Collect()
{
    // Collects the marks once, on first use, so SetStep also works before Awake has run. If none
    // were found, the next call searches again.
    if (!_steps.empty())
        return;
    for (engine::CanvasGroup* group : GetGameObject()->GetComponentsInChildren<engine::CanvasGroup>(true))
        _steps.emplace_back(group);
}

void UiSkillActiveSteps::Awake()
{
    Collect();
    // No index is below -1, so every mark starts inactive.
    SetStep(-1);
}

// Lights the first step marks and dims the rest: with five marks, step 2 lights those at index 0
// and 1. Zero or less dims all, and 5 or more lights all.
void UiSkillActiveSteps::SetStep(int step)
{
    Collect();
    for (std::size_t i = 0; i < _steps.size(); ++i)
        if (engine::CanvasGroup* group = _steps[i].Get())
            group->SetAlpha(static_cast<int>(i) < step ? ActiveAlpha : InactiveAlpha);
}

// Works only on marks already collected, so before the first Collect it changes nothing.
void UiSkillActiveSteps::Clear()
{
    for (const auto& entry : _steps)
        if (engine::CanvasGroup* group = entry.Get())
            group->SetAlpha(InactiveAlpha);
}

// --- UiDiceSkillInfo ---------------------------------------------------------------------------------

const Vessa::RowActiveSkillModifier* UiDiceSkillInfo::ActiveModifier(const Vessa::RowSkill* skill, int skillLevel)
{
    // Passive skills and skills without modifier keys have no active modifier; callers must expect
    // null.
    if (!skill || skill->IsPassive || skill->ActiveSkillModifierKey.empty())
        return nullptr;
    // Levels count from 1 and are held within the list. With three keys, level 1 takes index 0,
    // level 5 gives 4 and is held at 2, and level 0 gives -1 and is held at 0.
    const int last = static_cast<int>(skill->ActiveSkillModifierKey.size()) - 1;
    const std::string& key =
        skill->ActiveSkillModifierKey[static_cast<std::size_t>(std::clamp(skillLevel - 1, 0, last))];
    return Vessa::Tables::ActiveSkillModifier().Get(key);
}

// Turns a damage factor into a whole per cent, with halves going to the even number: 0.125 gives
// 12.5 and so 12, while 0.375 gives 37.5 and so 38.
int UiDiceSkillInfo::DamagePercent(float skillDam)
{
    const float product = skillDam * 100.0f;
    return static_cast<int>(engine::RoundHalfToEven(static_cast<double>(product)));
}

// Without a skill the view stays as it was. Without an active modifier only the icon and the tags
// are refreshed, and the name, description and cool time keep their earlier text.
void UiDiceSkillInfo::RefreshUi(const Vessa::RowSkill* skill, int skillLevel)
{
    if (!skill)
        return;
    // A row without an icon address leaves the previous sprite in place.
    if (engine::Image* icon = iconSkill.Get(); icon && !skill->Icon.empty())
        icon->SetSprite(skill->Icon);
    if (const Vessa::RowActiveSkillModifier* modifier = ActiveModifier(skill, skillLevel)) {
        if (Localizer* desc = localDesc.Get())
            // The shipped descriptions read "Every {0}s, {1}% of Power.": the cool time, then the
            // damage per cent.
            desc->SetKeyWithArgs(
                modifier->SkillDesc,
                {engine::FormatArg(modifier->SkillCoolTime), engine::FormatArg(DamagePercent(modifier->SkillDam))});
        if (Localizer* name = localName.Get())
            name->SetKey(skill->NameKey);
        // Two decimals at all times, so 3.5 reads "3.50"; if formatting fails the text is emptied.
        if (UiText* cool = txtCoolTime.Get())
            cool->Set(engine::Format("{0:0.00}", modifier->SkillCoolTime).value_or(std::string()));
    }
    // Outside the modifier branch, because the tags come from the skill row itself and do not
    // depend on the level.
    if (UiSkillTagGroup* tags = groupTag.Get())
        tags->RefreshUi(skill->ActiveSkillTag, skill->DescActiveSkillTag);
}

// --- templates ---------------------------------------------------------------------------------------

namespace {

// Label, gap and line take 150 + 6 + 3 = 159 of the 160 width. "txtTag" is bound twice because the
// text and its Localizer sit on the same node.
ui::Node SkillTagTemplate()
{
    return ui::HorizontalLayout("ui_skill_tag",
                                {ui::Text("txtTag")
                                     .Font(28.0f)
                                     .LayoutSize(150.0f, 44.0f)
                                     .Align(engine::ETextAnchor::MIDDLE_CENTER)
                                     .With<Localizer>(),
                                 ui::Image("vertLine").LayoutSize(3.0f, 34.0f).Color({0.6f, 0.6f, 0.65f, 1.0f})})
        .Size({160.0f, 44.0f})
        .Spacing(6.0f)
        .ExpandChildren(false, false)
        .ChildAlignment(engine::EChildAlignment::MIDDLE_LEFT)
        .Controller<UiSkillTag>(
            {{"txtTag", &UiSkillTag::TxtTag}, {"txtTag", &UiSkillTag::LocalTag}, {"vertLine", &UiSkillTag::VertLine}});
}

// Marks in a row, one canvas group each.
ui::Node StepsTemplate(std::string name, int marks, engine::Color color)
{
    // The canvas group on each mark is what UiSkillActiveSteps collects and fades; a mark without
    // one would never change.
    std::vector<ui::Node> children;
    for (int i = 0; i < marks; ++i)
        children.push_back(ui::Image("step" + std::to_string(i))
                               .LayoutSize(36.0f, 36.0f)
                               .Color(color)
                               .Raycast(false)
                               .With<engine::CanvasGroup>());
    // Each mark gets 44 of width, its own 36 and a gap of 8. Five marks get 220 and need 212, as
    // there are only four gaps.
    return ui::HorizontalLayout(std::move(name), std::move(children))
        .Size({static_cast<float>(marks) * 44.0f, 40.0f})
        .Spacing(8.0f)
        .ExpandChildren(false, false)
        .ChildAlignment(engine::EChildAlignment::MIDDLE_CENTER)
        .Controller<UiSkillActiveSteps>();
}

// The Localizer starts without a key here; UiDiceSkillInfo::RefreshUi sets it once the skill is
// known.
ui::Node LocalizedText(std::string name, float font) { return ui::Text(std::move(name)).Font(font).With<Localizer>(); }

} // namespace

// Anchors are fractions of the panel and the text widths scale with size.x, while text heights and
// font sizes are fixed, so a very low panel would make the rows overlap.
ui::Node SkillInfoNode(std::string name, engine::Vector2 size)
{
    // The icon takes two fifths of the height, up to 120: a height of 200 gives 80, and from 300
    // upwards it stays at 120.
    const float icon = std::min(120.0f, size.y * 0.4f);
    return ui::Rect(std::move(name),
                    {
                        ui::Image("iconSkill").Anchor({0.1f, 0.6f}).Size({icon, icon}),
                        LocalizedText("txtSkillName", 40.0f).Anchor({0.45f, 0.82f}).Size({size.x * 0.5f, 60.0f}),
                        ui::Text("txtCoolTime").Font(30.0f).Anchor({0.88f, 0.82f}).Size({size.x * 0.18f, 60.0f}),
                        LocalizedText("txtSkillDesc", 28.0f).Anchor({0.58f, 0.48f}).Size({size.x * 0.78f, 100.0f}),
                        ui::HorizontalLayout("groupTag")
                            .Anchor({0.58f, 0.14f})
                            .Size({size.x * 0.78f, 50.0f})
                            .Spacing(8.0f)
                            .ExpandChildren(false, false)
                            .ChildAlignment(engine::EChildAlignment::MIDDLE_LEFT)
                            .Controller<UiSkillTagGroup>(),
                    })
        .Size(size)
        .Controller<UiDiceSkillInfo>({{"iconSkill", &UiDiceSkillInfo::iconSkill},
                                      {"txtSkillName", &UiDiceSkillInfo::localName},
                                      {"txtSkillDesc", &UiDiceSkillInfo::localDesc},
                                      {"txtCoolTime", &UiDiceSkillInfo::txtCoolTime},
                                      {"groupTag", &UiDiceSkillInfo::groupTag}});
}

// UiSkillTagGroup asks the pool for tags by the kSkillTag address, so this has to run before the
// first skill with tags is shown.
void RegisterSkillWidgetTemplates(engine::AssetStore& store)
{
    ui::RegisterTemplate(store, std::string(widget_address::kSkillTag), SkillTagTemplate);
    ui::RegisterTemplate(store, std::string(widget_address::kSkillStepsRoyal), [] {
        return StepsTemplate("uiskill_minidice_royal", 5, {0.95f, 0.75f, 0.2f, 1.0f});
    });
    // Same layout and number of marks as the royal template; only the name and the colour differ.
    ui::RegisterTemplate(store, std::string(widget_address::kSkillSteps), [] {
        return StepsTemplate("uiskill_minidice", 5, {0.55f, 0.75f, 0.95f, 1.0f});
    });
}

} // namespace korvane
