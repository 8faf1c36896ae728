/*
 * Holds the player's level, experience and grade, makes the systems around them and takes them
 * through the start-up. With the loader, OnPreLoad prepares the tables and the clock, the steps
 * from GetLoadSequences make and load the systems, and OnPostLoad connects them; LocalLoad does
 * the same in one call from the preference store. Both ways pass records through ApplyRecord, and
 * a failure ends in FailLoad, which sets m_loadFailed and stops saving. During play, AddDice,
 * RemoveDice and AutoMerge change the dice and tell listeners, among them the formation.
 */
#include "game/player/korvane_player.h"

#include <algorithm>
#include <chrono>
#include <limits>

#include "engine/core/bind_live.h"
#include "engine/log/log.h"
#include "engine/prefs/preference_store.h"
#include "engine/routine/waits.h"
#include "engine/runtime/device_clock.h"
#include "game/battle_events/battle_events.h"
#include "game/core/time/time_manager.h"
#include "game/online/network_controller.h"
#include "game/online/network_manager.h"
#include "game/online/platform/ads_controller.h"
#include "game/online/platform/iap_manager.h"
#include "game/player/condition/player_level_require_condition.h"
#include "game/player/formation/auto_deploy.h"
#include "game/player/game_config_controller.h"
#include "game/player/load_failure_notice.h"
#include "game/player/records/game_player_pref.h"
#include "game/player/records/json_record_io.h"
#include "game/progression/mail/mail_system.h"
#include "game/progression/shop/product_group.h"
#include "game/progression/shop/shop_product.h"
#include "game/tables/tables.h"

namespace korvane {

namespace {

// A value outside the enum has no name, so its number is shown; ValidGrade needs this to log a bad
// grade.
std::string GradeText(EUserGrade grade)
{
    const std::string_view name = engine::EnumName(grade);
    return name.empty() ? std::to_string(static_cast<int>(grade)) : std::string(name);
}

EUserGrade ValidGrade(EUserGrade grade, const char* what)
{
    // Grades compare by their number: one below E5 becomes E5 and one above MAX becomes MAX.
    const EUserGrade valid = std::clamp(grade, EUserGrade::E5, EUserGrade::MAX);
    if (valid != grade)
        engine::Log::Warning(std::string(what) + " " + GradeText(grade) + " is outside E5 … MAX; " + GradeText(valid) +
                             " is used");
    return valid;
}

// b must not be negative, or the subtraction itself would overflow; AddLevelExp turns negative
// gains away first. Comparing a with max - b avoids computing a sum that does not fit: for b = 10
// and a = max - 3 the test holds and the answer is max.
std::int64_t SaturatingAdd(std::int64_t a, std::int64_t b)
{
    return a > std::numeric_limits<std::int64_t>::max() - b ? std::numeric_limits<std::int64_t>::max() : a + b;
}

} // namespace

KorvanePlayer::KorvanePlayer() : IJsonSerializable(JsonRecordIoOf<KorvanePlayerData>()) {}

void KorvanePlayer::Awake()
{
    DestroyIfDuplicate();
    // The bindings below are shared by the whole game, so a duplicate must not take them over from
    // the accepted instance.
    if (instance() == this) {
        RewardContainer::BindReceiver(this);
        // This hands out the address of a member, so OnDestroy has to take it back before the
        // player goes.
        PlayerLevelRequireCondition::BindLevel(&m_level);
        // The rewarded ads answer as watched while the ad-free period runs.
        AdsController::SetBlockAdsQuery([] { return AdsSystem::BlockAds(); });
        m_kills = BattleEvents::onKill().Connect(
            [this](const KillRecord&) { m_killCount.SetValue(m_killCount.Value() + 1); });
    }
}

void KorvanePlayer::OnDestroy()
{
    // The shop outlives the player; a delivery after this must wait for the next player's load.
    if (m_shop)
        m_shop->StopListening();
    // Unbinds just what still points here. A duplicate being destroyed, or a player whose
    // successor has already bound itself, would otherwise cut off the live one.
    if (RewardContainer::Receiver() == this)
        RewardContainer::BindReceiver(nullptr);
    if (PlayerLevelRequireCondition::BoundLevel() == &m_level)
        PlayerLevelRequireCondition::BindLevel(nullptr);
}

void KorvanePlayer::OnApplicationPause(bool paused)
{
    if (!paused)
        return;
    // The settings go into the preference store first, so that they are part of what the store's
    // own Save writes.
    GameConfigController::instance()->Save();
    engine::Prefs::Save();
}

// --- start-up load ----------------------------------------------------------------------------

bool KorvanePlayer::Prepare()
{
    // Forgets what an earlier load noted, since DeployNewPlayerFormation reads this list to
    // recognise a new player.
    m_missingRecords.clear();
    // The tables come before any record, because reading a record can depend on them: Load limits
    // the stored level by the number of AccountLevel rows.
    const Pellam::Table::LoadStatus status = Vessa::Tables::LoadFromResources();
    if (!status.ok) {
        FailLoad("the data tables do not load: " + status.error);
        return false;
    }
    // No server time is known before the login: the clock starts from the device's UTC time.
    const auto sinceEpoch = engine::DeviceClock::UtcNow().time_since_epoch();
    // A tick is 100 nanoseconds, hence the division: 1.5 seconds are 1,500,000,000 ns, or
    // 15,000,000 ticks. The sum below shifts the count from the Unix epoch to the origin of
    // DateTime.
    const std::int64_t ticks = std::chrono::duration_cast<std::chrono::nanoseconds>(sinceEpoch).count() / 100;
    TimeManager::Initialize(engine::DateTime(engine::DateTime::UnixEpochTicks + ticks, engine::EDateTimeKind::UTC));
    return true;
}

void KorvanePlayer::OnPreLoad()
{
    // Prepare has set m_loadFailed through FailLoad, so load steps that still run return at their
    // first check.
    if (!Prepare()) {
        DataLoader::instance()->ReportFailure(m_loadFailureReason);
        return;
    }
    // The mailbox polls from now on, on an object of its own kept across scenes.
    if (MailSystem* mailbox = MailSystem::instance())
        mailbox->Initialize();
    // The shop lives on from an earlier load: until this one is loaded, a delivery granted there
    // would go into records that are about to be replaced (and the inventory is not loaded yet).
    if (ShopSystem::HasInstance())
        ShopSystem::instance()->StopListening();
    if (IAPManager* purchases = IAPManager::instance())
        purchases->Initialize();
}

std::vector<LoadSequenceDelegate> KorvanePlayer::GetLoadSequences()
{
    std::vector<LoadSequenceDelegate> steps;
    m_loadedSteps.clear();
    // The Ref lets a routine notice that the player was destroyed, which a plain this could not.
    // Each lambda passes its captures by value to the static coroutine LoadStep, whose frame keeps
    // its own copies, so the routine does not depend on the lambda staying alive.
    engine::Ref<KorvanePlayer> self(this);
    for (std::size_t i = 0; i < PlayerLoadSteps().size(); ++i)
        steps.push_back([self, i]() -> engine::Routine { return LoadStep(self, i); });
    return steps;
}

engine::Routine KorvanePlayer::LoadStep(engine::Ref<KorvanePlayer> self, std::size_t index)
{
    KorvanePlayer* player = self.Get();
    if (!player || player->m_loadFailed)
        co_return;
    const PlayerLoadStep& step = PlayerLoadSteps()[index];
    // The system must be made before the wait, because LoadSys looks it up by its table when the
    // record is there.
    player->MakeSystem(step);
    co_await LoadSys(self, step.table);
    // The player may have been destroyed during the wait, so the pointer is fetched again. The
    // step in which the failure happened reports it; steps started afterwards leave at the top and
    // do not report it again.
    player = self.Get();
    if (player && player->m_loadFailed)
        DataLoader::instance()->ReportFailure(player->m_loadFailureReason);
    // One step a frame, so the loading bar shows the steps go by.
    co_await engine::NextFrame();
}

engine::Routine KorvanePlayer::LoadSys(engine::Ref<KorvanePlayer> self, ETableName table)
{
    KorvanePlayer* player = self.Get();
    if (!player)
        co_return;
    if (NetworkManager::Settings().isLocalData) {
        // A local record is applied at once, without a request. The result can be dropped: a
        // failure has already gone through FailLoad, and LoadStep checks m_loadFailed next.
        player->ApplyRecord(*player->System(table), GamePlayerPref::LoadText(TableNameText(table)));
        co_return;
    }
    // The controller sets up the request runner and the protocols when it is made.
    if (!NetworkController::instance()) {
        player->FailLoad("the record \"" + std::string(TableNameText(table)) + "\" cannot be asked for");
        co_return;
    }
    // A record that does not read, or does not decode, ends the start-up in the error popup.
    NetworkController::LoadRecord apply = [self, table](const std::string& text) {
        // This runs when the answer arrives, so the player and the system are looked up anew. With
        // either of them gone there is nothing to fill, and true keeps that from counting as an
        // unreadable record.
        KorvanePlayer* loading = self.Get();
        IJsonSerializable<>* system = loading ? loading->System(table) : nullptr;
        return !system || loading->ApplyRecord(*system, text);
    };
    // Loading on would leave this system at its defaults, which its first change would save over
    // the server's copy.
    std::function<void()> fail = [self, table] {
        // A record that did not read has already set m_loadFailed with a more exact reason, which
        // is left to stand.
        KorvanePlayer* loading = self.Get();
        if (loading && !loading->m_loadFailed)
            loading->FailLoad("the record \"" + std::string(TableNameText(table)) + "\" did not load from the backend");
    };
    // The routine is made before it is awaited: GCC 12 destroys the converted temporaries of a
    // co_await operand twice.
    engine::Routine load =
        NetworkController::RequestLoad(std::string(TableNameText(table)), std::move(apply), std::move(fail));
    co_await std::move(load);
}

// Registers the system under its table, where LoadSys and the answer to a backend request find it
// through System(table). The entry is a plain pointer; ownership stays with members such as
// m_diceSys or, for the shop, outside the player.
IJsonSerializable<>& KorvanePlayer::MakeSystem(const PlayerLoadStep& step)
{
    IJsonSerializable<>& system = step.make(*this);
    m_systems[static_cast<std::size_t>(step.table)] = &system;
    m_loadedSteps.push_back(step.table);
    return system;
}

// A record kept earlier for the same table is destroyed here, so a reference from an earlier call
// must not be used afterwards.
PassThroughRecord& KorvanePlayer::KeepRecord(ETableName table)
{
    auto& slot = m_keptRecords[static_cast<std::size_t>(table)];
    slot = std::make_unique<PassThroughRecord>(table);
    return *slot;
}

bool KorvanePlayer::ApplyRecord(IJsonSerializable<>& system, std::string_view text)
{
    // Empty text means that nothing was stored. It is noted as missing but is no failure yet:
    // LoadJson still receives it and decides.
    if (text.empty())
        m_missingRecords.push_back(system.Table());
    std::string error;
    if (system.LoadJson(text, &error))
        return true;
    const std::string table(system.tableName());
    // The copy is made before FailLoad so that the message can name it; when no copy was made, the
    // message leaves that part out. m_unreadable tells LocalLoad which record its notice is about.
    const std::optional<std::filesystem::path> copy = GamePlayerPref::KeepUnreadable(table, text);
    m_unreadable = system.Table();
    FailLoad("the saved record \"" + table + "\" does not read (" + error + "); it is left as it is" +
             (copy ? " and copied to " + copy->string() : std::string()));
    return false;
}

void KorvanePlayer::FailLoad(std::string reason)
{
    engine::Log::Error(reason);
    // Later failures are logged but do not replace the first reason, which is the one handed to
    // the DataLoader.
    if (!m_loadFailed)
        m_loadFailureReason = std::move(reason);
    m_loadFailed = true;
    // Nothing is saved after a failed load: a system left at its defaults must not replace what
    // is stored.
    if (NetworkController* network = NetworkController::instance())
        network->StopSaving();
}

void KorvanePlayer::OnPostLoad()
{
    // The list follows SerializableSystemOrder, whatever order the systems were loaded in, and
    // leaves out tables that have no system.
    m_serializableSystems.clear();
    for (const ETableName table : SerializableSystemOrder())
        if (IJsonSerializable<>* system = System(table))
            m_serializableSystems.push_back(system);
    if (m_formationSys) {
        // This waits until loading is over, so the formation gets the full dice list whichever of
        // the two records was read first.
        m_formationSys->Initialize(m_diceSys ? m_diceSys->DiceList() : std::vector<DiceClass*>{});
        m_formationDiceRemoved = onDiceRemoved.Add([this](DiceClass& dice) {
            if (m_formationSys)
                m_formationSys->OnDiceRemoved(dice);
        });
    }
    if (m_coordLockSys)
        m_coordLockUpdates = m_coordLockSys->onUpdated.Add([this] {
            // The return value of the source decides, not the pointer: UpdateCoordLock is given
            // whatever stage the source filled in, null included.
            const Stage* stage = nullptr;
            if (m_stageSource && m_stageSource(stage))
                UpdateCoordLock(stage);
        });
    // The special abilities raise the dungeons' daily refill first, so a refill that fell due
    // while the game was closed fills to the raised count.
    if (m_specialAbilities)
        m_specialAbilities->ApplyAbilityEffects();
    BuildUidPool();
    if (m_dungeons)
        m_dungeons->ApplyDueRefills();
    m_initialized = true;
    // Last: a purchase the store hands over during the start-up is granted into loaded systems.
    if (m_shop)
        m_shop->ListenToDeliveries();
}

void KorvanePlayer::DeployNewPlayerFormation()
{
    // A missing record marks a new player. Someone who saved an empty formation has a record, so
    // theirs stays empty instead of being filled automatically.
    const bool missing =
        std::find(m_missingRecords.begin(), m_missingRecords.end(), ETableName::Formation) != m_missingRecords.end();
    if (!missing || !m_formationSys || m_formationSys->ActiveFormation().IsReady())
        return;
    m_formationSys->ActiveFormation().UpdateFormation(AutoDeployFormation());
}

EResult KorvanePlayer::LocalLoad()
{
    // A call after a finished load changes nothing and still answers SUCCESS.
    if (m_initialized)
        return EResult::SUCCESS;
    if (!NetworkManager::Settings().isLocalData) {
        engine::Log::Error("a load from the preference store was asked for with the backend; nothing is loaded");
        ShowLoadFailureNotice(std::nullopt);
        return EResult::FAILURE;
    }
    // A failed load is not tried again, since m_loadFailed is tested before Prepare runs. The
    // notice names a record if one did not read; a failure of the tables sets none.
    if (m_loadFailed || !Prepare()) {
        ShowLoadFailureNotice(m_unreadable);
        return EResult::FAILURE;
    }
    // Makes and loads in pairs as LoadStep does, but without waiting. The first unreadable record
    // ends the loop, so OnPostLoad does not run and m_initialized stays false. A table in
    // LocalLoadOrder must have a load step, because the result of FindLoadStep is dereferenced
    // directly.
    for (const ETableName table : LocalLoadOrder()) {
        IJsonSerializable<>& system = MakeSystem(*FindLoadStep(table));
        if (!ApplyRecord(system, GamePlayerPref::LoadText(system.tableName()))) {
            ShowLoadFailureNotice(m_unreadable);
            return EResult::FAILURE;
        }
    }
    OnPostLoad();
    return EResult::SUCCESS;
}

void KorvanePlayer::Dispose() { TimeManager::Dispose(); }

FeatureSystem& KorvanePlayer::NewFeatures()
{
    // The sources are questions answered when asked, not values taken now. The features can
    // therefore be made before the dungeons, the ads or the shop; until those exist the answers
    // are null or an empty list.
    FeatureSources sources;
    sources.dungeons = engine::BindLive(
        this, [](const KorvanePlayer& player) -> std::shared_ptr<DungeonSystem> { return player.m_dungeons; });
    sources.removeAdsTimer = engine::BindLive(this, [](const KorvanePlayer& player) -> std::shared_ptr<Timer> {
        return player.m_ads ? player.m_ads->Timer() : nullptr;
    });
    sources.removeAdsProducts = engine::BindLive(this, [](const KorvanePlayer& player) {
        std::vector<std::shared_ptr<ShopProduct>> products;
        const ProductGroup* group =
            player.m_shop ? player.m_shop->Group(EProductCategory::HOME_PRODUCT_REMOVE_ADS) : nullptr;
        // The shop owns its products for the whole run: the popup's list holds them without owning.
        if (group)
            for (KorvaneShopProduct* product : group->Products())
                products.push_back(std::shared_ptr<ShopProduct>(std::shared_ptr<void>(), product));
        return products;
    });
    sources.mail = []() -> std::shared_ptr<MailSystem> {
        // HasInstance is asked first so that a mere look at the mail does not bring a mailbox into
        // being.
        MailSystem* mail = MailSystem::HasInstance() ? MailSystem::instance() : nullptr;
        // The empty owner gives a shared_ptr that points at the mailbox without a claim on it: its
        // use_count is 0 and its end deletes nothing. Test the pointer, not the count, to see
        // whether there is a mailbox.
        return mail ? std::shared_ptr<MailSystem>(std::shared_ptr<void>(), mail) : nullptr;
    };
    m_features = std::make_unique<FeatureSystem>(std::move(sources));
    return *m_features;
}

InventorySystem& KorvanePlayer::NewInventory()
{
    // Assigning a new inventory destroys the one before it, so Bind has to follow each time or the
    // global binding would point at the old object.
    m_inventory = std::make_unique<InventorySystem>();
    InventorySystem::Bind(m_inventory.get());
    return *m_inventory;
}

ChapterSystem& KorvanePlayer::NewChapters()
{
    m_chapters = std::make_unique<ChapterSystem>(m_level);
    return *m_chapters;
}

GradeChallengeSystem& KorvanePlayer::NewGradeChallenges()
{
    m_gradeChallenges = std::make_unique<GradeChallengeSystem>(m_grade);
    return *m_gradeChallenges;
}

AccountLevelRewardSystem& KorvanePlayer::NewAccountLevelRewards()
{
    m_accountLevelRewards = std::make_unique<AccountLevelRewardSystem>(m_level);
    return *m_accountLevelRewards;
}

ChallengeSystem& KorvanePlayer::NewChallenges()
{
    // The pointer is handed over as it is now, so chapters made later would not reach these
    // challenges; the chapters have to be made first.
    if (!m_chapters)
        engine::Log::Error("the challenges were made before the chapters; none opens from a saved clear");
    m_challenges = std::make_unique<ChallengeSystem>(m_chapters.get());
    return *m_challenges;
}

DungeonSystem& KorvanePlayer::NewDungeons()
{
    // Ownership is shared here because NewFeatures hands the dungeons out as a shared_ptr.
    m_dungeons = std::make_shared<DungeonSystem>();
    return *m_dungeons;
}

AdsSystem& KorvanePlayer::NewAds()
{
    m_ads = std::make_unique<AdsSystem>();
    return *m_ads;
}

ShopSystem& KorvanePlayer::InitializeShop()
{
    ProductContentGachaDice::BindKindLock(
        engine::BindLive(this, [](const KorvanePlayer& player, const std::string& diceKey) {
            // A key without a kind, or a question before the kinds are loaded, answers false,
            // meaning not locked.
            const DiceInfo* kind = player.m_diceInfoSys ? player.m_diceInfoSys->Item(diceKey) : nullptr;
            return kind && !kind->UnLocked();
        }));
    // The shop comes from its own instance() and is not owned by the player, so Initialize can run
    // on a shop that an earlier load has already used.
    m_shop = ShopSystem::instance();
    m_shop->Initialize();
    return *m_shop;
}

TutorialSystem& KorvanePlayer::MakeTutorialSys()
{
    m_tutorial = std::make_unique<TutorialSystem>();
    return *m_tutorial;
}

SpecialAbilitySystem& KorvanePlayer::MakeSpecialAbilitySys()
{
    // The targets are collected each time the callback runs, so systems made after this one are
    // still found. One that does not exist yet is passed as null.
    m_specialAbilities = std::make_unique<SpecialAbilitySystem>(m_level, [this] {
        return SpecialAbilityTargets{m_diceInfoSys.get(), m_formationSys.get(), m_boosts, m_dungeons.get(), m_shop};
    });
    return *m_specialAbilities;
}

BoostSystem& KorvanePlayer::InitializeBoosts()
{
    m_boosts = BoostSystem::instance();
    m_boosts->Initialize();
    return *m_boosts;
}

// --- stages and rewards -----------------------------------------------------------------------

void KorvanePlayer::StageCleared(const Stage& stage)
{
    // Any cleared stage may open a boss challenge.
    if (m_challenges)
        m_challenges->AnyStageCleared(stage);
    // The clear is recorded before the locks are reevaluated below, because they ask IsClearStage,
    // which reads the chapters. In the other order a lock waiting for this stage would stay shut.
    if (stage.ChallengeType == EChallengeType::GRADE && m_gradeChallenges)
        m_gradeChallenges->AnyStageCleared(stage);
    else if (stage.ChallengeType == EChallengeType::CHAPTER && m_chapters)
        m_chapters->AnyStageCleared(stage);
    // A lock that waits for a stage opens with its clear, not only at the next grade change.
    if (m_coordLockSys)
        m_coordLockSys->Reevaluate();
}

bool KorvanePlayer::IsClearStage(const std::string& stageKey) const
{
    // The chapters alone answer here: before they are made no stage counts as cleared, and a clear
    // held just by the grade challenges is not seen.
    return m_chapters && m_chapters->StageCleared(stageKey);
}

void KorvanePlayer::AddGoldBoostCharge(std::int64_t value)
{
    // A charge that comes before the boosts exist is logged and dropped, not kept for later.
    // AddRemoveAdsPeriod treats an early period the same way.
    if (m_boosts)
        m_boosts->AddBoost(EBoostType::GOLD_PER_KILL, value);
    else
        engine::Log::Error("gold-boost charge of " + std::to_string(value) + " came before the boosts loaded");
}

void KorvanePlayer::AddRemoveAdsPeriod(engine::TimeSpan period)
{
    if (m_ads)
        m_ads->AddExpirationPeriod(period);
    else
        engine::Log::Error("an ad-free period of " + std::to_string(period.TotalDays()) +
                           " days came before the ads loaded");
}

bool KorvanePlayer::ReceiveDice(const Vessa::GeneratedDice& dice)
{
    // Both systems are checked before anything changes. AddDice can still refuse an unknown kind,
    // and then no rank experience is given either, so a failed grant leaves nothing behind.
    if (!m_diceSys || !m_diceInfoSys) {
        engine::Log::Error("the dice \"" + dice.DiceKey + "\" was granted before the dice loaded");
        return false;
    }
    if (!AddDice(std::make_unique<DiceClass>(dice.DiceKey, dice.Level, dice.InitRankExp, 0), true))
        return false;
    m_diceInfoSys->AddRankExp(dice.DiceKey, dice.InitRankExp);
    return true;
}

// --- saved record -----------------------------------------------------------------------------

KorvanePlayerData KorvanePlayer::Save() const
{
    // Whether this is the last level is not stored; TakeLevelRow works it out again from the level
    // on loading.
    KorvanePlayerData record;
    record.Level = m_level.Value();
    record.LevelExp = m_levelExp.Value();
    record.Grade = m_grade.Value();
    return record;
}

void KorvanePlayer::Load(const KorvanePlayerData* record)
{
    if (record) {
        m_grade.SetValue(ValidGrade(record->Grade, "the stored grade"));
        // The inner max keeps the range valid when the table is empty: std::clamp needs an upper
        // bound of at least 1 here, and LevelMax would be 0.
        const int level = std::clamp(record->Level, 1, std::max(1, LevelMax()));
        if (level != record->Level)
            engine::Log::Warning("the stored level " + std::to_string(record->Level) + " is outside 1 … " +
                                 std::to_string(LevelMax()) + "; level " + std::to_string(level) + " is used");
        // The row is taken before the level is published, so code reacting to the new level
        // already finds the matching row.
        TakeLevelRow(level);
        m_level.SetValue(level);
        if (record->LevelExp < 0)
            engine::Log::Warning("the stored experience " + std::to_string(record->LevelExp) +
                                 " is below 0; 0 is used");
        m_levelExp.SetValue(std::max<std::int64_t>(record->LevelExp, 0));
        return;
    }
    // Without a record the starting values stand, but their row is still needed: the experience
    // methods read m_rowAccountLevel and m_maxLevel.
    TakeLevelRow(m_level.Value());
}

void KorvanePlayer::QueueSave() const
{
    if (NetworkController* network = NetworkController::instance())
        network->Save(*this);
}

// --- dice -------------------------------------------------------------------------------------

DiceSystem& KorvanePlayer::MakeDiceSys()
{
    m_diceSys = std::make_unique<DiceSystem>();
    return *m_diceSys;
}

DiceInfoSystem& KorvanePlayer::MakeDiceInfoSys()
{
    // The kinds are given the dice as they are at this moment, so the dice must be made and loaded
    // earlier; otherwise the kinds start from an empty list.
    m_diceInfoSys = std::make_unique<DiceInfoSystem>(m_diceSys ? m_diceSys->DiceList() : std::vector<DiceClass*>{});
    return *m_diceInfoSys;
}

FormationSystem& KorvanePlayer::MakeFormationSys()
{
    // The formation asks for the dice through a callback, so dice gained later are included and
    // the dice system may even be made afterwards.
    m_formationSys = std::make_unique<FormationSystem>(
        GridInfo(7, 3), [this] { return m_diceSys ? m_diceSys->DiceList() : std::vector<DiceClass*>{}; });
    return *m_formationSys;
}

CoordLockSystem& KorvanePlayer::MakeCoordLockSys()
{
    // The locks ask about a stage through a callback, so a clear recorded after this point is seen
    // at the next Reevaluate.
    m_coordLockSys = std::make_unique<CoordLockSystem>(
        m_grade, [this](const std::string& stageKey) { return IsClearStage(stageKey); });
    return *m_coordLockSys;
}

SlotEffectGachaSystem& KorvanePlayer::MakeSlotEffectGachaSys()
{
    // The slot effects follow the active index of this formation object and take over its grid, so
    // the formation has to exist first and must outlive them.
    if (!m_formationSys)
        MakeFormationSys();
    m_slotEffectGachaSys = std::make_unique<SlotEffectGachaSystem>();
    m_slotEffectGachaSys->Initialize(m_level, m_formationSys->ActiveIndexRP(),
                                     m_formationSys->ActiveFormation().Grid());
    return *m_slotEffectGachaSys;
}

std::vector<DiceDeployedData> KorvanePlayer::AutoDeployFormation() const
{
    if (!m_formationSys || !m_diceSys)
        return {};
    // The namespace is spelled out because the member of the same name hides the free function.
    // Without slot effects the deployment is worked out from the dice alone.
    return korvane::AutoDeployFormation(m_formationSys->ActiveFormation(), m_diceSys->DiceList(),
                                        m_slotEffectGachaSys ? m_slotEffectGachaSys->ActiveDeployEffects()
                                                             : std::vector<AutoDeployEffect>{});
}

EResult KorvanePlayer::AutoMerge(int level, EDiceGrade grade)
{
    if (!m_diceInfoSys || !m_diceSys)
        return EResult::FAIL_AUTO_MERGE_TARGET_ZERO;
    // The kinds are chosen before any merging starts: owned ones whose leader dice has a row of
    // the asked grade. With none, the answer is a failure and nothing has changed.
    std::vector<DiceInfo*> kinds;
    for (const auto& info : m_diceInfoSys->DiceInfoList()) {
        const Vessa::RowDice* row = info->LeaderDice().Row();
        if (info->bOwned() && row && row->Grade == grade)
            kinds.push_back(info.get());
    }
    if (kinds.empty())
        return EResult::FAIL_AUTO_MERGE_TARGET_ZERO;
    // Deployed dice are kept out of the merge. Without a formation system no dice counts as
    // deployed, so all may be used.
    auto undeployed = [this](const DiceClass& dice) {
        return !m_formationSys || m_formationSys->DiceNotDeployed(dice);
    };
    for (DiceInfo* kind : kinds) {
        for (DiceClass* consumed : kind->AutoMerge(level, undeployed)) {
            // removed holds the dice alive until the end of this pass, so listeners can still read
            // it. Clear comes after the event for the same reason: before it, they would find a
            // dice already emptied.
            std::unique_ptr<DiceClass> removed = m_diceSys->RemoveDice(*consumed);
            onDiceRemoved.Invoke(*consumed);
            consumed->Clear();
        }
    }
    // The dice above were taken out of the dice system directly, not through RemoveDice and its
    // RemoveMember, so the kinds are regrouped once after all merges. SUCCESS is answered even
    // when no kind had anything to merge.
    m_diceSys->GroupByKind(m_diceInfoSys->DiceInfoList());
    return EResult::SUCCESS;
}

const std::vector<std::unique_ptr<DiceClass>>& KorvanePlayer::DiceItems() const
{
    // Before the dice system exists callers get this empty list, so the reference they hold is
    // valid and a loop over it simply does nothing.
    static const std::vector<std::unique_ptr<DiceClass>> none;
    return m_diceSys ? m_diceSys->Dices() : none;
}

void KorvanePlayer::BuildUidPool()
{
    // The pool starts over with the uids 0 to precacheIdCount - 1; UpdatePrecacheDiceId then
    // enlarges it if the loaded dice already need more.
    m_precacheIdStart = 0;
    m_uidEntries.resize(precacheIdCount);
    for (int i = 0; i < precacheIdCount; ++i)
        m_uidEntries[static_cast<std::size_t>(i)] = i;
    UpdatePrecacheDiceId();
}

void KorvanePlayer::UpdatePrecacheDiceId()
{
    // The pool must hold more uids than there are dice, which is why equal sizes also grow it: n
    // dice can occupy at most n different uids, so one of n + 1 is sure to be free. Each round
    // adds the next block, the second starting at precacheIdCount, so no uid appears twice.
    while (DiceItems().size() >= m_uidEntries.size()) {
        m_precacheIdStart += precacheIdCount;
        for (int i = 0; i < precacheIdCount; ++i)
            m_uidEntries.push_back(m_precacheIdStart + i);
    }
}

int KorvanePlayer::GetDiceNewUid()
{
    // The pool is empty until OnPostLoad builds it, so a dice added earlier builds it here.
    if (m_uidEntries.empty())
        BuildUidPool();
    UpdatePrecacheDiceId();
    std::vector<int> used;
    used.reserve(DiceItems().size());
    for (const auto& dice : DiceItems())
        used.push_back(dice->UId());
    // Sorting is what makes the binary search below valid. The pool is in rising order, so the
    // lowest free uid wins: with 0, 1 and 3 in use the answer is 2. The uid of a removed dice is
    // therefore given out again.
    std::sort(used.begin(), used.end());
    for (const int uid : m_uidEntries) {
        if (!std::binary_search(used.begin(), used.end(), uid))
            return uid;
    }
    // The pool is larger than the number of dice, so the loop finds a free uid before this point.
    return 0;
}

DiceClass* KorvanePlayer::AddDice(std::unique_ptr<DiceClass> dice, bool notify)
{
    if (!dice || !m_diceSys || !m_diceInfoSys)
        return nullptr;
    // The kind is looked up before anything is changed, so a refused dice is in no list; it is
    // destroyed with the argument, as the player took ownership.
    DiceInfo* kind = dice->Row() ? m_diceInfoSys->Item(dice->Row()->Key) : nullptr;
    if (!kind) {
        engine::Log::Error("a dice of kind \"" + dice->Key() + "\", which is not a Dice key, is not added");
        return nullptr;
    }
    // The dice is not in the list yet, so the uid it came with does not count as used and is
    // simply replaced. After the move below, dice is empty and added is the way to reach it.
    dice->UpdateUid(GetDiceNewUid());
    DiceClass& added = m_diceSys->AddDice(std::move(dice));
    kind->AddMember(added);
    // Listeners are told last, when the dice has its uid and belongs to both the dice system and
    // its kind.
    if (notify)
        onDiceAdded.Invoke(added);
    return &added;
}

std::unique_ptr<DiceClass> KorvanePlayer::RemoveDice(DiceClass& dice)
{
    // The kind lets go of the dice first, while its row can still be read to find that kind.
    if (m_diceInfoSys && dice.Row()) {
        if (DiceInfo* kind = m_diceInfoSys->Item(dice.Row()->Key))
            kind->RemoveMember(dice);
    }
    // The dice system gives up ownership here, and removed keeps the dice alive while listeners,
    // the formation among them, handle the event. The caller then owns it; dropping the result
    // destroys the dice.
    std::unique_ptr<DiceClass> removed = m_diceSys ? m_diceSys->RemoveDice(dice) : nullptr;
    onDiceRemoved.Invoke(dice);
    return removed;
}

// --- level, experience and grade ----------------------------------------------------------------

int KorvanePlayer::LevelMax() const { return static_cast<int>(Vessa::Tables::AccountLevel().Count()); }

void KorvanePlayer::TakeLevelRow(int level)
{
    // Rows are found by the level written as decimal text, while LevelMax is their number, so the
    // two agree for keys running from 1 without gaps. At a gap the level counts as the last one.
    m_rowAccountLevel = Vessa::Tables::AccountLevel().Get(std::to_string(level));
    if (!m_rowAccountLevel)
        engine::Log::Warning("the AccountLevel table has no row for level " + std::to_string(level) +
                             "; it counts as the last level");
    // A row that needs no experience (0; a negative value too) is the last level.
    m_maxLevel = !m_rowAccountLevel || m_rowAccountLevel->RequireExp <= 0;
}

void KorvanePlayer::AddLevelExp(std::int64_t exp)
{
    // At the last level a gain is ignored and nothing is saved. Past this check the row exists and
    // its RequireExp is above 0, which the lines below rely on.
    if (m_maxLevel)
        return;
    if (exp < 0) {
        engine::Log::Warning("a negative experience gain (" + std::to_string(exp) + ") is ignored");
        return;
    }
    // The gain is stored before the experience changes, so code reacting to that change can read
    // how much was added.
    m_levelExpDelta = exp;
    const std::int64_t total = SaturatingAdd(m_levelExp.Value(), exp);
    m_levelExp.SetValue(total);
    const std::int64_t required = m_rowAccountLevel->RequireExp;
    // With 80 experience, a gain of 50 and 100 required, the total of 130 raises the level and
    // leaves 30. One call raises the level at most once; a larger remainder stays as experience
    // and is compared again at the next gain.
    if (total >= required) {
        const int next = std::min(m_level.Value() + 1, LevelMax());
        // TakeLevelRow comes before the level is published and also renews m_maxLevel, which
        // decides below whether the remainder is kept or set to 0. required was read earlier
        // because it belongs to the old row.
        TakeLevelRow(next);
        m_level.SetValue(next);
        m_levelExp.SetValue(m_maxLevel ? 0 : total - required);
    }
    QueueSave();
}

EResult KorvanePlayer::UpdateGrade(EUserGrade grade)
{
    // A grade out of range is brought into it and logged, and the answer is still SUCCESS.
    m_grade.SetValue(ValidGrade(grade, "the grade"));
    QueueSave();
    return EResult::SUCCESS;
}

float KorvanePlayer::LevelExpNormalized() const
{
    // The early return also guards the division: below the last level the row exists and
    // RequireExp is above 0.
    if (m_maxLevel)
        return 1.0f;
    // The division is done in double, because a float cannot hold large 64-bit counts exactly; 250
    // of 1000 gives 0.25.
    return static_cast<float>(static_cast<double>(m_levelExp.Value()) / m_rowAccountLevel->RequireExp);
}

std::string KorvanePlayer::LevelExpStr() const
{
    if (m_maxLevel)
        return "MAX";
    return std::to_string(m_levelExp.Value()) + "/" + std::to_string(m_rowAccountLevel->RequireExp);
}

} // namespace korvane
