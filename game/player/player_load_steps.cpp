#include "game/player/player_load_steps.h"

#include <algorithm>

#include "game/player/korvane_player.h"

namespace korvane {

namespace {

template <ETableName Table> IJsonSerializable<>& Keep(KorvanePlayer& player) { return player.KeepRecord(Table); }

IJsonSerializable<>& Itself(KorvanePlayer& player) { return player; }

IJsonSerializable<>& OwnedDice(KorvanePlayer& player) { return player.MakeDiceSys(); }
IJsonSerializable<>& DiceKinds(KorvanePlayer& player) { return player.MakeDiceInfoSys(); }
IJsonSerializable<>& Features(KorvanePlayer& player) { return player.NewFeatures(); }
IJsonSerializable<>& Formations(KorvanePlayer& player) { return player.MakeFormationSys(); }
IJsonSerializable<>& SlotEffects(KorvanePlayer& player) { return player.MakeSlotEffectGachaSys(); }
IJsonSerializable<>& CoordLocks(KorvanePlayer& player) { return player.MakeCoordLockSys(); }
IJsonSerializable<>& Inventory(KorvanePlayer& player) { return player.NewInventory(); }
IJsonSerializable<>& GradeChallenges(KorvanePlayer& player) { return player.NewGradeChallenges(); }
IJsonSerializable<>& Chapters(KorvanePlayer& player) { return player.NewChapters(); }
IJsonSerializable<>& AccountLevelRewards(KorvanePlayer& player) { return player.NewAccountLevelRewards(); }
IJsonSerializable<>& Challenges(KorvanePlayer& player) { return player.NewChallenges(); }
IJsonSerializable<>& Boosts(KorvanePlayer& player) { return player.InitializeBoosts(); }
IJsonSerializable<>& Dungeons(KorvanePlayer& player) { return player.NewDungeons(); }
IJsonSerializable<>& Ads(KorvanePlayer& player) { return player.NewAds(); }
IJsonSerializable<>& Missions(KorvanePlayer& player) { return player.NewMissions(); }
IJsonSerializable<>& Shop(KorvanePlayer& player) { return player.InitializeShop(); }
IJsonSerializable<>& SpecialAbilities(KorvanePlayer& player) { return player.MakeSpecialAbilitySys(); }
IJsonSerializable<>& Tutorial(KorvanePlayer& player) { return player.MakeTutorialSys(); }

// The load steps, in start-up order. The order is part of the game: a system may read the systems
// of earlier steps while it is built or loaded (the dice kinds read the owned dice, formations
// find their dice by uid, the slot-effect presets follow the formation, missions unlock features).
//
// A saved system joins in three small steps:
//   1. its record class derives from IJsonRawData and lists its fields with ENGINE_JSON_FIELDS
//      (arrays default empty, so a missing one reads as empty; enumerations as SavedEnum<E>);
//   2. the system implements IJsonSerializable<Record> (Save, Load, Table; its constructor in its
//      .cpp passes JsonRecordIoOf<Record>()) and hands itself to the save queue after each change
//      of its state (NetworkController::instance()->Save(*this));
//   3. its Keep<…> entry below becomes a maker that builds the system into its player member and
//      returns it, and whatever it needs after every load goes into KorvanePlayer::OnPostLoad.
// Until then the entry keeps the stored record as it is, so runs of this build never change it.
constexpr PlayerLoadStep kSteps[] = {
    {ETableName::KorvanePlayer, Itself},
    {ETableName::Dice, OwnedDice},
    {ETableName::DiceInfo, DiceKinds},
    {ETableName::Formation, Formations},
    {ETableName::SlotEffectGacha, SlotEffects},
    {ETableName::Feature, Features},
    {ETableName::Inventory, Inventory},
    {ETableName::Shop, Shop},
    {ETableName::GradeChallenge, GradeChallenges},
    {ETableName::Chapter, Chapters},
    {ETableName::CoordLock, CoordLocks},
    {ETableName::AccountLevelReward, AccountLevelRewards},
    {ETableName::Challenge, Challenges},
    {ETableName::Boost, Boosts},
    {ETableName::Dungeon, Dungeons},
    {ETableName::SpecialAbility, SpecialAbilities},
    {ETableName::Ads, Ads},
    {ETableName::Mission, Missions},
    {ETableName::Tutorial, Tutorial},
};

constexpr ETableName kLocalLoadOrder[] = {
    ETableName::KorvanePlayer,
    ETableName::Dice,
    ETableName::DiceInfo,
    ETableName::Formation,
    ETableName::SlotEffectGacha,
    ETableName::Feature,
    ETableName::Inventory,
    ETableName::Shop,
    ETableName::GradeChallenge,
    ETableName::Chapter,
    ETableName::CoordLock,
    ETableName::AccountLevelReward,
    ETableName::Challenge,
    ETableName::Boost,
    ETableName::Dungeon,
    ETableName::SpecialAbility,
    ETableName::Ads,
    ETableName::Tutorial,
    ETableName::Mission,
};

constexpr ETableName kSerializableOrder[] = {
    ETableName::KorvanePlayer,
    ETableName::Dice,
    ETableName::DiceInfo,
    ETableName::Formation,
    ETableName::SlotEffectGacha,
    ETableName::Inventory,
    ETableName::Chapter,
    ETableName::GradeChallenge,
    ETableName::Challenge,
    ETableName::AccountLevelReward,
    ETableName::Mission,
    ETableName::Boost,
    ETableName::Feature,
    ETableName::Dungeon,
    ETableName::SpecialAbility,
    ETableName::Shop,
    ETableName::Ads,
    ETableName::Tutorial,
};

} // namespace

std::span<const PlayerLoadStep> PlayerLoadSteps() { return kSteps; }

const PlayerLoadStep* FindLoadStep(ETableName table)
{
    const auto found = std::find_if(std::begin(kSteps), std::end(kSteps),
                                    [table](const PlayerLoadStep& step) { return step.table == table; });
    return found == std::end(kSteps) ? nullptr : &*found;
}

std::span<const ETableName> LocalLoadOrder() { return kLocalLoadOrder; }

std::span<const ETableName> SerializableSystemOrder() { return kSerializableOrder; }

} // namespace korvane
