// Every row class of the data tables, for tests that walk them all.
#pragma once

#include <tuple>

#include "game/tables/rows/unregistered_tables.h"
#include "game/tables/tables.h"

namespace Vessa::Test {

// The 51 row classes: the 50 registered tables in load order, then the unregistered one.
using AllRows =
    std::tuple<RowAccountLevel, RowActiveSkillModifier, RowBoost, RowChallenge, RowChapter, RowConfig, RowCoordLock,
               RowDice, RowDiceAbility, RowDiceCube, RowDiceRank, RowDiceRune, RowDiceStatModifier,
               RowDiceUniqueAbility, RowDrop, RowDropItem, RowDungeon, RowExpLevelup, RowFeature, RowFormationAbility,
               RowGacha, RowGachaCurrency, RowGachaDice, RowGachaPity, RowGrade, RowIdleReward, RowItem, RowLocalize,
               RowMission, RowMonster, RowOption, RowPackage, RowPassiveSkillModifier, RowProduct, RowRandomProduct,
               RowRewardDice, RowShopConfig, RowSkill, RowSkillAbility, RowSkillContent, RowSlotEffect, RowSlotGacha,
               RowSound, RowSpawn, RowSpawnSeq, RowSpecialAbility, RowStage, RowStat, RowStatAbility, RowTimeReward,
               RowDiceOwnAbility>;

} // namespace Vessa::Test
