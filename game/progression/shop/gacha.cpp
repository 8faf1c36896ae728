/*
 * Draws weighted dice from the table rows of a tag and counts draws toward guaranteed ones. The
 * weighted draw, the odds list and CanDraw each rebuild the entries and their weights first, so
 * index i means the same entry in both lists and both follow the current lock query. A pity
 * counter is fed the reward of a normal draw; when its count completes, it builds a fresh content
 * on its own pool tag and draws from that.
 */
#include "game/progression/shop/gacha.h"

#include <algorithm>
#include <cmath>

#include "engine/log/log.h"
#include "game/core/collections/collection_extensions.h"
#include "game/tables/tables.h"

namespace korvane {

namespace {

const Vessa::RowGachaDice* ResultRow(const Vessa::RowGacha& entry)
{
    return Vessa::Tables::GachaDice().Get(entry.GachaResultKey);
}

// Halves go to the even neighbour (the current rounding mode is round-to-nearest-even).
float RoundHalfEven(double value, int decimals)
{
    // The value 0.125 at two decimals scales to 12.5, goes to the even 12 and comes back as 0.12,
    // where rounding halves up would give 0.13.
    const double scale = std::pow(10.0, decimals);
    return static_cast<float>(std::nearbyint(value * scale) / scale);
}

} // namespace

ProductContentGachaDice::ProductContentGachaDice(std::string tag, bool isBonus) :
      KorvaneProductContent(std::move(tag), 1, isBonus)
{}

void ProductContentGachaDice::BuildEntries()
{
    _entries.clear();
    for (const Vessa::RowGacha& row : Vessa::Tables::Gacha())
        if (row.GachaTag == Key)
            _entries.push_back(&row);
    // One entry leaves per locked kind: the first whose result is that kind.
    if (s_kindLocked) {
        std::vector<std::string> seen;
        for (auto it = _entries.begin(); it != _entries.end();) {
            const Vessa::RowGachaDice* result = ResultRow(**it);
            const std::string kind = result ? result->DiceKey : std::string();
            const bool first = std::find(seen.begin(), seen.end(), kind) == seen.end();
            if (first)
                seen.push_back(kind);
            // erase returns the following entry, so only the keeping branch advances. An entry
            // whose result row is missing is never removed and still carries its weight.
            if (first && result && s_kindLocked(kind))
                it = _entries.erase(it);
            else
                ++it;
        }
    }
    // Summed after the locked entries have left, so their share falls to the remaining ones. Fixed
    // entries count with their raw Rate here.
    double total = 0;
    for (const Vessa::RowGacha* entry : _entries)
        total += entry->Rate;
    BasisTotal = static_cast<float>(total);
    _weights.clear();
    for (const Vessa::RowGacha* entry : _entries) {
        // With a total of 20000, a plain Rate of 500 weighs 500, while a fixed one weighs 20000 /
        // 10000 * 500 = 1000.
        if (!entry->FixedRate) {
            _weights.push_back(entry->Rate);
            continue;
        }
        // A fixed entry's Rate is basis points of the plain total.
        const float weight = BasisTotal / 10000.0f * static_cast<float>(entry->Rate);
        _weights.push_back(static_cast<int>(std::nearbyint(weight)));
    }
}

bool ProductContentGachaDice::CanDraw()
{
    BuildEntries();
    // An empty pool answers false as well, since any_of finds nothing in an empty list.
    return std::any_of(_weights.begin(), _weights.end(), [](int weight) { return weight > 0; });
}

std::vector<DiceGachaProbabilityInfo> ProductContentGachaDice::ProbabilityInfos()
{
    BuildEntries();
    std::vector<DiceGachaProbabilityInfo> infos;
    for (std::size_t i = 0; i < _entries.size(); ++i) {
        const Vessa::RowGachaDice* result = ResultRow(*_entries[i]);
        DiceGachaProbabilityInfo info;
        info.Dice = Vessa::GeneratedDice::Make(result ? result->DiceKey : std::string(), 1, 0, 0);
        // A fixed entry comes out as its basis points in percent: weight 1000 of 20000 gives 5. A
        // total of 0 answers 0 instead of dividing by it.
        info.Probability = BasisTotal > 0 ? RoundHalfEven(_weights[i] / static_cast<double>(BasisTotal) * 100.0, 2) : 0;
        infos.push_back(std::move(info));
    }
    return infos;
}

void ProductContentGachaDice::AppendRewards(RewardList& list)
{
    BuildEntries();
    if (_entries.empty()) {
        engine::Log::Error("the gacha \"" + Key + "\" has no entry to draw; the draw gives nothing");
        return;
    }
    const int index = CollectionExtension::RandomInBasisPoint(_weights);
    const Vessa::RowGachaDice* result = ResultRow(*_entries[static_cast<std::size_t>(index)]);
    if (!result) {
        engine::Log::Error("the gacha entry \"" + _entries[static_cast<std::size_t>(index)]->Key +
                           "\" names no GachaDice row; the draw gives nothing");
        return;
    }
    auto dice = std::make_shared<Vessa::GeneratedDice>(result->GenerateDice());
    if (LevelModifier)
        LevelModifier->Apply(*dice);
    // The field and the reward point at the same object, so both show the dice as the modifier
    // left it. The early returns above leave the previous draw's dice in the field.
    Dice = dice;
    list.push_back(std::make_shared<RewardDice>(std::move(dice), 1, IsBonus));
}

void ProductContentGachaDice::AddSpecialAbilityExecutor(std::shared_ptr<const IGachaDiceLevelModifier> modifier)
{
    if (!modifier)
        return;
    // On an equal Locate the one already held stays.
    if (!LevelModifier || LevelModifier->Locate() < modifier->Locate())
        LevelModifier = std::move(modifier);
}

void ProductContentFixGachaDice::AppendRewards(RewardList& list)
{
    // The key alone decides the result: no entries are built, and neither LevelModifier nor the
    // Dice field is used.
    if (auto reward = RewardContainer::Create(EItemType::DICE, Key, 1, IsBonus))
        list.push_back(std::move(reward));
}

// --- pity ---------------------------------------------------------------------------------------

RewardList Pity::TryRewardPity(const RewardContainer& reward)
{
    // With a count of 10, the first nine calls return nothing and the tenth finds 1 here, refills
    // the counter and returns its reward.
    const int previous = RemainToPity;
    --RemainToPity;
    if (previous == 1) {
        RemainToPity = CountToPity();
        return GetReward();
    }
    // CanReset sees the count with this draw already taken off.
    if (CanReset(reward))
        RemainToPity = CountToPity();
    return {};
}

RewardList Pity::GetReward() const
{
    std::unique_ptr<KorvaneProductContent> content = GetContent();
    return content ? content->GetRewards() : RewardList{};
}

// The row is held by reference and has to outlive the counter.
DiceGachaPity::DiceGachaPity(const Vessa::RowGachaPity& row) : Row(row) { RemainToPity = row.PityCount; }

const std::string& DiceGachaPity::Key() const { return Row.Key; }

int DiceGachaPity::CountToPity() const { return Row.PityCount; }

std::unique_ptr<KorvaneProductContent> DiceGachaPity::GetContent() const
{
    return std::make_unique<ProductContentGachaDice>(Row.GachaTag, false);
}

bool DiceGachaPity::CanReset(const RewardContainer& reward) const
{
    const auto* dice = dynamic_cast<const RewardDice*>(&reward);
    // A row with a count of 0 drops to -1 on its first draw; from then on it neither completes nor
    // resets.
    if (!dice || !dice->Dice || RemainToPity <= 0)
        return false;
    const Vessa::RowDice* row = Vessa::Tables::Dice().Get(dice->Dice->DiceKey);
    return row && row->Grade == Row.ResetTargetGrade;
}

} // namespace korvane
