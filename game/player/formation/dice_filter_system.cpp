/*
 * Narrows a list of dice by up to two of three filters, all held in one process-wide state. A
 * value arrives as std::any and goes to the filter of the active category, after which onUpdated
 * is raised if the caller asked for it. Filtering copies the entry list and lets the filters erase
 * from the copy, so a category and its value must be set before the list is asked for.
 */
#include "game/player/formation/dice_filter_system.h"

#include <algorithm>

#include "game/player/dice/dice_class.h"
#include "game/player/dice/dice_info.h"
#include "game/tables/tables.h"

namespace korvane {

namespace Filter {

namespace {

// Null pointers are dropped too, so pass gets a real dice. Survivors keep their order. A filter
// without a target returns before this, so nulls then stay in the list.
template <class Pass> void Keep(std::vector<DiceClass*>& list, Pass pass)
{
    std::erase_if(list, [&](DiceClass* d) { return !d || !pass(*d); });
}

} // namespace

std::vector<DiceClass*> Filter::Filtering(const std::vector<DiceClass*>& targets) const
{
    std::vector<DiceClass*> kept = targets;
    FilterInPlace(kept);
    return kept;
}

void FilterDice::UpdateData(const std::any& data)
{
    // The pointer form of any_cast needs the exact type and yields null otherwise, so const and
    // mutable DiceInfo pointers are tried one after the other.
    const DiceInfo* const* info = std::any_cast<const DiceInfo*>(&data);
    DiceInfo* const* mutableInfo = std::any_cast<DiceInfo*>(&data);
    TargetDice = info ? *info : mutableInfo ? *mutableInfo : nullptr;
}

void FilterDice::FilterInPlace(std::vector<DiceClass*>& list) const
{
    if (!TargetDice)
        return;
    // A target whose leader has no row lets nothing pass, so the list ends up empty.
    const Vessa::RowDice* leader = TargetDice->LeaderDice().Row();
    Keep(list, [&](const DiceClass& d) { return leader && d.Row() && d.Row()->Key == leader->Key; });
}

void FilterDiceType::UpdateData(const std::any& data)
{
    // Data of another type leaves the earlier type in force, whereas FilterDice clears its target.
    if (const EDiceType* type = std::any_cast<EDiceType>(&data))
        TargetType = *type;
}

void FilterDiceType::FilterInPlace(std::vector<DiceClass*>& list) const
{
    if (TargetType == EDiceType::NONE)
        return;
    Keep(list, [&](const DiceClass& d) { return d.Row() && d.Row()->DiceType == TargetType; });
}

void FilterSkillTag::UpdateData(const std::any& data)
{
    if (const ESkillAttributeTag* tag = std::any_cast<ESkillAttributeTag>(&data))
        TargetTag = static_cast<std::int32_t>(*tag);
}

void FilterSkillTag::FilterInPlace(std::vector<DiceClass*>& list) const
{
    if (TargetTag == static_cast<std::int32_t>(ESkillAttributeTag::NONE))
        return;
    // Every bit of the mask is needed: with TargetTag 6 a dice tagged 7 passes (7 & 6 = 6), one
    // tagged 5 does not (5 & 6 = 4).
    Keep(list, [&](const DiceClass& d) { return (d.ActiveSkillTag() & TargetTag) == TargetTag; });
}

} // namespace Filter

namespace {

struct FilterState {
    // The order must follow EFilterCategory, since Get uses the category's value as the index.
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
    // The old filters are destroyed here, so a reference taken earlier from Get or ActiveFilter
    // must not be used again.
    State() = FilterState{};
    onUpdated().Clear();
}

void DiceFilterSystem::SelectFilterCategory(EFilterCategory category, bool bNotify)
{
    // The filters keep their values through a switch, so a dice type chosen earlier still narrows
    // the list under SKILL_TAG.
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
    // Resets the inactive filters as well; the active category stays and no event is raised.
    for (auto& filter : State().filters)
        filter->Reset();
}

std::vector<DiceClass*> DiceFilterSystem::Filtering(const std::vector<DiceClass*>& entry)
{
    std::vector<DiceClass*> kept;
    Filtering(entry, kept);
    return kept;
}

void DiceFilterSystem::Filtering(const std::vector<DiceClass*>& entry, std::vector<DiceClass*>& kept)
{
    // entry and kept must be different vectors, because assign may not read from the vector it
    // fills.
    kept.assign(entry.begin(), entry.end());
    if (ActiveCategory() == EFilterCategory::DICE) {
        Get(EFilterCategory::DICE).FilterInPlace(kept);
        return;
    }
    Get(EFilterCategory::DICE_TYPE).FilterInPlace(kept);
    Get(EFilterCategory::SKILL_TAG).FilterInPlace(kept);
}

EFilterCategory DiceFilterSystem::ActiveCategory() { return State().active; }

Filter::Filter& DiceFilterSystem::ActiveFilter() { return Get(State().active); }

Filter::Filter& DiceFilterSystem::Get(EFilterCategory category)
{
    return *State().filters[static_cast<std::size_t>(category)];
}

} // namespace korvane
