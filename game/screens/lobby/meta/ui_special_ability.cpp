/*
 * Builds and runs the special ability board: a grid of slots with level separators, lines between
 * linked abilities and one shared info panel. The tab view calls Build from ReloadData and then
 * scrolls to the slot that matters next from RefreshUi. A slot click reaches the board through a
 * signal; the board fills and places the panel, then tells the tab view, which scrolls it into
 * sight. Mastering runs from the panel back through the slot, so that the slot's line fills too.
 * The panel is reached through a static instance, and everything is placed from the board's
 * bottom-left corner.
 */
#include "game/screens/lobby/meta/ui_special_ability.h"

#include <algorithm>
#include <string>

#include "engine/assets/asset_store.h"
#include "engine/core/bind_live.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/routine/routine.h"
#include "engine/routine/waits.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "game/progression/inventory/inventory_system.h"
#include "game/services/media/localizer.h"
#include "game/tables/rows/row_special_ability.h"
#include "game/tables/rows/row_stat_ability.h"
#include "game/tables/tables.h"
#include "game/ui/kit/ui_currency.h"
#include "game/ui/kit/ui_marks.h"
#include "game/ui/ui_cell_view.h"

namespace korvane {

namespace {

// Slots, lines and separators stand on their parent's bottom-left corner, so an anchored position
// is a place on the board measured from there.
void PlaceOnBoard(engine::RectTransform* rect, engine::Vector2 position)
{
    if (!rect)
        return;
    // The anchors are set first, because an anchored position is measured from them.
    rect->SetAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
    rect->SetAnchoredPosition(position);
}

template <class T> T* Make(std::string_view address, engine::RectTransform* parent)
{
    // The caller must expect null: either nothing was instantiated or the made object lacks the
    // component T.
    engine::GameObject* made =
        engine::AssetStore::Main().Instantiate(address, parent ? parent->GetTransform() : nullptr);
    return made ? made->GetComponent<T>() : nullptr;
}

} // namespace

// ---- UiSpecialAbilitySlot ----

engine::Transform* UiSpecialAbilitySlot::LineRoot() const
{
    engine::RectTransform* root = lineRoot.Get();
    return root ? root->GetTransform() : GetTransform();
}

engine::Vector2 UiSpecialAbilitySlot::GetLinePosAnchored() const
{
    // The line root's offset inside the slot is added to the slot's place on the board. A slot at
    // (100, 200) with a root at (50, 80) gives (150, 280).
    engine::Vector2 position = GetRectTransform()->AnchoredPosition();
    if (engine::RectTransform* root = lineRoot.Get())
        position = position + root->AnchoredPosition();
    return position;
}

void UiSpecialAbilitySlot::OnPointerDown(engine::PointerEventData&) { onClicked.Emit(this); }

// The look of a slot without an ability: nothing enabled and the dim cover on. RefreshUi uses it
// for null, and a step node uses it for tiers that stay empty.
void UiSpecialAbilitySlot::Initialize()
{
    if (engine::GameObject* enable = goEnable.Get())
        enable->SetActive(false);
    if (engine::Image* dim = imgDim.Get())
        dim->GetGameObject()->SetActive(true);
}

void UiSpecialAbilitySlot::Clear()
{
    // Cut before the ability is forgotten, so no update of the old ability can redraw a slot that
    // now holds another or none.
    _updated.Disconnect();
    if (engine::GameObject* icon = _rtAbilityIcon.Get())
        engine::Object::Destroy(icon);
    _rtAbilityIcon = nullptr;
    _ability = nullptr;
}

void UiSpecialAbilitySlot::RefreshUi(SpecialAbility* ability)
{
    // Makes rebinding possible at any time: the old subscription and icon are gone before the new
    // ability is taken.
    Clear();
    _ability = ability;
    if (!ability) {
        Initialize();
        return;
    }
    GetGameObject()->SetName("slot_" + ability->Row.Key);
    _updated = ability->onUpdated.Connect(
        engine::BindLive(this, [](UiSpecialAbilitySlot& slot, SpecialAbility&) { slot.OnSpecialAbilityUpdated(); }));
    InternalRefresh();
}

// Runs at binding and again on every update of the ability, so each step must give the same result
// when repeated.
void UiSpecialAbilitySlot::InternalRefresh()
{
    SpecialAbility* ability = _ability;
    if (!ability)
        return;
    if (RedDotBehaviour* dot = redDot.Get())
        dot->Initialize(ability);
    if (engine::GameObject* enable = goEnable.Get())
        enable->SetActive(true);
    if (engine::Image* dim = imgDim.Get())
        dim->GetGameObject()->SetActive(!ability->IsMastered);
    // Tiers count from 0. With three images and Tier 1, only the second one is shown; a tier
    // beyond the images shows none.
    for (std::size_t i = 0; i < imgTier.size(); ++i)
        if (engine::Image* tier = imgTier[i].Get())
            tier->GetGameObject()->SetActive(static_cast<int>(i) == ability->Row.Tier);
    // One icon per slot: the previous one goes before the new one is made.
    if (engine::GameObject* icon = _rtAbilityIcon.Get())
        engine::Object::Destroy(icon);
    _rtAbilityIcon = nullptr;
    engine::AssetStore& store = engine::AssetStore::Main();
    // An empty or unregistered icon address leaves the slot without an icon instead of asking the
    // store for it.
    if (engine::RectTransform* root = rtIconRoot.Get();
        root && !ability->Row.IconPrefabAddr.empty() && store.IsTemplateRegistered(ability->Row.IconPrefabAddr))
        _rtAbilityIcon = store.Instantiate(ability->Row.IconPrefabAddr, root->GetTransform());
}

void UiSpecialAbilitySlot::SetLineLinked(UiLineLinked* line)
{
    _lineLinked = line;
    // Fills the line of an ability that was already mastered when the board was built; TryMaster
    // passes true for one mastered just now.
    if (line && _ability && _ability->IsMastered)
        line->AnimFill(false);
}

bool UiSpecialAbilitySlot::TryMaster()
{
    // Nothing changes on the slot or its line unless the ability itself accepts. A slot whose
    // ability requires no other has no line, which still counts as success.
    if (!_ability || !_ability->TryMaster())
        return false;
    if (UiLineLinked* line = _lineLinked.Get())
        line->AnimFill(true);
    return true;
}

// ---- UiSpecialAbilityInfoPopup ----

engine::Ref<UiSpecialAbilityInfoPopup> UiSpecialAbilityInfoPopup::s_instance;

void UiSpecialAbilityInfoPopup::Awake()
{
    // There is one panel at a time. A second one destroys itself before it registers or hides
    // anything, so the first keeps working.
    if (UiSpecialAbilityInfoPopup* other = s_instance.Get(); other && other != this) {
        engine::Object::Destroy(GetGameObject());
        return;
    }
    s_instance = this;
    _tweenAnim = GetGameObject()->GetComponent<UiScaleTweenAnim>();
    ActiveShow(false);
}

void UiSpecialAbilityInfoPopup::OnDestroy()
{
    // A duplicate destroyed in Awake also comes through here and must not clear the reference to
    // the panel in use.
    if (s_instance.Get() == this)
        s_instance = nullptr;
}

void UiSpecialAbilityInfoPopup::ActiveShow(bool show) { GetGameObject()->SetActive(show); }

void UiSpecialAbilityInfoPopup::ShowAbility(UiSpecialAbilitySlot* slot)
{
    // Shown before RefreshUi, which measures the panel's layout and starts its scale animation.
    ActiveShow(true);
    _uiSlot = slot;
    _ability = slot ? slot->Ability() : nullptr;
    RefreshUi();
}

void UiSpecialAbilityInfoPopup::RefreshUi()
{
    SpecialAbility* ability = _ability;
    // Both parts are switched on before measuring, so FullSizeRect has the full height even for a
    // mastered ability, whose button panel is hidden again further down.
    if (engine::GameObject* desc = panelDesc.Get())
        desc->SetActive(true);
    if (engine::GameObject* button = panelBtn.Get())
        button->SetActive(true);
    // Forced now because the rect is read on the next line and would otherwise still have the size
    // from before the parts were switched on.
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(GetRectTransform());
    FullSizeRect = GetRectTransform()->Rect();
    if (!ability)
        return;
    if (Localizer* name = localName.Get())
        name->SetKey(ability->Row.NameKey);
    // A mastered ability has nothing left to require.
    if (UiText* require = txtRequire.Get())
        require->Set(ability->IsMastered ? std::string() : ability->StrRequireForMaster());
    if (UiButton* master = btnMaster.Get())
        master->SetActivate(ability->CanMaster());
    if (engine::GameObject* button = panelBtn.Get())
        button->SetActive(!ability->IsMastered);
    if (UiCurrencyCost* cost = currencyCost.Get())
        cost->RefreshUi(ability->Row.CostType, ability->Row.CostValue);
    RefreshDesc();
    if (UiScaleTweenAnim* anim = _tweenAnim.Get())
        anim->PlayAnim();
}

void UiSpecialAbilityInfoPopup::RefreshDesc()
{
    SpecialAbility* ability = _ability;
    Localizer* desc = localDesc.Get();
    if (!ability || !desc)
        return;
    const Vessa::RowSpecialAbility& row = ability->Row;
    // For a stat effect EffectValue is a key into the stat table, and that row supplies both the
    // text and the formatted value. Without such a row the ability's own text is used with the raw
    // value, as for other effects.
    if (row.EffectType == EAbilityTable::STAT) {
        if (const Vessa::RowStatAbility* stat = Vessa::Tables::StatAbility().Get(row.EffectValue))
            desc->SetKeyWithArgs(stat->DescKey, {engine::FormatArg(stat->ValueStr())});
        else
            desc->SetKeyWithArgs(row.DescKey, {engine::FormatArg(row.EffectValue)});
        return;
    }
    desc->SetKeyWithArgs(row.DescKey, {engine::FormatArg(row.EffectValue)});
}

void UiSpecialAbilityInfoPopup::OnClickActivation()
{
    UiSpecialAbilitySlot* slot = _uiSlot.Get();
    // The claim goes through the slot rather than the ability, so the line is filled as well. A
    // refusal leaves the panel open and unchanged.
    if (!slot || !slot->TryMaster())
        return;
    RefreshUi();
    ActiveShow(false);
}

// ---- UiSpecialAbilityBoard ----

void UiSpecialAbilityBoard::Build(SpecialAbilitySystem* sys)
{
    _slots.clear();
    _seperators.clear();
    _subscriber = std::make_unique<Subscriber>();
    _system = sys;
    if (!sys)
        return;
    engine::RectTransform* rect = GetRectTransform();
    // The board holds every step; a table whose steps are numbered from 1 needs one step more.
    int rows = static_cast<int>(sys->Nodes().size());
    // Ten steps located 0 to 9 need ten rows; located 1 to 10 they need eleven, with row 0 left
    // empty.
    for (const SpecialAbilityStepNode& node : sys->Nodes())
        for (const SpecialAbility* ability : node.Abilities)
            rows = std::max(rows, ability->Row.Locate + 1);
    // Gaps lie only between columns. Three tiers of width 100, spacing 20 and paddings of 10 give
    // 20 + 300 + 40 = 360.
    const float width = paddingLeft + paddingRight + slotWidth * static_cast<float>(tierMax) +
        spacingHorz * static_cast<float>(tierMax - 1);
    // The gap count is held at 0 or more, so a system without steps does not get a negative gap.
    const float height = paddingBottom + paddingTop + slotHeight * static_cast<float>(rows) +
        spacingVert * static_cast<float>(std::max(0, rows - 1));
    engine::Vector2 size = rect->SizeDelta();
    // The current size is a minimum: the board grows to fit its steps and is never made smaller
    // here.
    size.x = std::max(size.x, width);
    size.y = std::max(size.y, height);
    rect->SetSizeDelta(size);
    // The layers cover the board exactly, so a place on a layer is the same place on the board.
    for (engine::RectTransform* layer : {lineRoot.Get(), slotRoot.Get()})
        if (layer) {
            // Anchors at opposite corners with a zero size delta stretch the layer over the board,
            // and the bottom-left pivot makes both share one origin.
            layer->SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
            layer->SetPivot({0.0f, 0.0f});
            layer->SetAnchoredPosition({0.0f, 0.0f});
            layer->SetSizeDelta({0.0f, 0.0f});
        }

    engine::RectTransform* slots = slotRoot.Get() ? slotRoot.Get() : rect;
    // Starts at 1, so abilities for level 1 get no separator. Levels 1, 1, 5, 5, 10 in node order
    // make two, for 5 and 10; a level that does not exceed the mark makes none.
    int levelMark = 1;
    float lastY = 0.0f;
    for (const SpecialAbilityStepNode& node : sys->Nodes())
        for (SpecialAbility* ability : node.Abilities) {
            const Vessa::RowSpecialAbility& row = ability->Row;
            if (row.ConditionLevel > levelMark) {
                levelMark = row.ConditionLevel;
                if (auto* separator = Make<UiSeperator>(special_ability_address::kSeparator, slots)) {
                    separator->GetGameObject()->SetName("seperator_" + std::to_string(levelMark));
                    // Stands on the top edge of the last slot placed, which is why lastY is
                    // updated only after a slot is made.
                    PlaceOnBoard(separator->GetRectTransform(), {0.0f, lastY + slotHeight});
                    separator->RefreshUi(std::to_string(levelMark));
                    _seperators[levelMark] = separator;
                }
            }
            auto* slot = Make<UiSpecialAbilitySlot>(special_ability_address::kSlot, slots);
            if (!slot)
                continue;
            // Tier chooses the column and Locate the row, both from 0, with rows going upwards.
            // With padding 10, width 100 and spacing 20, Tier 2 stands at 10 + 2 * 120 = 250.
            const float x = paddingLeft + static_cast<float>(row.Tier) * (slotWidth + spacingHorz);
            const float y = paddingBottom + static_cast<float>(row.Locate) * (slotHeight + spacingVert);
            PlaceOnBoard(slot->GetRectTransform(), {x, y});
            lastY = y;
            slot->onClicked.Connect(
                engine::BindLive(this, [](UiSpecialAbilityBoard& board, UiSpecialAbilitySlot* clicked) {
                    board.OnSlotClicked(clicked);
                }));
            slot->RefreshUi(ability);
            // Slots are kept in node order; GetShouldMasterSlotPos relies on this when it searches
            // from the end.
            _slots.emplace_back(slot);
        }

    engine::RectTransform* lines = lineRoot.Get() ? lineRoot.Get() : rect;
    // A second pass, because a line needs the slot of the required ability, which must already
    // exist whatever the order of the nodes.
    for (const auto& each : _slots) {
        UiSpecialAbilitySlot* slot = each.Get();
        SpecialAbility* required = slot && slot->Ability() ? slot->Ability()->AbilityLinked : nullptr;
        // Null for an ability that requires no other, or whose required ability has no slot; no
        // line is drawn then.
        UiSpecialAbilitySlot* origin = SlotOf(required);
        if (!origin)
            continue;
        auto* line = Make<UiLineLinked>(special_ability_address::kLine, lines);
        if (!line)
            continue;
        line->GetGameObject()->SetName("line_" + slot->Ability()->Row.Key);
        PlaceOnBoard(line->GetRectTransform(), origin->GetLinePosAnchored());
        // Linked to its target before the slot receives it, since SetLineLinked may fill the line
        // at once.
        line->Link(*slot);
        slot->SetLineLinked(line);
    }
    UpdateSeperatorActivation(sys->PlayerLevel().Value());
    // An enable that came before the first Build returned early without a system, so an active
    // board subscribes here. An inactive one does so when it is enabled.
    if (IsActiveAndEnabled())
        OnEnable();
}

UiSpecialAbilitySlot* UiSpecialAbilityBoard::SlotOf(const SpecialAbility* ability) const
{
    // Needed because a slot without an ability holds null too and would match a null search.
    if (!ability)
        return nullptr;
    for (const auto& each : _slots)
        if (UiSpecialAbilitySlot* slot = each.Get(); slot && slot->Ability() == ability)
            return slot;
    return nullptr;
}

void UiSpecialAbilityBoard::UpdateSeperatorActivation(int level)
{
    for (const auto& [value, separator] : _seperators)
        if (UiSeperator* live = separator.Get())
            live->GetGameObject()->SetActive(level < value);
}

void UiSpecialAbilityBoard::OnEnable()
{
    if (!_system || !_subscriber)
        return;
    // Build can call this on a board that is already enabled, so earlier subscriptions are cleared
    // to keep just one.
    _subscriber->Clear();
    _subscriber->Add(_system->PlayerLevel().Subscribe(
        engine::BindLive(this, [](UiSpecialAbilityBoard& board, int level) { board.OnPlayerLevelUpdated(level); })));
}

void UiSpecialAbilityBoard::OnDisable()
{
    if (_subscriber)
        _subscriber->Clear();
    // The panel is shared and not tied to the board's own state, so it is hidden here along with
    // the board.
    if (UiSpecialAbilityInfoPopup* panel = UiSpecialAbilityInfoPopup::instance())
        panel->ActiveShow(false);
}

void UiSpecialAbilityBoard::OnSlotClicked(UiSpecialAbilitySlot* slot)
{
    UiSpecialAbilityInfoPopup* panel = UiSpecialAbilityInfoPopup::instance();
    if (!panel || !slot)
        return;
    // Filled before it is placed, because the clamp below needs the panel's size for this ability.
    panel->ShowAbility(slot);
    // Over the slot's top edge, centred on it, then kept there on the board.
    engine::Transform* transform = panel->GetTransform();
    // Under the slot, the local position is read in the slot's space: a slot of 100 by 120 puts
    // the panel at (50, 126). The second SetParent keeps that world position while moving the
    // panel to the board.
    transform->SetParent(slot->GetTransform(), false);
    const engine::Vector2 size = slot->GetRectTransform()->Size();
    transform->SetLocalPosition({size.x * 0.5f, size.y * 1.05f, 0.0f});
    transform->SetParent(GetTransform(), true);
    // Near a side of the board the panel slides in so that all of it stays on the board.
    engine::RectTransform* rect = panel->GetRectTransform();
    const float half = rect->Size().x * 0.5f;
    const float width = GetRectTransform()->Size().x;
    engine::Vector2 at = rect->AnchoredPosition();
    // Clamping needs a lower bound no greater than the upper one, so a panel wider than the board
    // is left where it is. On a board 600 wide, a panel of 200 keeps its x between 100 and 500.
    if (width >= 2.0f * half)
        at.x = std::clamp(at.x, half, width - half);
    rect->SetAnchoredPosition(at);
    // Sent last, since the listener reads the panel's final position and its FullSizeRect.
    onPopupActive.Emit(panel);
}

void UiSpecialAbilityBoard::OnPointerDown(engine::PointerEventData&)
{
    // A press on the board itself closes an open panel.
    if (UiSpecialAbilityInfoPopup* panel = UiSpecialAbilityInfoPopup::instance();
        panel && panel->GetGameObject()->ActiveSelf())
        panel->ActiveShow(false);
}

engine::Vector2 UiSpecialAbilityBoard::GetShouldMasterSlotPos() const
{
    // Searches from the last slot back in order of preference: an activated ability not yet
    // mastered, then an activated and mastered one, then simply the last slot. An empty board
    // gives the origin.
    const UiSpecialAbilitySlot* found = nullptr;
    for (auto it = _slots.rbegin(); it != _slots.rend() && !found; ++it)
        if (const UiSpecialAbilitySlot* slot = it->Get();
            slot && slot->Ability() && slot->Ability()->IsActivated && !slot->Ability()->IsMastered)
            found = slot;
    for (auto it = _slots.rbegin(); it != _slots.rend() && !found; ++it)
        if (const UiSpecialAbilitySlot* slot = it->Get();
            slot && slot->Ability() && slot->Ability()->IsActivated && slot->Ability()->IsMastered)
            found = slot;
    if (found) {
        engine::Vector2 position = found->GetRectTransform()->AnchoredPosition();
        // Aims five slot heights below the slot, but not under the board's bottom edge. With a
        // height of 100, y 800 becomes 300 and y 300 becomes 0.
        position.y = std::max(0.0f, position.y - 5.0f * slotHeight);
        return position;
    }
    for (auto it = _slots.rbegin(); it != _slots.rend(); ++it)
        if (const UiSpecialAbilitySlot* slot = it->Get())
            return slot->GetRectTransform()->AnchoredPosition();
    return {};
}

// ---- UiTabViewSpecialAbility ----

void UiTabViewSpecialAbility::OnInitialize()
{
    if (UiCurrency* trophy = UiTrophy.Get())
        trophy->Initialize(std::string("special_ability_trophy"));
    // Connected once at initialization; the board keeps the same signal through later calls of
    // Build.
    if (UiSpecialAbilityBoard* live = board.Get())
        _popupActive = live->onPopupActive.Connect(
            engine::BindLive(this, [](UiTabViewSpecialAbility& view, UiSpecialAbilityInfoPopup* panel) {
                view.OnInfoPopupActivate(panel);
            }));
}

void UiTabViewSpecialAbility::ReloadData()
{
    UiSpecialAbilityBoard* live = board.Get();
    if (!live)
        return;
    live->Build(m_data.get());
    // The board is the scroll view's content, or goes under it.
    engine::ScrollRect* view = scroll.Get();
    engine::RectTransform* content = view ? view->Content() : nullptr;
    // Moved only when the board is neither the content itself nor already its child, so repeated
    // reloads leave the hierarchy alone.
    if (content && content != live->GetRectTransform() && live->GetTransform()->Parent() != content->GetTransform())
        live->GetTransform()->SetParent(content->GetTransform(), false);
}

void UiTabViewSpecialAbility::RefreshUi()
{
    // The routine is started only on an active view; otherwise no scroll takes place.
    if (IsActiveAndEnabled())
        StartRoutine(JumpTo());
}

engine::Routine UiTabViewSpecialAbility::JumpTo()
{
    co_await engine::WaitForEndOfFrame();
    // The board is fetched after the wait, because it may have been destroyed in the meantime.
    UiSpecialAbilityBoard* live = board.Get();
    if (UiControlScrollRect* control = controlScrollRect.Get(); control && live)
        control->AutoScrollInViewport(live->GetShouldMasterSlotPos(), false);
}

void UiTabViewSpecialAbility::OnInfoPopupActivate(UiSpecialAbilityInfoPopup* panel)
{
    UiControlScrollRect* control = controlScrollRect.Get();
    if (!control || !panel)
        return;
    const engine::Vector2 position = panel->GetRectTransform()->AnchoredPosition();
    // Scrolls towards the panel's far corner, up and to the right of its position. FullSizeRect is
    // used so the target does not depend on whether the button panel is hidden.
    control->AutoScrollInViewport({position.x + panel->FullSizeRect.width, position.y + panel->FullSizeRect.height},
                                  true);
}

// ---- UiSpecialAbilityStepNode ----

void UiSpecialAbilityStepNode::RefreshUi(const SpecialAbilityStepNode& stepNode)
{
    // The slot objects are destroyed through these references, so this has to happen before the
    // list is cleared.
    for (const auto& slot : _slots)
        if (UiSpecialAbilitySlot* live = slot.Get())
            engine::Object::Destroy(live->GetGameObject());
    _slots.clear();
    engine::LayoutGroup* layout = layoutGroup.Get();
    engine::RectTransform* parent = layout ? engine::RectTransform::Of(layout->GetGameObject()) : GetRectTransform();
    // Every tier gets a slot in its empty look first, so a step with gaps keeps its columns and
    // the index in _slots serves as the tier.
    for (int i = 0; i < tierMax; ++i)
        if (auto* slot = Make<UiSpecialAbilitySlot>(special_ability_address::kSlot, parent)) {
            slot->Initialize();
            _slots.emplace_back(slot);
        }
    for (SpecialAbility* ability : stepNode.Abilities)
        if (ability && ability->Row.Tier >= 0 && ability->Row.Tier < static_cast<int>(_slots.size()))
            if (UiSpecialAbilitySlot* slot = _slots[static_cast<std::size_t>(ability->Row.Tier)].Get())
                slot->RefreshUi(ability);
}

} // namespace korvane
