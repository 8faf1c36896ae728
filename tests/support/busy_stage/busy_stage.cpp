#include "tests/support/busy_stage/busy_stage.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <fstream>
#include <iterator>
#include <regex>
#include <stdexcept>
#include <system_error>
#include <unistd.h>

#include "app/korvane/game_session.h"
#include "engine/assets/asset_store.h"
#include "engine/core/game_object.h"
#include "engine/random/random.h"
#include "game/battle/actors/actor.h"
#include "game/battle/actors/actor_collection.h"
#include "game/battle/actors/monster/monster_controller.h"
#include "game/battle/dice/dice_controller.h"
#include "game/battle/presentation/damage_text/damage_text.h"
#include "game/battle/projectiles/effect.h"
#include "game/battle/projectiles/projectile_obj.h"
#include "game/battle/stage/stage_base_game_mode.h"
#include "game/battle/stage/stage_player.h"
#include "game/battle/waves/game_manager.h"
#include "game/battle/waves/spawn_controller.h"
#include "game/battle/waves/spawner.h"
#include "game/player/formation/formation_system.h"
#include "game/player/korvane_player.h"
#include "game/skills/active_skill.h"
#include "game/skills/stats/actor_run_time_data.h"

namespace korvane::testing {
namespace {

// The stage's adapter of the player object, once the stage scene has attached it.
StagePlayer* Units()
{
    KorvanePlayer* player = KorvanePlayer::Player();
    return player ? StagePlayer::Of(*player) : nullptr;
}

// The board the player deploys: a royal dice firing a piercing beam on the centre cell, the other
// twenty cells alternating a bouncing and a piercing projectile dice.
constexpr const char* kRoyalDice = "dice_aurel";
const char* const kBoardDice[] = {"dice_spark", "dice_thorn"};
constexpr int kDiceLevel = 1;
// The free spawner's ring around the player: a free circle over the board, then monsters of the
// first tier at a constant density, so a larger field reaches further out.
constexpr const char* kMonsterKey = "mon_slime";
constexpr float kFieldDensity = 2.0f; // monsters per square world unit
constexpr float kFreeRadius = 6.0f;
// The projectile actions of the deployed dice's skills, which a volley setting rewrites in the
// harness's own copy of the content.
const char* const kVolleyAssets[] = {"Skill/Modifier/mod_spark_chain.asset", "Skill/Modifier/mod_thorn_lance.asset",
                                     "Skill/Modifier/mod_aurel_dawnbeam.asset"};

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

std::filesystem::path ShippedContent()
{
    std::filesystem::path root = engine::AssetStore::FindContentRoot();
    std::error_code error;
    if (!std::filesystem::is_directory(root / "Table", error))
        root = KORVANE_BUSY_CONTENT_DIR;
    return root;
}

// Copies `from` into `to` (the asset store refuses links that lead out of its folder), but writes the files of
// `rewritten` (paths relative to the content root) with their projectile actions firing `volley` projectiles at once.
void MirrorContent(const std::filesystem::path& from, const std::filesystem::path& to, const std::string& relative,
                   int volley)
{
    std::filesystem::create_directories(to);
    for (const std::filesystem::directory_entry& entry : std::filesystem::directory_iterator(from)) {
        const std::string name = entry.path().filename().string();
        const std::string path = relative.empty() ? name : relative + "/" + name;
        const bool leadsToRewrite =
            std::any_of(std::begin(kVolleyAssets), std::end(kVolleyAssets),
                        [&](const char* asset) { return std::string_view(asset).starts_with(path); });
        if (!leadsToRewrite) {
            std::filesystem::copy(entry.path(), to / name, std::filesystem::copy_options::recursive);
        } else if (entry.is_directory()) {
            MirrorContent(entry.path(), to / name, path, volley);
        } else {
            std::ifstream in(entry.path());
            const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
            std::string out = std::regex_replace(text, std::regex(R"("MaxCount": *[0-9]+)"),
                                                 "\"MaxCount\": " + std::to_string(volley));
            out = std::regex_replace(out, std::regex(R"("ShootInterval": *[0-9.]+)"), "\"ShootInterval\": 0.0");
            if (out == text)
                throw std::runtime_error("busy stage: no projectile count to rewrite in " + path);
            std::ofstream(to / name) << out;
        }
    }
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
    bool furnished = false;
    bool deployed = false;
};

BusyStage::BusyStage(BusyStageConfig config) : m_config(std::move(config)), m_field(std::make_unique<Field>())
{
    m_dataDir = FreshDataDir();
    app::Options options;
    options.headless = true;
    options.fresh = true;
    options.dataDir = m_dataDir / "store";
    std::filesystem::create_directories(m_dataDir / "store");
    if (m_config.volley > 0) {
        MirrorContent(ShippedContent(), m_dataDir / "content", "", m_config.volley);
        options.contentRoot = m_dataDir / "content";
    }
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
        if (!m_field->furnished)
            Furnish();
        if (GameManager::HasInstance() && GameManager::instance()->LastForwardedState() == EGameState::ON_PLAY) {
            Deploy();
            return true;
        }
    }
    return false;
}

void BusyStage::Furnish()
{
    // The player's own formation is filled once its dice and formations are loaded, before the
    // stage gets ready for play: the stage's start then deploys every cell through the player.
    KorvanePlayer* player = KorvanePlayer::Player();
    FormationSystem* formations = player ? player->FormationSys() : nullptr;
    if (!formations || !player->DiceSys() || !player->IsFormationReady())
        return;
    Formation& formation = formations->ActiveFormation();
    const GridInfo grid = formation.Grid();
    std::vector<DiceDeployedData> cells;
    for (int h = 0; h < grid.horizontalCount; ++h) {
        for (int v = 0; v < grid.verticalCount; ++v) {
            const GridCoordinate coord{h, v};
            const char* key = formation.IsCenter(coord)
                ? kRoyalDice
                : kBoardDice[static_cast<std::size_t>(h + v) % std::size(kBoardDice)];
            DiceClass* dice = player->AddDice(std::make_unique<DiceClass>(key, kDiceLevel, 0, 0), false);
            if (dice)
                cells.emplace_back(dice, coord);
        }
    }
    formation.UpdateFormation(std::move(cells));
    m_field->furnished = true;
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
    m_field->deployed = true;
    TopUp();
}

std::size_t BusyStage::DiceUnits() const
{
    StagePlayer* units = Units();
    return units ? units->DiceControllers().size() : 0;
}

void BusyStage::TopUp()
{
    Refill();
    KeepCoolTimes();
}

void BusyStage::Refill()
{
    // The spawner brings at most one monster a frame of its own accord; a busy field loses more,
    // so it is filled up before every frame.
    if (Spawner* spawner = m_field->spawner.Get(); spawner && m_field->deployed)
        spawner->Fill();
}

void BusyStage::KeepCoolTimes()
{
    // A unit's skills are bound afresh when its body reaches its cell, so the cool time is kept
    // on them before every frame (setting the same cool time again changes nothing).
    if (m_config.coolTime > 0.0f && m_field->deployed)
        if (StagePlayer* units = Units())
            for (IDiceController* unit : units->DiceControllers())
                if (auto* dice = dynamic_cast<DiceController*>(unit))
                    for (const std::unique_ptr<Skill>& skill : dice->Skills())
                        if (auto* active = dynamic_cast<ActiveSkill*>(skill.get()))
                            active->UpdateRunTimeCool(m_config.coolTime);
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
