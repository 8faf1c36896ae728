// Enumerations defined by the table rows themselves (stages, spawns, products, boosts, sounds …).
// Table rows hold them as Int32 values; the table sources name them.
#pragma once

#include <cstdint>

#include "game/tables/serialization/enum_names.h"

namespace korvane {

// Which table an ability names, or the kind of a special ability's effect.
ENGINE_ENUM(EAbilityTable, STAT = 0, SKILL = 1, INCREASE_MAX_ROYAL_DICE_COUNT = 2, INCREASE_MAX_GOLD_BONUS = 3,
            ADD_IDLE_REWARD_GOLD = 4, ADD_IDLE_REWARD_DIA = 5, INCREASE_GOLD_BOOST_GET_GOLD = 6,
            INCREASE_GOLD_BOOST_EFFICIENCY = 7, UPGRADE_GACHA_TAG = 8, INCREASE_DUNGEON_ENTER_COUNT = 9,
            UPGRADE_GACHA_NORMAL_DICE_LEVEL = 10);

// Slot-effect gacha kind.
ENGINE_ENUM(ESlotGachaType, NORMAL = 0, EVENT = 1, SPECIAL = 2);

// How a skill-ability entry or a boost reward applies.
ENGINE_ENUM(EModifyOperate, ADDRESS = 0, ABSOLUTE = 1, MULTIPLY = 2, PERCENTAGE = 3);

// Kind of stage.
ENGINE_ENUM(EStageType, NORMAL = 0, FINAL = 1, MID_BOSS = 2, LAST_BOSS = 3, REPEAT = 4);

// When a wave is complete.
ENGINE_ENUM(ESeqCompleteType, DURATION = 0, ALL_KILL = 1, END_LOOP = 2);

// Warning shown when a wave starts.
ENGINE_ENUM(EWarningType, NONE = 0, CLUSTER = 1, BOSS = 2);

// Camera a wave changes to.
ENGINE_ENUM(EVirtualCamType, AUTO_SCROLL_CAM = 0, FOLLOW_CAM = 1);

// Whether the backdrop scrolls during a wave.
ENGINE_ENUM(EStageScrollType, STOP = 0, AUTO = 1);

// What a spawn makes.
ENGINE_ENUM(ESpawnObjectType, MONSTER = 0, ITEM = 1, OBSTACLE = 2);

// Which start-position axes a spawn uses.
ENGINE_ENUM(EControlPointType, PLAYER = 0, ZERO_X = 1, ZERO_Y = 2, ZERO_XY = 3);

// Shop group of a product.
ENGINE_ENUM(EProductCategory, DICE = 0, DICE_LEGEND = 1, PACKAGE_NEWBIE = 2, RANDOM_DAILY = 3, PACKAGE_DIA = 4,
            PACKAGE_WEEKLY = 5, PACKAGE_MONTHLY = 6, HOME_PRODUCT_REMOVE_ADS = 7);

// Stock reset period of a product.
ENGINE_ENUM(EResetType, NONE = 0, DAILY = 1, WEEKLY = 2, MONTHLY = 3);

// Kind of a product's content.
ENGINE_ENUM(EProductContentType, CURRENCY = 0, DICE = 1, GACHA_DICE = 2, REWARD_DICE = 3, FIX_GACHA_DICE = 4,
            REMOVE_ADS = 5);

// Kind of boost.
ENGINE_ENUM(EBoostType, GOLD_PER_KILL = 0, BONUS_PER_CLEAR = 1, BONUS_PER_GACHA = 2);

// How a boost charges.
ENGINE_ENUM(EChargeType, INTERVAL_SECOND = 0, INTERVAL_DAILY = 1, GACHA = 2);

// Kind of a boost reward.
ENGINE_ENUM(ERewardType, ITEM = 0);

// Where a mission's shortcut leads.
ENGINE_ENUM(EMissionMovementType, NONE = 0, CHAPTER = 1, TAP_SHOP = 2, TAP_DICE = 3);

// Kind of sound.
ENGINE_ENUM(ESoundType, BGM = 0, FX = 1, ENV = 2);

// Spatial kind of sound.
ENGINE_ENUM(ESoundSpaceType, NORMAL = 0, D2 = 1, D3 = 2);

} // namespace korvane
