#pragma once
// The player object: part of the entry scene and kept for the whole run. It owns every saved
// system of the player and the account level, experience and grade that other systems follow.
//
// As the start-up load target it first loads every data table and starts the game clock, then
// runs its 19 load steps (player_load_steps.h), each of which makes its system and loads the
// stored record into it: from the preference store with local data, from the backend otherwise.
// A record that does not read stops the load: its text is kept beside the store, and nothing is
// saved from then on, so the stored record is never replaced by defaults. When the application
// pauses it saves the game settings and writes the preference store.
//
// The player object knows nothing of the battle: in a stage, the stage's adapter
// (game/battle/stage/stage_player.h) plays the player and camera target over it and puts its
// formation's dice on the field, and the battle's announcements reach it as plain records.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/reactive/reactive_property.h"
#include "engine/reactive/signal.h"
#include "engine/routine/routine.h"
#include "game/core/results/e_result.h"
#include "game/core/singleton/singleton.h"
#include "game/player/dice/dice_info_system.h"
#include "game/player/dice/dice_system.h"
#include "game/player/formation/coord_lock.h"
#include "game/player/formation/formation_system.h"
#include "game/player/formation/slot_effect_gacha.h"
#include "game/player/korvane_player_data.h"
#include "game/player/player_load_steps.h"
#include "game/player/records/pass_through_record.h"
#include "game/player/special_ability/special_ability_system.h"
#include "game/player/tutorial/tutorial_system.h"
#include "game/progression/account_rewards/account_level_reward_system.h"
#include "game/progression/ads/ads_system.h"
#include "game/progression/boosts/boost_system.h"
#include "game/progression/challenges/challenge_system.h"
#include "game/progression/chapters/chapter_system.h"
#include "game/progression/dungeons/dungeon_system.h"
#include "game/progression/features/feature_system.h"
#include "game/progression/grades/grade_challenge_system.h"
#include "game/progression/inventory/inventory_system.h"
#include "game/progression/missions/mission_system.h"
#include "game/progression/rewards/i_reward_receiver.h"
#include "game/progression/shop/shop_system.h"
#include "game/services/loading/data_loader.h"

namespace Vessa {
struct RowAccountLevel;
} // namespace Vessa

namespace korvane {

class KorvanePlayer : public SceneSingleton<KorvanePlayer>,
                      public IDataLoadTarget,
                      public IJsonSerializable<KorvanePlayerData>,
                      public IRewardReceiver {
public:
    KorvanePlayer();

    // The player object of the run, or none.
    static KorvanePlayer* Player() { return HasInstance() ? instance() : nullptr; }

    // Start-up load (the data loader calls these).
    void OnPreLoad() override;
    void OnPostLoad() override;
    std::vector<LoadSequenceDelegate> GetLoadSequences() override;
    // The same load in one call, from the preference store, for a scene started without the entry
    // scene (the lobby calls it when it wakes). Nothing once the player is loaded. With the backend
    // it loads nothing (stale local records would be saved over the server's) and shows the
    // failure notice, as does a load that fails.
    EResult LocalLoad();

    // The saved record.
    KorvanePlayerData Save() const override;
    // Takes the stored level (within 1 … LevelMax), experience (0 or more) and grade (E5 … MAX);
    // a value outside is logged and brought within. Without a record the new player's values stay.
    void Load(const KorvanePlayerData* record) override;
    ETableName Table() const override { return ETableName::KorvanePlayer; }

    // Account level, experience inside the level and grade. Observers of a level-up see the level
    // change before the experience is reduced.
    const engine::IReadOnlyReactiveProperty<int>& Level() const { return m_level; }
    const engine::IReadOnlyReactiveProperty<std::int64_t>& LevelExp() const { return m_levelExp; }
    const engine::IReadOnlyReactiveProperty<EUserGrade>& Grade() const { return m_grade; }
    // The amount of the last experience gain.
    std::int64_t LevelExpDelta() const { return m_levelExpDelta; }
    // The highest level: the number of AccountLevel rows.
    int LevelMax() const;
    // The current level is the last one (its row needs no experience).
    bool IsMaxLevel() const { return m_maxLevel; }
    // Adds experience and rises at most one level; nothing at the last level or for a negative
    // amount. The player's record is queued for saving.
    void AddLevelExp(std::int64_t exp) override;
    // Sets the grade (a value outside E5 … MAX is logged and brought within) and queues the record.
    EResult UpdateGrade(EUserGrade grade);
    // 1 at the last level, else the share of the level's required experience gathered.
    float LevelExpNormalized() const;
    // "MAX" at the last level, else "<experience>/<required>".
    std::string LevelExpStr() const;

    // The system loaded under table (none before its step ran, and for Mail).
    IJsonSerializable<>* System(ETableName table) const { return m_systems[static_cast<std::size_t>(table)]; }
    // The saved systems in their saving order, once loaded.
    const std::vector<IJsonSerializable<>*>& SerializableSystems() const { return m_serializableSystems; }
    // A new kept-as-is record for table, replacing an earlier one (the load step of a system that
    // is not part of this build).
    PassThroughRecord& KeepRecord(ETableName table);

    // The player's systems (none before their load steps).
    FeatureSystem* FeatureSys() const { return m_features.get(); }
    InventorySystem* InventorySys() const { return m_inventory.get(); }
    GradeChallengeSystem* GradeChallengeSys() const { return m_gradeChallenges.get(); }
    ChapterSystem* ChapterSys() const { return m_chapters.get(); }
    AccountLevelRewardSystem* AccountLevelRewardSys() const { return m_accountLevelRewards.get(); }
    ChallengeSystem* ChallengeSys() const { return m_challenges.get(); }
    BoostSystem* BoostSys() const { return m_boosts; }
    // Shared with the dungeon popup, which shows it as its data.
    const std::shared_ptr<DungeonSystem>& DungeonSys() const { return m_dungeons; }
    AdsSystem* AdsSys() const { return m_ads.get(); }
    MissionSystem* MissionSys() const { return m_missions.get(); }
    // The shop (the process-wide one, once its step initialised it) and the special abilities.
    ShopSystem* ShopSys() const { return m_shop; }
    SpecialAbilitySystem* SpecialAbilitySys() const { return m_specialAbilities.get(); }
    // The load steps of these systems: each makes (or, for the boosts, initialises) its system.
    // The inventory becomes the one the inventory's statics work on; the challenges read the
    // chapters' saved clears, so the chapters load first.
    FeatureSystem& NewFeatures();
    InventorySystem& NewInventory();
    GradeChallengeSystem& NewGradeChallenges();
    ChapterSystem& NewChapters();
    AccountLevelRewardSystem& NewAccountLevelRewards();
    ChallengeSystem& NewChallenges();
    BoostSystem& InitializeBoosts();
    DungeonSystem& NewDungeons();
    AdsSystem& NewAds();
    // The missions count what the player's level, grade and dice do (korvane_player_missions.cpp).
    MissionSystem& NewMissions();
    // The shop's gacha leaves out the dice kinds the player has not unlocked.
    ShopSystem& InitializeShop();
    SpecialAbilitySystem& MakeSpecialAbilitySys();
    // The tutorial's saved record of completed sequences, once its load step ran (none before).
    TutorialSystem* TutorialSys() const { return m_tutorial.get(); }
    TutorialSystem& MakeTutorialSys();

    // A cleared stage reaches the chain systems: the boss challenges see every cleared stage
    // first, then a GRADE stage goes to the grade challenges and a CHAPTER stage to the chapters.
    void StageCleared(const Stage& stage);

    // --- in a stage (korvane_player_stage.cpp) ---
    // The formation's closed cells become those of the stage row's lock tags (none without a
    // stage); a new player (no formation was ever stored) gets the proposed deployment on the open
    // cells.
    void UpdateCoordLock(const Stage* stage);
    // Where the locks are taken from again when the coordinate locks change: the source answers
    // false outside a stage scene (nothing changes then), else true with the active stage (none
    // for a scene without one). The stage's adapter sets it.
    using StageSource = std::function<bool(const Stage*& stage)>;
    void SetStageSource(StageSource source) { m_stageSource = std::move(source); }
    // Whether the active formation can start a stage: a dice on the centre cell.
    bool IsFormationReady() const;
    // The kills the battle announced since the last reset (a stage's ready resets it).
    const engine::IReadOnlyReactiveProperty<int>& KillCount() const { return m_killCount; }
    void ResetKillCount() { m_killCount.SetValue(0); }

    // Reward grants beyond the inventory.
    void AddGoldBoostCharge(std::int64_t value) override;
    // Extends the ad-free period (logged and dropped before the ads step has run).
    void AddRemoveAdsPeriod(engine::TimeSpan period) override;
    // The dice collection is not part of this build yet: logged, and the dice is not given.
    bool ReceiveDice(const Vessa::GeneratedDice& dice) override;

    bool IsInitialized() const { return m_initialized; }
    // The tables whose steps have run, in order.
    const std::vector<ETableName>& LoadedSteps() const { return m_loadedSteps; }
    bool LoadFailed() const { return m_loadFailed; }
    const std::string& LoadFailureReason() const { return m_loadFailureReason; }
    // The table whose stored record did not read, when that stopped the load.
    std::optional<ETableName> UnreadableTable() const { return m_unreadable; }

    // Stops the game clock's timers and destroys its object.
    void Dispose();

    // --- dice ---
    // The owned dice and the dice kinds, once their load steps ran (none before).
    DiceSystem* DiceSys() const { return m_diceSys.get(); }
    DiceInfoSystem* DiceInfoSys() const { return m_diceInfoSys.get(); }
    DiceSystem& MakeDiceSys();
    DiceInfoSystem& MakeDiceInfoSys();
    // The owned dice, in the order they were added.
    const std::vector<std::unique_ptr<DiceClass>>& DiceItems() const;
    // A free uid: the smallest value of the pool that no owned dice holds (removed dice's uids
    // come back); the pool grows by a block while the dice fill it.
    int GetDiceNewUid();
    // The dice gets a new uid, joins the owned dice (saved) and its kind; onDiceAdded when notify.
    // None for a dice of no kind (logged; it is dropped).
    DiceClass* AddDice(std::unique_ptr<DiceClass> dice, bool notify);
    // Leaves its kind and the owned dice; onDiceRemoved is raised in any case. The dice is handed
    // back (none when it was not owned).
    std::unique_ptr<DiceClass> RemoveDice(DiceClass& dice);
    engine::Delegate<void(DiceClass&)> onDiceAdded;
    engine::Delegate<void(DiceClass&)> onDiceRemoved;

    // --- formation ---
    // The five formations and the coordinate locks, once their load steps ran (none before).
    FormationSystem* FormationSys() const { return m_formationSys.get(); }
    CoordLockSystem* CoordLockSys() const { return m_coordLockSys.get(); }
    FormationSystem& MakeFormationSys();
    CoordLockSystem& MakeCoordLockSys();
    // The slot-effect presets, once their load step ran (none before). Made after the formations:
    // the active preset follows the formation system's active index, the gachas the account level.
    SlotEffectGachaSystem* SlotEffectGachaSys() const { return m_slotEffectGachaSys.get(); }
    SlotEffectGachaSystem& MakeSlotEffectGachaSys();
    // Whether the chapter system has the stage cleared (false without one).
    bool IsClearStage(const std::string& stageKey) const;
    // A proposed deployment of the owned dice on the active formation; changes nothing.
    std::vector<DiceDeployedData> AutoDeployFormation() const;
    // Merges, for every kind of that grade, pairs of equal undeployed dice up to level; the
    // consumed dice are cleared and leave the player (onDiceRemoved each). FAIL_AUTO_MERGE_TARGET_ZERO
    // when no kind of the grade owns a dice.
    EResult AutoMerge(int level, EDiceGrade grade);

    // The uid pool: values from 0 in blocks of precacheIdCount, ascending.
    static constexpr int precacheIdCount = 10000;
    const std::vector<int>& UidEntries() const { return m_uidEntries; }

protected:
    void Awake() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;

private:
    // Load step index of the start-up: makes its system and loads it; a failure stops the loader.
    static engine::Routine LoadStep(engine::Ref<KorvanePlayer> self, std::size_t index);
    // Loads the stored record of the system made for table: from the preference store with local
    // data (within the frame), else from the backend (waiting for the reply).
    static engine::Routine LoadSys(engine::Ref<KorvanePlayer> self, ETableName table);
    // The tables and the game clock; false when the tables do not load.
    bool Prepare();
    IJsonSerializable<>& MakeSystem(const PlayerLoadStep& step);
    // Loads text into system; a text that does not read stops the load.
    bool ApplyRecord(IJsonSerializable<>& system, std::string_view text);
    void FailLoad(std::string reason);
    // The AccountLevel row of level, and whether it is the last level.
    void TakeLevelRow(int level);
    void QueueSave() const;
    void BuildUidPool();
    void UpdatePrecacheDiceId();

    // A new player owns dice but no stored formation: the proposed deployment becomes the active
    // one (and is saved as the first change).
    void DeployNewPlayerFormation();

    engine::ReactiveProperty<int> m_killCount{0};
    StageSource m_stageSource;
    engine::ScopedConnection m_coordLockUpdates;
    // The tables whose stored record was missing at the last load (a new player's).
    std::vector<ETableName> m_missingRecords;
    engine::ScopedConnection m_kills;
    engine::ScopedConnection m_purchasesToMissions;
    engine::ReactiveProperty<int> m_level{1};
    engine::ReactiveProperty<std::int64_t> m_levelExp{0};
    engine::ReactiveProperty<EUserGrade> m_grade{EUserGrade::E5};
    std::int64_t m_levelExpDelta = 0;
    const Vessa::RowAccountLevel* m_rowAccountLevel = nullptr;
    // No level row is taken before the player's record is loaded, and nothing is gained.
    bool m_maxLevel = true;

    std::unique_ptr<DiceSystem> m_diceSys;
    std::unique_ptr<DiceInfoSystem> m_diceInfoSys;
    std::unique_ptr<FormationSystem> m_formationSys;
    std::unique_ptr<CoordLockSystem> m_coordLockSys;
    std::unique_ptr<SlotEffectGachaSystem> m_slotEffectGachaSys;
    engine::ScopedConnection m_formationDiceRemoved;
    int m_precacheIdStart = 0;
    std::vector<int> m_uidEntries;

    std::array<IJsonSerializable<>*, kTableNameCount> m_systems{};
    std::array<std::unique_ptr<PassThroughRecord>, kTableNameCount> m_keptRecords;
    std::unique_ptr<FeatureSystem> m_features;
    std::unique_ptr<InventorySystem> m_inventory;
    std::unique_ptr<GradeChallengeSystem> m_gradeChallenges;
    std::unique_ptr<ChapterSystem> m_chapters;
    std::unique_ptr<AccountLevelRewardSystem> m_accountLevelRewards;
    std::unique_ptr<ChallengeSystem> m_challenges;
    BoostSystem* m_boosts = nullptr;
    std::shared_ptr<DungeonSystem> m_dungeons;
    std::unique_ptr<AdsSystem> m_ads;
    std::unique_ptr<MissionSystem> m_missions;
    ShopSystem* m_shop = nullptr;
    std::unique_ptr<SpecialAbilitySystem> m_specialAbilities;
    std::unique_ptr<TutorialSystem> m_tutorial;
    std::vector<IJsonSerializable<>*> m_serializableSystems;
    std::vector<ETableName> m_loadedSteps;
    bool m_initialized = false;
    bool m_loadFailed = false;
    std::string m_loadFailureReason;
    std::optional<ETableName> m_unreadable;
};

} // namespace korvane
