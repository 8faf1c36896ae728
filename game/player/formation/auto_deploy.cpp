/*
 * Builds a list of dice and cells greedily in three passes: the master on the centre, then dice on
 * effect cells, then the remaining dice outwards from the centre. A Deployment carries the shared
 * state, namely the open cells, the ranked unplaced dice and the royals still allowed. Place
 * removes both the dice and the cell it uses, so later passes cannot use either again. The master
 * must be placed first, because the budget already counts it and normal dice are refused on the
 * centre.
 */
#include "game/player/formation/auto_deploy.h"

#include <algorithm>

#include "engine/log/log.h"
#include "game/player/dice/dice_class.h"
#include "game/tables/tables.h"

namespace korvane {

namespace {

// One cell of one effect. A coordinate under several effects appears once for each of them.
struct EffectCell {
    std::int32_t DiceTag;
    GridCoordinate Coord;
};

EDiceType TypeOf(const DiceClass& dice) { return dice.Row() ? dice.Row()->DiceType : EDiceType::NONE; }

// Every bit of the tag must be present: tag 0b101 accepts a dice with 0b111 but not one with
// 0b001. A tag of 0 accepts every dice.
bool Suits(std::int32_t tag, const DiceClass& dice) { return (dice.ActiveSkillTag() & tag) == tag; }

// Best first, by grade and then level; the stable sort keeps owned order on ties. The passes take
// the first dice that fits, so this order decides who is preferred. Null entries are dropped
// because later code dereferences each candidate.
std::vector<DiceClass*> RankedCandidates(const std::vector<DiceClass*>& owned)
{
    std::vector<DiceClass*> candidates;
    std::copy_if(owned.begin(), owned.end(), std::back_inserter(candidates), [](DiceClass* d) { return d != nullptr; });
    auto grade = [](const DiceClass* d) { return d->Row() ? static_cast<int>(d->Row()->Grade) : -1; };
    std::stable_sort(candidates.begin(), candidates.end(), [&](const DiceClass* a, const DiceClass* b) {
        return grade(a) != grade(b) ? grade(a) > grade(b) : a->Level() > b->Level();
    });
    return candidates;
}

// Takes a copy so it can sort. Higher tiers come first and so get first pick of the dice; equal
// tiers keep the caller's order.
std::vector<EffectCell> EffectCells(std::vector<AutoDeployEffect> effects)
{
    std::stable_sort(effects.begin(), effects.end(), [](const auto& a, const auto& b) { return a.Tier > b.Tier; });
    std::vector<EffectCell> cells;
    for (const AutoDeployEffect& effect : effects)
        for (const GridCoordinate coord : effect.Coords)
            cells.push_back({effect.DiceTag, coord});
    return cells;
}

class Deployment {
public:
    Deployment(const Formation& formation, const std::vector<DiceClass*>& owned) :
          m_center(formation.CenterCoord()),
          m_entries(formation.GetEntryCoords()),
          m_candidates(RankedCandidates(owned)),
          m_budget(formation.LimitRoyal - 1)
    {}

    bool HasMasterCell() const { return std::find(m_entries.begin(), m_entries.end(), m_center) != m_entries.end(); }
    const std::vector<DiceClass*>& Candidates() const { return m_candidates; }

    // Both parameters are by value, since the erases would disturb a reference into the lists. The
    // royal budget is not touched here; Admits has already charged it.
    void Place(DiceClass* dice, GridCoordinate cell)
    {
        m_result.emplace_back(dice, cell);
        std::erase(m_candidates, dice);
        std::erase(m_entries, cell);
    }

    // Step one: the master, preferring a royal that suits an effect lying on the centre.
    bool PlaceMaster(std::vector<EffectCell>& effectCells)
    {
        DiceClass* master = nullptr;
        for (DiceClass* dice : m_candidates) {
            if (TypeOf(*dice) != EDiceType::ROYAL)
                continue;
            // The best-ranked royal is the fallback. The search goes on, so a lower-ranked royal
            // that suits a centre effect is chosen over a better one that does not.
            if (!master)
                master = dice;
            auto onCentre = std::find_if(effectCells.begin(), effectCells.end(), [&](const EffectCell& c) {
                return c.Coord == m_center && Suits(c.DiceTag, *dice);
            });
            if (onCentre != effectCells.end()) {
                master = dice;
                effectCells.erase(onCentre);
                break;
            }
        }
        if (!master)
            return false;
        Place(master, m_center);
        return true;
    }

    // One dice per effect cell that is still open; the royal budget holds here too.
    void PlaceOnEffects(const std::vector<EffectCell>& effectCells)
    {
        for (const EffectCell& cell : effectCells) {
            if (m_candidates.empty())
                return;
            // Skips closed cells and those already filled, including the centre and cells that a
            // higher tier has used.
            if (std::find(m_entries.begin(), m_entries.end(), cell.Coord) == m_entries.end())
                continue;
            for (DiceClass* dice : std::vector<DiceClass*>(m_candidates)) {
                // Suits must be tested first: Admits spends royal budget when it accepts, so
                // asking it about an unsuitable royal would lose a place.
                if (!Suits(cell.DiceTag, *dice) || !Admits(*dice, cell.Coord))
                    continue;
                Place(dice, cell.Coord);
                break;
            }
        }
    }

    // The open cells nearest the master first; ties keep the column-by-column order.
    void PlaceByDistance()
    {
        // A copy, because Place erases from m_entries while this loop runs. A cell that no
        // remaining dice may take is left empty.
        std::vector<GridCoordinate> cells = m_entries;
        auto distance = [&](GridCoordinate c) {
            // The squared distance orders the same as the real one and needs no root: an offset of
            // 1 and 2 gives 5, which comes after 2 and 0 with 4.
            return (c.h - m_center.h) * (c.h - m_center.h) + (c.v - m_center.v) * (c.v - m_center.v);
        };
        std::stable_sort(cells.begin(), cells.end(),
                         [&](GridCoordinate a, GridCoordinate b) { return distance(a) < distance(b); });
        for (const GridCoordinate cell : cells)
            for (DiceClass* dice : std::vector<DiceClass*>(m_candidates))
                if (Admits(*dice, cell)) {
                    Place(dice, cell);
                    break;
                }
    }

    // Moves the list out, so it is the last call on a deployment.
    std::vector<DiceDeployedData> Take() { return std::move(m_result); }

private:
    // Whether the dice may take the cell; a royal taken spends the budget.
    bool Admits(const DiceClass& dice, GridCoordinate cell)
    {
        switch (TypeOf(dice)) {
        case EDiceType::ROYAL:
            if (m_budget < 1)
                return false;
            --m_budget;
            return true;
        case EDiceType::NORMAL:
            return cell != m_center;
        default:
            return true;
        }
    }

    GridCoordinate m_center;
    std::vector<GridCoordinate> m_entries;
    std::vector<DiceClass*> m_candidates;
    int m_budget;
    std::vector<DiceDeployedData> m_result;
};

} // namespace

std::vector<DiceDeployedData> AutoDeployFormation(const Formation& formation, const std::vector<DiceClass*>& owned,
                                                  const std::vector<AutoDeployEffect>& effects)
{
    Deployment deployment(formation, owned);
    if (!deployment.HasMasterCell()) {
        engine::Log::Warning("auto deploy: the centre cell is closed, so no master can stand there");
        return {};
    }
    // Kept as a local list because PlaceMaster removes the centre effect it satisfies before
    // PlaceOnEffects walks the rest.
    std::vector<EffectCell> effectCells = EffectCells(effects);
    if (!deployment.PlaceMaster(effectCells)) {
        engine::Log::Warning("auto deploy: no royal dice is owned to stand as master");
        return {};
    }
    deployment.PlaceOnEffects(effectCells);
    deployment.PlaceByDistance();
    return deployment.Take();
}

} // namespace korvane
