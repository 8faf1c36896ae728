/*
 * Joins a dice's table row, level, stat operations, skills and pooled body into one object.
 * Construction finds the row, clamps the level and fills the stat system; the operations from
 * levels, from groups and from the formation effect are tracked in separate lists so that each
 * kind can be replaced alone. A stat update passes through OnStatUpdated into the run-time data
 * and then on to onStatUpdated. The body is fetched on demand from a source shared by all dice and
 * handed back on release.
 */
#include "game/player/dice/dice_class.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/log/log.h"
#include "game/services/assets/resource_controller.h"
#include "game/skills/stats/stat_system.h"
#include "game/tables/rows/row_skill.h"
#include "game/tables/tables.h"

namespace korvane {

namespace {
DiceClass::ActorSource& Source()
{
    static DiceClass::ActorSource source;
    return source;
}
} // namespace

engine::Delegate<void(IDiceActor&)>& IDiceActor::onDestroyed()
{
    static engine::Delegate<void(IDiceActor&)> event;
    return event;
}

void DiceClass::SetActorSource(ActorSource source) { Source() = std::move(source); }

DiceClass::DiceClass(std::string key, int level, int rankExp, int uid) : m_uid(uid), m_initRankExp(rankExp)
{
    SetKey(std::move(key));
    m_row = Vessa::Tables::Dice().Get(Key());
    m_level = ClampLevel(level);
    Initialize();
}

// A body still out goes back to its pool: it must not outlive the dice it shows.
DiceClass::~DiceClass() { ReleaseActor(); }

DiceClass::DiceEvent& DiceClass::onLevelUp()
{
    static DiceEvent event;
    return event;
}

const Vessa::RowDice* DiceClass::Row() const
{
    // The lookup is repeated while no row has been found and the key is not empty, so a row that
    // becomes available later is still picked up.
    if (!m_row && !Key().empty())
        m_row = Vessa::Tables::Dice().Get(Key());
    return m_row;
}

bool DiceClass::IsLevelMax() const { return Row() && m_level >= Row()->LevelMax; }

int DiceClass::ClampLevel(int level) const
{
    // std::clamp needs a lower bound no greater than the upper, hence the max with 1. With
    // LevelMax 7, level 9 becomes 7 and 0 becomes 1; without a row the level is 1.
    const int levelMax = Row() ? std::max(1, Row()->LevelMax) : 1;
    return std::clamp(level, 1, levelMax);
}

const Vessa::RowSkill* DiceClass::DiceSkillRow() const { return m_skillRows.empty() ? nullptr : m_skillRows.front(); }

std::int32_t DiceClass::ActiveSkillTag() const
{
    std::int32_t tag = 0;
    if (const Vessa::RowSkill* row = DiceSkillRow())
        for (ESkillAttributeTag each : row->ActiveSkillTag)
            tag |= static_cast<std::int32_t>(each);
    return tag;
}

void DiceClass::Initialize()
{
    m_actorDestroyed = IDiceActor::onDestroyed().Add(this, &DiceClass::OnActorDestroy);
    m_row = Vessa::Tables::Dice().Get(Key());
    if (m_row)
        SetKey(m_row->Key);
    ClearFormationEffectStats();
    InitializeStat();
    InitializeSkill();
    InitializeFormationEffect();
}

void DiceClass::InitializeStat()
{
    if (m_stats) {
        UpdateRunTimeData();
        return;
    }
    m_stats = std::make_unique<StatSystem>();
    // Subscribed before the first operations are added, so an update they raise already reaches
    // the run-time data.
    m_statsUpdated = m_stats->OnUpdated().Add([this](StatSystem& stats) { OnStatUpdated(stats); });
    if (Row())
        m_stats->AddOperations(Row()->GetStatOperations(), true);
    m_statOpsByLevel.clear();
    m_statsAdded.clear();
    UpdateStatByLevel(m_level);
}

void DiceClass::InitializeSkill()
{
    m_skillRows.clear();
    m_skillLevel = m_level;
    if (!Row())
        return;
    for (const std::string& key : Row()->ActiveSkills) {
        const Vessa::RowSkill* skill = Vessa::Tables::Skill().Get(key);
        if (!skill) {
            engine::Log::Warning("dice \"" + Key() + "\": no Skill row \"" + key + "\"");
            continue;
        }
        m_skillRows.push_back(skill);
    }
}

void DiceClass::UpdateLevel(int level, bool immediately)
{
    m_level = ClampLevel(level);
    // Without immediately only the number changes: stats, body, skills and events wait for a later
    // immediate update.
    if (!immediately)
        return;
    UpdateStatByLevel(m_level);
    // The body shows the new level's dots.
    if (IDiceActor* actor = HeldActor())
        actor->Initialize(this, actor->ActorObject()->ActiveSelf());
    InitializeSkill();
    onMerged.Invoke(*this);
    onLevelUp().Invoke(*this);
}

const Vessa::RowDiceStatModifier* DiceClass::GetRowStatModifier(int lv) const
{
    if (!Row())
        return nullptr;
    const auto& table = Vessa::Tables::DiceStatModifier();
    // Bands are linked by NextLv. With MaxLv 5 in the first and 10 in the second, lv 5 uses the
    // first and lv 7 the second; a level past the last band uses the last.
    const Vessa::RowDiceStatModifier* row = table.Get(Row()->StatModifier);
    // The band count bounds the walk, so a chain that loops back still ends.
    for (std::size_t guard = 0; row && row->MaxLv < lv && !row->NextLv.empty() && guard < table.Count(); ++guard) {
        const Vessa::RowDiceStatModifier* next = table.Get(row->NextLv);
        if (!next)
            break;
        row = next;
    }
    return row;
}

void DiceClass::UpdateStatByLevel(int level)
{
    if (!m_stats)
        return;
    for (const StatOperationPtr& op : m_statOpsByLevel)
        op->Remove();
    m_stats->RemoveOperations(m_statOpsByLevel, false);
    m_statOpsByLevel.clear();
    // Each pass adds the gain for one level already passed, so level 1 adds none and level 4 adds
    // those of 1, 2 and 3. The list is rebuilt from nothing, so a lower level works as well as a
    // higher one.
    for (int lv = 1; lv < level; ++lv) {
        if (const Vessa::RowDiceStatModifier* row = GetRowStatModifier(lv)) {
            StatOperationList ops = row->GetStatOperations();
            m_statOpsByLevel.insert(m_statOpsByLevel.end(), ops.begin(), ops.end());
        }
    }
    m_stats->AddOperations(m_statOpsByLevel, true);
}

void DiceClass::UpdateRunTimeData()
{
    if (!m_stats)
        return;
    // Existing data is updated in place, so pointers to it stay good.
    if (ActorRunTimeData* data = RunTimeData())
        data->UpdateData(*m_stats);
    else
        SetRunTimeData(std::make_unique<ActorRunTimeData>(*m_stats));
}

void DiceClass::OnStatUpdated(StatSystem& stats)
{
    UpdateRunTimeData();
    onStatUpdated.Invoke(stats);
}

void DiceClass::AddStat(const StatOperationPtr& operation)
{
    if (!m_stats)
        return;
    m_stats->AddOperation(operation);
    // Recorded so that ClearGroupStats removes just these and leaves the row, level and formation
    // operations.
    m_statsAdded.push_back(operation);
}

void DiceClass::AddStats(const StatOperationList& operations)
{
    for (const StatOperationPtr& op : operations)
        AddStat(op);
}

void DiceClass::ClearGroupStats()
{
    if (m_stats) {
        for (const StatOperationPtr& op : m_statsAdded)
            m_stats->RemoveOperation(op, true);
    }
    m_statsAdded.clear();
}

void DiceClass::RefreshGroupStats(const StatOperationList& operations)
{
    ClearGroupStats();
    AddStats(operations);
}

void DiceClass::ApplyFormationEffect(const Vessa::RowFormationAbility& rowAbility)
{
    ClearFormationEffectStats();
    m_formationApplied = &rowAbility;
    m_formationOps = rowAbility.GetStatOperations();
    if (m_stats)
        m_stats->AddOperations(m_formationOps, true);
}

void DiceClass::ClearFormationEffectStats()
{
    if (m_formationOps.empty())
        return;
    for (const StatOperationPtr& op : m_formationOps)
        op->Remove();
    if (m_stats)
        m_stats->RemoveOperations(m_formationOps, false);
    m_formationOps.clear();
    m_formationApplied = nullptr;
}

IDiceActor* DiceClass::DiceActor()
{
    IDiceActor* actor = HeldActor();
    if (!actor) {
        const ActorSource& source = Source();
        const Vessa::RowDice* row = Row();
        const std::string_view address = row ? std::string_view(row->PrefabAddr) : DefaultActorAddr;
        actor = source && !address.empty() ? source(address) : nullptr;
        if (!actor)
            return nullptr;
        // Stored before Initialize, so that a call back from the body already finds it held.
        m_actor = actor;
        actor->Initialize(this, true);
    }
    actor->ShowVisual(true);
    return actor;
}

void DiceClass::ReleaseActor()
{
    IDiceActor* actor = HeldActor();
    // Let go before the body is hidden and returned, so a callback during the release finds no
    // body held and does not release it twice.
    m_actor.Reset();
    if (!actor)
        return;
    actor->ShowVisual(false);
    // Without a resource controller there is nothing to hand the body back to, so it is only
    // switched off.
    if (ResourceController::HasInstance())
        ResourceController::instance()->Release(actor);
    else
        actor->ActorObject()->SetActive(false);
}

void DiceClass::DetachFrom(const engine::Transform* parent, bool active)
{
    IDiceActor* actor = HeldActor();
    if (actor && parent && actor->ActorTransform()->Parent() == parent)
        actor->Detach(active);
}

void DiceClass::OnActorDestroy(IDiceActor& actor)
{
    // The event is shared by all dice, so each hears of every destroyed body and must react only
    // to its own.
    if (m_actor == &actor)
        m_actor.Reset();
}

void DiceClass::Reset()
{
    ReleaseActor();
    ClearFormationEffectStats();
}

void DiceClass::Clear()
{
    ReleaseActor();
    m_actorDestroyed.Disconnect();
    // Disconnected before the operations are cleared, so emptying the stat system does not reach
    // listeners as a stat update. Once m_stats is gone, AddStat and UpdateStatByLevel do nothing.
    m_statsUpdated.Disconnect();
    if (m_stats)
        m_stats->ClearOperations();
    m_stats.reset();
    m_statOpsByLevel.clear();
    m_statsAdded.clear();
    m_formationOps.clear();
    m_formationApplied = nullptr;
}

DiceClassData DiceClass::Save() const
{
    DiceClassData data;
    // A key that matches no row is saved as it is, so it is not lost.
    data.Key = Row() ? Row()->Key : Key();
    data.Uid = m_uid;
    data.Level = m_level;
    return data;
}

} // namespace korvane
