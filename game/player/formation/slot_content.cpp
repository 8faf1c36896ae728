#include "game/player/formation/slot_content.h"

#include "game/online/error_handler.h"
#include "game/player/dice/dice_class.h"
#include "game/tables/tables.h"

namespace korvane {

void DiceSlotContent::Copy(const SlotContent& target)
{
    if (const auto* dice = dynamic_cast<const DiceSlotContent*>(&target))
        m_dice = dice->m_dice;
}

int DiceSlotContent::GetTypeFlag() const
{
    const Vessa::RowDice* row = m_dice ? m_dice->Row() : nullptr;
    return row && row->DiceType == EDiceType::ROYAL ? kRoyalDiceFlag : kNormalDiceFlag;
}

void DiceSlotContent::Initialize()
{
    if (!m_dice)
        return;
    m_show = true;
    m_lastState = ESlotContentState::NORMAL;
}

std::optional<std::string_view> DiceSlotContent::Draw()
{
    if (!m_show || !m_dice || State == m_lastState)
        return std::nullopt;
    m_lastState = State;
    switch (State) {
    case ESlotContentState::GHOST:
        return "ghost";
    case ESlotContentState::NORMAL:
        return "idle";
    default:
        return std::nullopt;
    }
}

bool DiceSlotContent::CanMerge(const SlotContent& other) const
{
    const auto* dice = dynamic_cast<const DiceSlotContent*>(&other);
    if (!dice || !m_dice || !dice->m_dice || dice->m_dice == m_dice)
        return false;
    const Vessa::RowDice* mine = m_dice->Row();
    const Vessa::RowDice* theirs = dice->m_dice->Row();
    return mine && theirs && mine->DiceType == theirs->DiceType && m_dice->Level() == dice->m_dice->Level() &&
        m_dice->Key() == dice->m_dice->Key();
}

bool DiceSlotContent::TryMerge(const SlotContent& other)
{
    if (!dynamic_cast<const DiceSlotContent*>(&other) || !m_dice)
        return false;
    if (m_dice->IsLevelMax()) {
        ErrorHandler::GameError(EResult::FAIL_MERGE_DICE_LEVEL_MAX);
        return false;
    }
    m_dice->UpdateLevel(m_dice->Level() + 1, true);
    return true;
}

SlotEffectContent::SlotEffectContent(SlotEffectGacha* gacha, EnableCoordsQuery targetGrid) :
      m_targetGrid(std::move(targetGrid))
{
    Bind(gacha);
}

void SlotEffectContent::Bind(SlotEffectGacha* gacha)
{
    m_updates = {};
    m_gacha = gacha;
    if (m_gacha)
        m_updates = m_gacha->onUpdated.Add([this](SlotEffectGacha& rolled, const SlotEffectGachaModifiedInfo& info) {
            onContentModified.Invoke(rolled, info);
        });
}

bool SlotEffectContent::TryRefreshEffect()
{
    if (!m_gacha)
        return false;
    if (!m_targetGrid)
        return m_gacha->TryRefresh();
    const std::vector<GridCoordinate> open = m_targetGrid();
    return m_gacha->TryRefresh(&open);
}

void SlotEffectContent::Copy(const SlotContent& target)
{
    if (const auto* content = dynamic_cast<const SlotEffectContent*>(&target))
        Bind(content->m_gacha);
}

void SlotEffectContent::Clear() { Bind(nullptr); }

} // namespace korvane
