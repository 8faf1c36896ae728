#include "tests/support/busy_stage/busy_stage.h"

#include <atomic>
#include <cstring>
#include <system_error>
#include <unistd.h>

#include "app/korvane/game_session.h"
#include "engine/core/game_object.h"
#include "engine/random/random.h"
#include "game/battle/actors/actor.h"
#include "game/battle/actors/actor_collection.h"
#include "game/battle/actors/actor_run_time_data.h"
#include "game/battle/actors/monster/monster_controller.h"
#include "game/battle/game/game_manager.h"
#include "game/battle/game/spawner.h"
#include "game/battle/game/spawn_controller.h"
#include "game/battle/presentation/damage_text/damage_text.h"
#include "game/battle/projectiles/effect.h"
#include "game/battle/projectiles/projectile_obj.h"
#include "game/battle/stage/stage_base_game_mode.h"
#include "game/skills/active_skill.h"
#include "game/skills/i_skill_action_performable.h"
#include "game/tables/rows/row_skill.h"
#include "game/tables/tables.h"

namespace korvane::testing {
namespace {

// The board: 7 columns by 3 rows below the field, the royal unit in the centre cell.
constexpr int kColumns = 7;
constexpr int kRows = 3;
constexpr float kCell = 0.95f;
constexpr float kBoardTop = -3.0f;
// The free spawner's ring around the player: a free circle over the board, then monsters of the
// first tier at a constant density, so a larger field reaches further out.
constexpr const char* kMonsterKey = "mon_slime";
constexpr float kFieldDensity = 2.0f; // monsters per square world unit
constexpr float kFreeRadius = 6.0f;
// A bouncing and a piercing projectile skill, alternating over the board.
const char* const kBoardSkills[] = {"skill_spark_chain", "skill_thorn_lance"};

class BoardPerformer;

// A board unit: a player-side body that performs one projectile skill on its own cool time.
class BoardUnit final : public Actor {
public:
    void Arm(const Vessa::RowSkill& row, float coolTime);
    bool CanTakeBumpDamage() const override { return false; }

protected:
    void Update() override;
    void OnDestroy() override;

private:
    std::unique_ptr<BoardPerformer> m_performer;
    std::unique_ptr<ActiveSkill> m_skill;
    ActorRunTimeData m_runTime;
};

class BoardPerformer final : public ISkillActionPerformable {
public:
    explicit BoardPerformer(BoardUnit* body) : m_body(body) {}
    engine::Transform* PerformerTrans() const override { return m_body->CachedTransform(); }
    engine::Routine PerformCastingTime(const CastingIndicatorParam*) override { return {}; }
    engine::Behaviour* Behaviour() const override { return m_body; }
    engine::Vector3 PerformerAttackDir() const override { return {0.0f, 1.0f, 0.0f}; }
    engine::Vector3 PerformerPos() const override { return m_body->W_Pos(); }
    Indicator2D* GetIndicator2D() const override { return nullptr; }
    void SetIndicator2D(Indicator2D*) override {}
    std::unique_ptr<Condition> ConstructSkillCondition(ETypeConditionExecutive, const ConditionDataset*) override
    {
        return nullptr;
    }

private:
    BoardUnit* m_body;
};

void BoardUnit::Arm(const Vessa::RowSkill& row, float coolTime)
{
    m_runTime.Power = 100.0;
    m_runTime.CriticalRate = 0.1f;
    m_runTime.CriticalDam = 1.5f;
    m_performer = std::make_unique<BoardPerformer>(this);
    m_skill = std::make_unique<ActiveSkill>(&row, 1);
    m_skill->ApplyTo(m_performer.get(), this, &m_runTime, nullptr);
    m_skill->WarmUp();
    m_skill->UpdateRunTimeCool(coolTime);
}

void BoardUnit::Update()
{
    if (m_skill)
        m_skill->AutoProcess(ActorTime().deltaTime(), [](Skill&) {});
}

void BoardUnit::OnDestroy()
{
    if (m_skill)
        m_skill->Release();
    m_skill.reset();
    Actor::OnDestroy();
}

std::filesystem::path FreshDataDir()
{
    static std::atomic<int> serial{0};
    auto dir = std::filesystem::temp_directory_path() /
               ("korvane_busy_" + std::to_string(::getpid()) + "_" + std::to_string(serial++));
    std::error_code ignored;
    std::filesystem::remove_all(dir, ignored);
    std::filesystem::create_directories(dir, ignored);
    return dir;
}

struct Fnv {
    std::uint64_t value = 1469598103934665603ull;
    void Bytes(const void* data, std::size_t size)
    {
        const auto* bytes = static_cast<const unsigned char*>(data);
        for (std::size_t i = 0; i < size; ++i) {
            value ^= bytes[i];
            value *= 1099511628211ull;
        }
    }
    template <class T> void Add(T v) { Bytes(&v, sizeof v); }
    void Add(engine::Vector3 v)
    {
        Add(v.x);
        Add(v.y);
        Add(v.z);
    }
};

const StageBaseGameMode* Mode()
{
    return GameManager::HasInstance() ? dynamic_cast<const StageBaseGameMode*>(GameManager::instance()->Mode())
                                      : nullptr;
}

} // namespace

struct BusyStage::Field {
    engine::Ref<Spawner> spawner;
    bool deployed = false;
};

BusyStage::BusyStage(BusyStageConfig config) : m_config(std::move(config)), m_field(std::make_unique<Field>())
{
    m_dataDir = FreshDataDir();
    app::Options options;
    options.headless = true;
    options.fresh = true;
    options.dataDir = m_dataDir;
    options.stage = m_config.stage;
    options.seed = m_config.seed;
    options.inputs = m_config.presses;
    options.seconds = 1e6;
    app::SessionSetup setup;
    setup.allowWindow = false;
    setup.paceFrames = false;
    setup.sink = [this](double seconds, const std::string& line) {
        static constexpr std::string_view kPress = "press ";
        if (line.rfind(kPress, 0) == 0 && line.find(':') == std::string::npos)
            m_recorded.push_back({seconds, line.substr(kPress.size()), false});
        else if (line == "back key")
            m_recorded.push_back({seconds, "escape", true});
    };
    m_session = std::make_unique<app::GameSession>(std::move(options), std::move(setup));
}

BusyStage::~BusyStage()
{
    m_field.reset();
    if (m_session)
        m_session->Finish();
    m_session.reset();
    std::error_code ignored;
    std::filesystem::remove_all(m_dataDir, ignored);
}

bool BusyStage::Start(int maxFrames)
{
    for (int i = 0; i < maxFrames && !m_session->Finished(); ++i) {
        m_session->StepFrame();
        if (GameManager::HasInstance() && GameManager::instance()->LastForwardedState() == EGameState::ON_PLAY) {
            Deploy();
            return true;
        }
    }
    return false;
}

void BusyStage::Deploy()
{
    // The stage's own waves would clear it; the field is kept full by the spawnables instead.
    if (SpawnController* spawner = SpawnController::instance()) {
        spawner->bDisable = true;
        spawner->StopSpawn();
    }
    auto* spawner = engine::GameObject::Create("BusySpawner")->AddComponent<Spawner>();
    spawner->ActorKey = kMonsterKey;
    spawner->KeepAround(m_config.monsters, kFieldDensity, kFreeRadius);
    m_field->spawner = spawner;
    for (int v = 0; v < kRows; ++v) {
        for (int h = 0; h < kColumns; ++h) {
            const bool royal = h == kColumns / 2 && v == kRows / 2;
            const std::string name = royal ? "boardRoyal" : "board_" + std::to_string(h) + "_" + std::to_string(v);
            engine::GameObject* object = engine::GameObject::Create(name);
            object->GetTransform()->SetPosition(
                {(static_cast<float>(h) - kColumns / 2) * kCell, kBoardTop - static_cast<float>(v) * kCell, 0.0f});
            auto* unit = object->AddComponent<BoardUnit>();
            unit->SetTeam(ETeam::TEAM_PLAYER);
            unit->SetActorTag(EActorTag::AT_CHARACTER, false);
            const char* skill = kBoardSkills[static_cast<std::size_t>(h + v) % std::size(kBoardSkills)];
            if (const Vessa::RowSkill* row = Vessa::Tables::Skill().Get(skill))
                unit->Arm(*row, m_config.coolTime);
            Actor::onActorPossessed().Invoke(unit);
        }
    }
    m_field->deployed = true;
    TopUp();
}

void BusyStage::TopUp()
{
    // The spawner brings at most one monster a frame of its own accord; a busy field loses more,
    // so it is filled up before every frame.
    if (Spawner* spawner = m_field->spawner.Get(); spawner && m_field->deployed)
        spawner->Fill();
}

void BusyStage::GameFrame() { m_session->StepFrame(); }

void BusyStage::StepFrame()
{
    TopUp();
    GameFrame();
}

std::int64_t BusyStage::Frame() const { return m_session->Frame(); }

int BusyStage::Kills() const
{
    const StageBaseGameMode* mode = Mode();
    return mode && mode->CurStage() ? mode->CurStage()->Logger.NormalKillCount : 0;
}

std::uint64_t BusyStage::Hash() const
{
    Fnv fnv;
    for (const MonsterController* monster : engine::Object::FindObjectsOfType<MonsterController>()) {
        if (const MonsterActor* body = monster->OwnActor())
            fnv.Add(body->W_Pos());
        if (const ActorRunTimeData* data = monster->RuntimeData())
            fnv.Add(data->Hp);
    }
    for (const ProjectileObj* projectile : engine::Object::FindObjectsOfType<ProjectileObj>())
        if (projectile->IsArmed())
            fnv.Add(projectile->W_Pos());
    if (const StageBaseGameMode* mode = Mode(); mode && mode->CurStage()) {
        fnv.Add(mode->CurStage()->Logger.NormalKillCount);
        fnv.Add(mode->CurStage()->Logger.BossKillCount);
    }
    for (std::uint64_t word : engine::Random::GetState())
        fnv.Add(word);
    return fnv.value;
}

BusyStageCounts BusyStage::Counts() const
{
    BusyStageCounts counts;
    if (ActorCollection* registry = ActorCollection::instance())
        if (const ActorList* aliens = registry->FindTeamList(ETeam::TEAM_ALIEN))
            counts.monsters = aliens->Count();
    for (const ProjectileObj* projectile : engine::Object::FindObjectsOfType<ProjectileObj>())
        counts.projectiles += projectile->IsArmed() ? 1 : 0;
    counts.effects = engine::Object::FindObjectsOfType<Effect>().size();
    counts.damageNumbers = engine::Object::FindObjectsOfType<DamageText>().size();
    return counts;
}

} // namespace korvane::testing
