/*
 * Keeps the shared progress of one dice kind and pushes its bonuses to the member dice. Changes of
 * rank, cube, abilities or special bonuses lead to UpdateGroupStat, which refills the group stats;
 * their event runs OnGroupStatsUpdated, which gives each member its own copies before outside
 * listeners hear of it. m_batching holds back the rebuilds that cube and ability events would
 * start, so code that sets it must clear it and rebuild afterwards. m_operations caches the last
 * collected set, so CollectStatOperations has to run before CreateStatOpsForDice when the copies
 * must be current. Members are borrowed pointers.
 */
#include "game/player/dice/dice_info.h"

#include <algorithm>
#include <charconv>
#include <optional>

#include "engine/log/log.h"
#include "game/online/network_controller.h"
#include "game/player/dice/dice_class.h"
#include "game/player/dice/dice_wallet.h"
#include "game/player/korvane_player.h"
#include "game/services/media/localize_controller.h"
#include "game/skills/stats/stat_system.h"
#include "game/tables/tables.h"

namespace korvane {

namespace {

std::string RankKey(EDiceType type, int rank)
{
    switch (type) {
    case EDiceType::ROYAL:
        return "roy_" + std::to_string(rank);
    case EDiceType::NORMAL:
        return "nor_" + std::to_string(rank);
    // Other types have no prefix: rank 3 looks up "3".
    default:
        return std::to_string(rank);
    }
}

// The whole text must be a number: from_chars takes no leading space or plus sign and the end
// check refuses leftovers, so "12" gives 12, while "12a" or a value too large for int gives none.
std::optional<int> ParseInt(const std::string& text)
{
    int value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

// Copying the list alone would copy just the pointers, and several dice would hold the same
// operation objects.
StatOperationList CopyOps(const StatOperationList& ops)
{
    StatOperationList copies;
    copies.reserve(ops.size());
    for (const StatOperationPtr& op : ops)
        copies.push_back(
            StatOperation::Make(op->Type(), op->Operate(), op->Value(), op->Description(), op->IsBuffStat()));
    return copies;
}

} // namespace

DiceInfo::DiceInfo(const Vessa::RowDice& row, int rank, const std::vector<DiceClass*>& dices) : m_rowDice(&row)
{
    m_defaultDice = std::make_unique<DiceClass>(row.Key, 1, 0, 0);
    for (DiceClass* dice : dices) {
        // Rows are compared by address, so a dice joins when its key resolves to this very table
        // row.
        if (dice && dice->Row() == m_rowDice)
            m_members.push_back(dice);
    }
    OrderMembers();
    m_curInfoDice = &LeaderDice();
    // Runs before the parts exist, so TakeRank skips the abilities; the parts are then built with
    // the rank and its row already set.
    TakeRank(rank);
    m_batching = true;
    m_cube = std::make_unique<CubeSystem>(*this, Vessa::Tables::DiceCube().Get(row.RankCube));
    m_abilities = std::make_unique<AbilitySystem>(*this);
    m_runes = std::make_unique<RuneSystem>(*this);
    m_groupStats = std::make_unique<StatSystem>();
    m_connections.emplace_back(m_cube->onUpdated.Add([this](CubeSystem&) {
        if (!m_batching)
            UpdateGroupStat();
    }));
    m_connections.emplace_back(m_abilities->onUpdated.Add([this](AbilitySystem&) {
        if (!m_batching)
            UpdateGroupStat();
    }));
    // Connected before the first UpdateGroupStat, so that the rebuild at the end of the
    // constructor already reaches the members.
    m_connections.emplace_back(m_groupStats->OnUpdated().Add([this](StatSystem&) { OnGroupStatsUpdated(); }));
    m_batching = false;
    UpdateGroupStat();
}

// Defined where DiceClass and StatSystem are complete types, which unique_ptr needs to destroy
// them. m_connections is declared last and so destroyed first, before the parts its handlers use.
DiceInfo::~DiceInfo() = default;

DiceInfo::InfoEvent& DiceInfo::onDiceRankUp()
{
    static InfoEvent event;
    return event;
}

const std::string& DiceInfo::DiceKey() const { return m_rowDice->Key; }

bool DiceInfo::IsMaxRank() const { return Rank() >= m_rowDice->RankMax; }

DiceClass& DiceInfo::LeaderDice() const { return m_members.empty() ? *m_defaultDice : *m_members.front(); }

double DiceInfo::GetStatValue(EStat stat) const
{
    const Stat* found = m_groupStats->GetStat(stat);
    return found ? found->Final() : 0.0;
}

void DiceInfo::TakeRank(int rank)
{
    // The inner max keeps the upper bound at 1 or more, as std::clamp requires: with RankMax 5 a
    // rank of 9 becomes 5, with RankMax 0 it becomes 1.
    const int valid = std::clamp(rank, 1, std::max(1, m_rowDice->RankMax));
    m_rowRank = Vessa::Tables::DiceRank().Get(RankKey(m_rowDice->DiceType, valid));
    // Without a row the rank still applies, but it adds no operations, and CanRankUp and RankUp
    // refuse to go on from it.
    if (!m_rowRank)
        engine::Log::Warning("dice \"" + DiceKey() + "\": no DiceRank row \"" + RankKey(m_rowDice->DiceType, valid) +
                             "\"");
    m_rank.SetValue(valid);
    for (DiceClass* member : m_members)
        member->ApplyRank(valid);
    if (m_abilities)
        m_abilities->OnRankChanged(valid);
}

// --- record ----------------------------------------------------------------------------------

DiceInfoData DiceInfo::Save() const
{
    DiceInfoData data;
    data.DiceKey = DiceKey();
    data.Rank = Rank();
    data.RankExp = RankExp();
    data.CubeData = m_cube->Save();
    data.AbilityData = m_abilities->Save();
    data.RuneSystemData = m_runes->Save();
    return data;
}

void DiceInfo::Load(const DiceInfoData& data)
{
    // The cube or the abilities may report a change while loading; without the flag that would
    // rebuild the stats from a half-loaded kind.
    m_batching = true;
    const int rankMax = std::max(1, m_rowDice->RankMax);
    if (data.Rank < 1 || data.Rank > rankMax)
        engine::Log::Warning("dice \"" + DiceKey() + "\": saved rank " + std::to_string(data.Rank) +
                             " is outside 1 … " + std::to_string(rankMax) + "; it is clamped");
    // Goes before the abilities' own data, so their reaction to the rank comes first and the saved
    // state is loaded after it.
    TakeRank(data.Rank);
    if (data.RankExp < 0)
        engine::Log::Warning("dice \"" + DiceKey() + "\": saved rank experience " + std::to_string(data.RankExp) +
                             " is below 0; 0 is used");
    m_rankExp.SetValue(std::max<std::int64_t>(0, data.RankExp));
    m_cube->Load(data.CubeData);
    m_abilities->Load(data.AbilityData);
    m_runes->Load(data.RuneSystemData);
    m_batching = false;
    UpdateGroupStat();
}

void DiceInfo::SaveSystem() const
{
    if (!m_saveTarget)
        return;
    if (NetworkController* network = NetworkController::instance())
        network->Save(*m_saveTarget);
}

// --- unlock ----------------------------------------------------------------------------------

bool DiceInfo::CheckUnlock() const
{
    const KorvanePlayer* player = KorvanePlayer::Player();
    // A RequireValue that is not a whole number keeps the kind locked, whatever its condition.
    const std::optional<int> value = ParseInt(m_rowDice->RequireValue);
    if (!player || !value)
        return false;
    switch (m_rowDice->RequireCondition) {
    case ERequireCondition::PLAYERLEVEL:
        return player->Level().Value() >= *value;
    case ERequireCondition::PLAYERGRADE:
        // Grades compare by their enum number, so the order of the enumerators matters here.
        return static_cast<int>(player->Grade().Value()) >= *value;
    default:
        return false;
    }
}

const std::string& DiceInfo::GetDescKey() const { return m_rowDice->DescCondition; }

std::string DiceInfo::GetDescArg() const
{
    switch (m_rowDice->RequireCondition) {
    case ERequireCondition::PLAYERLEVEL:
    case ERequireCondition::PLAYERGRADE:
        return m_rowDice->RequireValue;
    case ERequireCondition::EVENT:
    case ERequireCondition::RAID:
        return LocalizeController::ToLocalize(m_rowDice->RequireValue);
    default:
        return {};
    }
}

// --- members ---------------------------------------------------------------------------------

std::unique_ptr<DiceClass> DiceInfo::CreateDice(int level) const
{
    // The dice is not a member yet; AddMember also gives it the kind's rank.
    auto dice = std::make_unique<DiceClass>(DiceKey(), level, 0, 0);
    dice->AddStats(CreateStatOpsForDice());
    return dice;
}

void DiceInfo::AddMember(DiceClass& dice)
{
    dice.ApplyRank(Rank());
    // A dice raised without its stats (a gacha result) gets those of its level here.
    dice.UpdateStatByLevel(dice.Level());
    // Must come first, as the copies below are made from m_operations. Existing members are left
    // alone, since a new member does not change the kind's bonuses.
    CollectStatOperations();
    dice.RefreshGroupStats(CreateStatOpsForDice());
    m_members.push_back(&dice);
    OrderMembers();
    onUpdated.Invoke(*this);
}

void DiceInfo::RemoveMember(DiceClass& dice)
{
    std::erase(m_members, &dice);
    std::erase(m_autoMerged, &dice);
    // Runs after the erase, so LeaderDice cannot return the leaving dice; with no member left it
    // gives the default dice.
    if (m_curInfoDice == &dice)
        m_curInfoDice = &LeaderDice();
    OrderMembers();
    onUpdated.Invoke(*this);
}

void DiceInfo::OrderMembers()
{
    // The stable sort keeps the order among equal levels: members A (3), B (5), C (3) become B, A,
    // C.
    std::stable_sort(m_members.begin(), m_members.end(),
                     [](const DiceClass* a, const DiceClass* b) { return a->Level() > b->Level(); });
}

// --- stats -----------------------------------------------------------------------------------

StatOperationList DiceInfo::CollectStatOperations()
{
    m_operations.clear();
    if (m_rowRank) {
        StatOperationList rank = m_rowRank->GetStatOperations();
        m_operations.insert(m_operations.end(), rank.begin(), rank.end());
    }
    StatOperationList cube = m_cube->GetStatOperations();
    m_operations.insert(m_operations.end(), cube.begin(), cube.end());
    StatOperationList abilities = m_abilities->GetStatOperations();
    m_operations.insert(m_operations.end(), abilities.begin(), abilities.end());
    StatOperationList special = CopyOps(m_specialAbilityOps);
    m_operations.insert(m_operations.end(), special.begin(), special.end());
    return m_operations;
}

StatOperationList DiceInfo::CreateStatOpsForDice() const { return CopyOps(m_operations); }

void DiceInfo::UpdateGroupStat()
{
    // The members are refreshed once, from the full set: the clear's event would only hand them
    // a set that the add replaces at once.
    m_clearing = true;
    m_groupStats->ClearOperations();
    // The row's own stats go to the group stats alone, not into m_operations: each dice already
    // builds them from its row and would count them twice.
    m_groupStats->AddOperations(m_rowDice->GetStatOperations(), false);
    m_clearing = false;
    m_groupStats->AddOperations(CollectStatOperations(), true);
}

void DiceInfo::OnGroupStatsUpdated()
{
    if (m_clearing)
        return;
    // Members come before the delegates, so a listener that reads a dice finds the new bonuses in
    // it.
    RefreshMembers();
    onStatUpdated.Invoke(*m_groupStats);
    onUpdated.Invoke(*this);
}

void DiceInfo::RefreshMembers()
{
    CollectStatOperations();
    for (DiceClass* member : m_members)
        member->RefreshGroupStats(CreateStatOpsForDice());
}

// Appends to the earlier bonuses, so giving the same list twice counts it twice. Save does not
// write them.
void DiceInfo::AddSpecialAbilityStat(const StatOperationList& operations)
{
    m_specialAbilityOps.insert(m_specialAbilityOps.end(), operations.begin(), operations.end());
    UpdateGroupStat();
}

// --- experience and rank ---------------------------------------------------------------------

void DiceInfo::AddExp(std::int64_t exp)
{
    if (exp < 0) {
        engine::Log::Warning("dice \"" + DiceKey() + "\": a negative rank experience (" + std::to_string(exp) +
                             ") is ignored");
        return;
    }
    // The experience is not capped at the gauge, and the rank stays until RankUp is called.
    m_rankExp.SetValue(m_rankExp.Value() + exp);
    onUpdated.Invoke(*this);
    SaveSystem();
}

bool DiceInfo::CanRankUp() const
{
    if (IsMaxRank() || !m_rowRank)
        return false;
    return RankExp() >= m_rowRank->RequireGauge && DiceWallet::Enough(m_rowRank->CurrencyType, m_rowRank->RankUpCost);
}

// The caller must have checked that m_rowRank is set and the rank is below the top. Payment goes
// first, so a refused one leaves rank and experience untouched.
EResult DiceInfo::InternalRankUp()
{
    const EResult paid = DiceWallet::Pay(m_rowRank->CurrencyType, m_rowRank->RankUpCost);
    if (paid != EResult::SUCCESS)
        return paid;
    if (KorvanePlayer* player = KorvanePlayer::Player())
        player->AddLevelExp(m_rowRank->UserExpValue);
    // The surplus stays: 130 against a gauge of 100 leaves 30. This must precede TakeRank, which
    // swaps m_rowRank for the next rank's row.
    m_rankExp.SetValue(m_rankExp.Value() - m_rowRank->RequireGauge);
    m_batching = true;
    TakeRank(Rank() + 1);
    m_batching = false;
    // m_rowRank is now the row of the new rank: going from 2 to 3 pays out the cubes of row 3,
    // while cost, gauge and account experience came from row 2.
    if (m_rowRank)
        DiceWallet::Add("cube_coin", m_rowRank->ProvideRankCube);
    return EResult::SUCCESS;
}

EResult DiceInfo::RankUp(bool once)
{
    if (IsMaxRank())
        return EResult::FAIL_MAX_RANK;
    if (!m_rowRank)
        return EResult::FAILURE;
    int steps = 0;
    EResult failure = EResult::FAILURE;
    if (once) {
        // Tested before the gauge, so when both fall short the caller is told about the currency.
        if (!DiceWallet::Enough(m_rowRank->CurrencyType, m_rowRank->RankUpCost))
            return EResult::FAIL_NOT_ENOUGH_CURRENCY;
        if (RankExp() < m_rowRank->RequireGauge)
            return EResult::FAILURE;
        failure = InternalRankUp();
        steps += failure == EResult::SUCCESS ? 1 : 0;
    } else {
        // Each turn uses the row of the rank just reached: 250 experience against gauges of 100
        // and then 120 leaves 150, then 30.
        while (m_rowRank && RankExp() >= m_rowRank->RequireGauge) {
            failure = InternalRankUp();
            if (failure != EResult::SUCCESS)
                break;
            ++steps;
            if (!m_rowRank || IsMaxRank() || !DiceWallet::Enough(m_rowRank->CurrencyType, m_rowRank->RankUpCost))
                break;
        }
    }
    // Once a step was made, a later refused payment no longer matters and the call still succeeds.
    if (steps == 0)
        return failure == EResult::SUCCESS ? EResult::FAILURE : failure;
    // One rebuild covers all the steps, and listeners then see the final rank.
    UpdateGroupStat();
    onUpdated.Invoke(*this);
    onRankUp.Invoke(*this);
    onDiceRankUp().Invoke(*this);
    SaveSystem();
    return EResult::SUCCESS;
}

// --- automatic merge -------------------------------------------------------------------------

std::vector<DiceClass*> DiceInfo::AutoMerge(int targetLevel, const MergeChecker& checker)
{
    m_autoMerged.clear();
    std::vector<DiceClass*> consumed;
    std::vector<DiceClass*> candidates;
    for (DiceClass* member : m_members) {
        if (member->Level() < targetLevel && (!checker || checker(*member)))
            candidates.push_back(member);
    }
    if (m_members.empty())
        return consumed;
    // Two dice at LevelMax cannot make a higher one, so no level at or above it merges.
    const int levelMax = std::max(1, m_rowDice->LevelMax);
    // Going upwards lets results merge again: level-1 dice a, b, c, d with target 3 give a+d and
    // b+c at level 2, then a+b at level 3, which consumes d, c and b.
    for (int level = 1; level < targetLevel && level < levelMax; ++level) {
        std::vector<DiceClass*> pool;
        for (DiceClass* dice : candidates) {
            if (dice->Level() == level)
                pool.push_back(dice);
        }
        std::size_t first = 0;
        std::size_t last = pool.size();
        // Pairs are taken from both ends of the pool; with an odd count the middle dice is left
        // over.
        while (last - first >= 2) {
            DiceClass* staying = pool[first++];
            DiceClass* merged = pool[--last];
            // Sets the level only; the loop at the end applies stats and skills, once even for a
            // dice that climbed several levels. The staying dice remains a candidate for the next
            // level.
            staying->UpdateLevel(level + 1, false);
            std::erase(candidates, merged);
            std::erase(m_members, merged);
            consumed.push_back(merged);
            if (level + 1 == targetLevel)
                m_autoMerged.push_back(staying);
        }
    }
    for (DiceClass* member : m_members)
        member->UpdateLevel(member->Level(), true);
    // The displayed dice may have been consumed, and the pointer must not outlive it.
    if (m_curInfoDice && std::find(consumed.begin(), consumed.end(), m_curInfoDice) != consumed.end())
        m_curInfoDice = &LeaderDice();
    return consumed;
}

} // namespace korvane
