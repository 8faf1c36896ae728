/*
 * Builds the tree from the SpecialAbility table, restores it from a save and answers queries on
 * it. The abilities are owned in table order by _abilities, while _nodes groups plain pointers to
 * the same objects by the row's Locate. Load copies the saved mastered flags and then runs
 * Initialize, which sorts and links the nodes. ApplyAbilityEffects relies on those flags, so it
 * has to come after Load.
 */
#include "game/player/special_ability/special_ability_system.h"

#include <algorithm>
#include <charconv>

#include "game/online/network_controller.h"
#include "game/player/records/json_record_io.h"
#include "game/tables/tables.h"

namespace korvane {

SpecialAbilitySystem::SpecialAbilitySystem(const Level& level, std::function<SpecialAbilityTargets()> targets) :
      IJsonSerializable(JsonRecordIoOf<SpecialAbilitySystemData>()),
      _level(level),
      _targets(std::move(targets))
{
    for (const Vessa::RowSpecialAbility& row : Vessa::Tables::SpecialAbility()) {
        _abilities.push_back(std::make_unique<SpecialAbility>(*this, row));
        // Steps appear in the order in which the table first names them: rows with Locate 2, 1, 2
        // make step 2 with two abilities, then step 1. The iterator is taken again from insert,
        // because growing _nodes can invalidate the old one.
        auto node = std::find_if(_nodes.begin(), _nodes.end(),
                                 [&](const SpecialAbilityStepNode& step) { return step.Step == row.Locate; });
        if (node == _nodes.end())
            node = _nodes.insert(_nodes.end(), SpecialAbilityStepNode{row.Locate, {}});
        node->Abilities.push_back(_abilities.back().get());
    }
}

void SpecialAbilitySystem::Initialize()
{
    // A later Load still updates the mastered flags, but sorting and linking happen on the first
    // run alone.
    if (_initialized)
        return;
    _initialized = true;
    // Equal tiers keep their table order, so the indices that Item takes stay the same from run to
    // run.
    for (SpecialAbilityStepNode& node : _nodes)
        std::stable_sort(node.Abilities.begin(), node.Abilities.end(),
                         [](const SpecialAbility* a, const SpecialAbility* b) { return a->Row.Tier < b->Row.Tier; });
    // Every ability exists by now, so a row may link to one further down the table. An unknown key
    // gives a null link, just as an empty one does.
    for (const auto& ability : _abilities)
        ability->Initialize(ability->Row.Linked.empty() ? nullptr : Find(ability->Row.Linked));
}

void SpecialAbilitySystem::ApplyAbilityEffects()
{
    for (const auto& ability : _abilities)
        if (ability->IsMastered)
            ability->ApplySpecialAbilityEffect(false);
}

SpecialAbility* SpecialAbilitySystem::Item(int step, int index) const
{
    // The index is tested for being negative before the cast, which would turn -1 into a huge
    // position. In a step of three abilities, 0 to 2 are valid.
    for (const SpecialAbilityStepNode& node : _nodes)
        if (node.Step == step)
            return index >= 0 && index < static_cast<int>(node.Abilities.size())
                ? node.Abilities[static_cast<std::size_t>(index)]
                : nullptr;
    return nullptr;
}

SpecialAbility* SpecialAbilitySystem::Find(const std::string& key) const
{
    for (const auto& ability : _abilities)
        if (ability->Row.Key == key)
            return ability.get();
    return nullptr;
}

std::int64_t SpecialAbilitySystem::MasteredGoldBonus() const
{
    std::int64_t total = 0;
    for (const auto& ability : _abilities) {
        if (!ability->IsMastered || ability->Row.EffectType != EAbilityTable::INCREASE_MAX_GOLD_BONUS)
            continue;
        std::int64_t value = 0;
        // from_chars does not skip blanks, so leading spaces are passed over first. Text after the
        // number is ignored: " 500 x" adds 500. A value that does not parse or does not fit adds
        // nothing.
        const std::string& text = ability->Row.EffectValue;
        const auto first = text.find_first_not_of(' ');
        if (first != std::string::npos &&
            std::from_chars(text.data() + first, text.data() + text.size(), value).ec == std::errc())
            total += value;
    }
    return total;
}

SpecialAbilitySystemData SpecialAbilitySystem::Save() const
{
    SpecialAbilitySystemData record;
    for (const SpecialAbilityStepNode& node : _nodes) {
        SpecialAbilityStepNodeData data;
        data.Step = node.Step;
        // Unmastered abilities are written too, with false. Activation is not stored, since
        // Initialize works it out again.
        for (const SpecialAbility* ability : node.Abilities)
            data.AbilityData.push_back(SpecialAbilityData{ability->Row.Key, ability->IsMastered});
        record.NodeData.push_back(std::move(data));
    }
    return record;
}

void SpecialAbilitySystem::Load(const SpecialAbilitySystemData* record)
{
    if (record) {
        for (const SpecialAbilityStepNodeData& saved : record->NodeData) {
            const auto node = std::find_if(_nodes.begin(), _nodes.end(),
                                           [&](const SpecialAbilityStepNode& step) { return step.Step == saved.Step; });
            if (node == _nodes.end())
                continue;
            for (const SpecialAbilityData& data : saved.AbilityData) {
                // The key is looked up within its saved step only. Abilities the record does not
                // name keep their current flag.
                const auto found =
                    std::find_if(node->Abilities.begin(), node->Abilities.end(),
                                 [&](const SpecialAbility* ability) { return ability->Row.Key == data.Key; });
                if (found != node->Abilities.end())
                    (*found)->IsMastered = data.IsMastered;
            }
        }
    }
    // Runs without a record too, so that a new player's tree is linked. It follows the flags
    // because the activation test depends on whether the linked ability is mastered.
    Initialize();
}

void SpecialAbilitySystem::QueueSave() const
{
    if (NetworkController* network = NetworkController::instance())
        network->Save(*this);
}

} // namespace korvane
