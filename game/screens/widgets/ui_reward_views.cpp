/*
 * Draws rewards as cells. UiRewardSimpleGroup takes one pooled cell per reward and gives them back
 * on the next refresh; each cell writes the amount and the bonus mark, then passes the reward to
 * the panel whose type matches. The panel casts the reward to the class it needs and fills its own
 * icon and texts. Panels keep their old content while hidden, so a cell must be refreshed each
 * time it is reused.
 */
#include "game/screens/widgets/ui_reward_views.h"

#include <string>

#include "engine/codec/enum_names.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/log/log.h"
#include "engine/tween/tween_runtime.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/player/dice/dice_class.h"
#include "game/player/dice/dice_info.h"
#include "game/player/dice/dice_info_system.h"
#include "game/player/korvane_player.h"
#include "game/screens/widgets/ui_icon_dice.h"
#include "game/services/assets/resource_controller.h"
#include "game/tables/rows/row_gacha_dice.h"
#include "game/tables/rows/row_item.h"

namespace korvane::reward_views {

namespace {

void TypeMismatch(const RewardContainer& reward, std::string_view panel)
{
    engine::Log::Warning("Reward Type Miss match " + std::string(engine::EnumName(reward.Type())) + "  " +
                         std::string(panel));
}

} // namespace

// ---- panels ----

void UiRewardPanelCurrency::RefreshUi(const RewardContainer& reward)
{
    // The cell picks a panel by the reward's type value only, so the class still has to be checked
    // here. On a mismatch the icon keeps its earlier sprite.
    const auto* item = dynamic_cast<const RewardItem*>(&reward);
    if (!item) {
        TypeMismatch(reward, "UiRewardPanelCurrency");
        return;
    }
    if (engine::Image* icon = IconCurrency.Get(); icon && item->Row)
        icon->SetSprite(item->Row->IconAddr);
}

// Defined here because the header only forward-declares DiceClass, and the unique_ptr needs the
// complete type to delete it.
UiRewardPanelDice::UiRewardPanelDice() = default;
UiRewardPanelDice::~UiRewardPanelDice() = default;

// Builds a temporary DiceClass from the drawn values, since the icon takes a dice and the reward
// holds only generated data. A RewardDice without its Dice counts as a mismatch too.
void UiRewardPanelDice::RefreshUi(const RewardContainer& reward)
{
    const auto* dice = dynamic_cast<const RewardDice*>(&reward);
    if (!dice || !dice->Dice) {
        TypeMismatch(reward, "UiRewardPanelDice");
        return;
    }
    const Vessa::GeneratedDice& drawn = *dice->Dice;
    _shown = std::make_unique<DiceClass>(drawn.DiceKey, drawn.Level, drawn.InitRankExp, drawn.UId);
    _shown->Initialize();
    if (UiIconDice* icon = iconDice.Get())
        icon->RefreshUi(_shown.get());
    // The simple cell's template has no goRankExp, so its panel ends here with the icon alone.
    if (!goRankExp.Get())
        return;
    if (UiText* exp = txtRankExp.Get())
        exp->Set("Exp +" + std::to_string(drawn.InitRankExp));
    const KorvanePlayer* player = KorvanePlayer::Player();
    // The rank is the one the player's own record holds for this dice key, not a value of the
    // reward. Without a player, a dice info system or a record for the key it reads 1.
    const DiceInfo* info = player && player->DiceInfoSys() ? player->DiceInfoSys()->Item(drawn.DiceKey) : nullptr;
    if (UiText* rank = txtRank.Get())
        rank->Set(std::to_string(info ? info->Rank() : 1));
}

void UiRewardPanelDice::OnDestroy() { _shown.reset(); }

// ---- UiRewardCell ----

void UiRewardCell::Awake() { RefreshPanel(nullptr); }

void UiRewardCell::RefreshUi(const RewardContainer& reward)
{
    if (UiText* value = TxtValue.Get())
        value->Set("x" + std::to_string(reward.Value));
    if (engine::GameObject* bonus = goBonus.Get())
        bonus->SetActive(reward.IsBonus);
    RefreshPanel(&reward);
}

// Every panel is switched on or off, so nothing of the pooled cell's last reward stays visible.
// For a CURRENCY reward panelCurrency goes on and panelDice off; only the panel shown is
// refreshed.
void UiRewardCell::RefreshPanel(const RewardContainer* reward)
{
    for (const engine::Ref<UiRewardPanel>& ref : RewardPanels) {
        UiRewardPanel* panel = ref.Get();
        if (!panel)
            continue;
        const bool shown = reward && panel->GetRewardType() == reward->Type();
        panel->GetGameObject()->SetActive(shown);
        if (shown)
            panel->RefreshUi(*reward);
    }
}

float UiRewardCell::GetSize(int axis) const
{
    const engine::RectTransform* rect = engine::RectTransform::Of(GetGameObject());
    if (!rect)
        return 0.0f;
    return axis != 0 ? rect->SizeDelta().x : rect->SizeDelta().y;
}

void UiRewardCell::OnGetFromPool() { GetGameObject()->SetActive(true); }

void UiRewardCell::OnReleaseFromPool() { GetGameObject()->SetActive(false); }

void UiRewardCell::OnEnable()
{
    engine::GameObject* body = PanelBody.Get();
    if (!ActiveTween || !body)
        return;
    // The start scale is set on each enable because OnDisable can kill the tween halfway, leaving
    // the body at some size in between.
    body->GetTransform()->SetLocalScale({kTweenStartScale, kTweenStartScale, kTweenStartScale});
    _tween = engine::TweenScale(body->GetTransform(), 1.0f, TweenTime).SetEase(engine::EEase::OUT_ELASTIC);
}

void UiRewardCell::OnDisable()
{
    if (ActiveTween)
        _tween.Kill();
}

void UiRewardCell::CollectReferences(References& out) const
{
    out.emplace_back("TxtValue", TxtValue.Get());
    out.emplace_back("PanelBody", PanelBody.Get());
}

// ---- UiRewardSimpleGroup ----

void UiRewardSimpleGroup::RefreshUi(const RewardList& rewards)
{
    // The old cells go back first, so the pool can hand them out again for the new rewards.
    Clear();
    ResourceController* pools = ResourceController::instance();
    if (!pools)
        return;
    // Empty rewards and failed pool requests are skipped, so Cells() can be shorter than the list;
    // don't match the two by index.
    for (const auto& reward : rewards) {
        if (!reward)
            continue;
        auto* cell = pools->Get<UiRewardCell>(widget_address::kRewardSimpleCell, GetTransform(), false);
        if (!cell)
            continue;
        cell->GetTransform()->SetParent(GetTransform(), false);
        cell->RefreshUi(*reward);
        _uiRewards.emplace_back(cell);
    }
}

void UiRewardSimpleGroup::Clear()
{
    // The member list is emptied before the first release, so code that runs during a release
    // finds no cells in the group.
    std::vector<engine::Ref<UiRewardCell>> cells;
    cells.swap(_uiRewards);
    ResourceController* pools = ResourceController::HasInstance() ? ResourceController::instance() : nullptr;
    for (const engine::Ref<UiRewardCell>& cell : cells)
        if (UiRewardCell* live = cell.Get()) {
            // Without a ResourceController there is no pool to return to, so the cell is only
            // hidden.
            if (pools)
                pools->Release(live);
            else
                live->GetGameObject()->SetActive(false);
        }
}

// Only the references are dropped here; the cells are not released to the pool.
void UiRewardSimpleGroup::OnDestroy() { _uiRewards.clear(); }

} // namespace korvane::reward_views
