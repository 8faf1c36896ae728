#include "game/player/formation/dice_filter_system.h"

#include <algorithm>

#include "game/player/dice/dice_class.h"
#include "game/player/dice/dice_info.h"
#include "game/tables/tables.h"

namespace korvane {

namespace Filter {

namespace {

template <class Pass> std::vector<DiceClass*> Keep(const std::vector<DiceClass*>& targets, Pass pass)
{
    std::vector<DiceClass*> kept;
    std::copy_if(targets.begin(), targets.end(), std::back_inserter(kept), [&](DiceClass* d) { return d && pass(*d); });
    return kept;
}

} // namespace

void FilterDice::UpdateData(const std::any& data)
{
    const DiceInfo* const* info = std::any_cast<const DiceInfo*>(&data);
    DiceInfo* const* mutableInfo = std::any_cast<DiceInfo*>(&data);
    TargetDice = info ? *info : mutableInfo ? *mutableInfo : nullptr;
}

std::vector<DiceClass*> FilterDice::Filtering(const std::vector<DiceClass*>& targets) const
{
    if (!TargetDice)
        return targets;
    const Vessa::RowDice* leader = TargetDice->LeaderDice().Row();
    return Keep(targets, [&](const DiceClass& d) { return leader && d.Row() && d.Row()->Key == leader->Key; });
}

void FilterDiceType::UpdateData(const std::any& data)
{
    if (const EDiceType* type = std::any_cast<EDiceType>(&data))
        TargetType = *type;
}

std::vector<DiceClass*> FilterDiceType::Filtering(const std::vector<DiceClass*>& targets) const
{
    if (TargetType == EDiceType::NONE)
        return targets;
    return Keep(targets, [&](const DiceClass& d) { return d.Row() && d.Row()->DiceType == TargetType; });
}

void FilterSkillTag::UpdateData(const std::any& data)
{
    if (const ESkillAttributeTag* tag = std::any_cast<ESkillAttributeTag>(&data))
        TargetTag = static_cast<std::int32_t>(*tag);
}

std::vector<DiceClass*> FilterSkillTag::Filtering(const std::vector<DiceClass*>& targets) const
{
    if (TargetTag == static_cast<std::int32_t>(ESkillAttributeTag::NONE))
        return targets;
    return Keep(targets, [&](const DiceClass& d) { return (d.ActiveSkillTag() & TargetTag) == TargetTag; });
}

} // namespace Filter

namespace {

struct FilterState {
    std::array<std::unique_ptr<Filter::Filter>, 3> filters{std::make_unique<Filter::FilterDice>(),
                                                           std::make_unique<Filter::FilterDiceType>(),
                                                           std::make_unique<Filter::FilterSkillTag>()};
    EFilterCategory active = EFilterCategory::DICE;
};

FilterState& State()
{
    static FilterState state;
    return state;
}

} // namespace

engine::Delegate<void()>& DiceFilterSystem::onUpdated()
{
    static engine::Delegate<void()> event;
    return event;
}

void DiceFilterSystem::Initialize()
{
    State() = FilterState{};
    onUpdated().Clear();
}

void DiceFilterSystem::SelectFilterCategory(EFilterCategory category, bool bNotify)
{
    State().active = category;
    if (bNotify)
        onUpdated().Invoke();
}

void DiceFilterSystem::UpdateFilterData(const std::any& data, bool bNotify)
{
    ActiveFilter().UpdateData(data);
    if (bNotify)
        onUpdated().Invoke();
}

void DiceFilterSystem::ResetFilter()
{
    for (auto& filter : State().filters)
        filter->Reset();
}

std::vector<DiceClass*> DiceFilterSystem::Filtering(const std::vector<DiceClass*>& entry)
{
    if (ActiveCategory() == EFilterCategory::DICE)
        return Get(EFilterCategory::DICE).Filtering(entry);
    return Get(EFilterCategory::SKILL_TAG).Filtering(Get(EFilterCategory::DICE_TYPE).Filtering(entry));
}

EFilterCategory DiceFilterSystem::ActiveCategory() { return State().active; }

Filter::Filter& DiceFilterSystem::ActiveFilter() { return Get(State().active); }

Filter::Filter& DiceFilterSystem::Get(EFilterCategory category)
{
    return *State().filters[static_cast<std::size_t>(category)];
}

} // namespace korvane
