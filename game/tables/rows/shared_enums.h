// Enumerations that the table rows hold and that other subsystems own and interpret
// (requirements, dice, items, grades, missions, features, products, body points, skill attributes).
// Table rows hold them as Int32 values; the table sources name them.
#pragma once

#include <cstdint>

#include "game/skills/stats/e_stat.h"
#include "game/tables/serialization/enum_names.h"

namespace korvane {

// Requirement kinds of unlocks, activations and missions.
ENGINE_ENUM(ERequireCondition, PLAYERLEVEL = 0, PLAYERGRADE = 1, EVENT = 2, RAID = 3, CLEAR_STAGE_KEY = 4,
            KILL_ENEMY = 5, KILL_BOSS = 6, VICTORY = 7, ACT_GACHA = 8, ACT_DICE_RANKUP = 9, ACT_DICE_LEVELUP = 10,
            NEVER = 11, ACT_CUBE_ROLL = 12, ACT_ABILITY_CHANGE = 13, CLEAR_STAGE_COUNT = 14, OPEN_CHAPTER_COUNT = 15,
            COLLECT_CURRENCY = 16, SPEND_CURRENCY = 17, COLLECT_CURRENCY_ACCUMULATE = 18,
            SPEND_CURRENCY_ACCUMULATE = 19, GET_NORMAL_DICE = 20, GET_ROYAL_DICE = 21, ACT_WATCH_AD = 22,
            MISSION_SCORE = 23, UNLOCK_NORMAL_DICE_COUNT = 24, UNLOCK_ROYAL_DICE_COUNT = 25, SPEND_GOLD = 26,
            SPEND_DIA = 27);

// Kind of a dice.
ENGINE_ENUM(EDiceType, ROYAL = 0, NORMAL = 1, NONE = 2);

// Grade of a dice kind.
ENGINE_ENUM(EDiceGrade, RARE = 0, EPIC = 1, LEGEND = 2);

// Kind of a received item.
ENGINE_ENUM(EItemType, CURRENCY = 0, EXP = 1, DICE = 2, BOOST = 3, REWARD_DICE = 4, REMOVE_ADS = 5, NONE = 999);

// The account grade, E5 lowest to S1 highest.
ENGINE_ENUM(EUserGrade, NONE = -1, E5 = 0, E4 = 1, E3 = 2, E2 = 3, E1 = 4, D5 = 5, D4 = 6, D3 = 7, D2 = 8, D1 = 9,
            C5 = 10, C4 = 11, C3 = 12, C2 = 13, C1 = 14, B5 = 15, B4 = 16, B3 = 17, B2 = 18, B1 = 19, A5 = 20, A4 = 21,
            A3 = 22, A2 = 23, A1 = 24, S5 = 25, S4 = 26, S3 = 27, S2 = 28, S1 = 29, MAX = 30);

// Mission kind.
ENGINE_ENUM(EMissionType, DAILY = 0, MISSION_SCORE = 1, GUIDE = 2, ACHIEVE = 3);

// An unlockable piece of content.
ENGINE_ENUM(EFeature, NONE = -1, CONTENTS = 0, SPECIAL_ABILITY = 1, TAB_SHOP = 2, TAB_DICE = 3, GRADE = 4, DUNGEON = 5,
            MISSION = 6, RAID = 7, EVENT = 8, CHALLENGE = 9, DICE_RUNE = 10, IDLE_REWARD = 11, HOME_PRODUCT_AD = 12,
            HOME_PRODUCT_WEEK = 13, HOME_PRODUCT_MONTH = 14, CHALLENGE_AND_ABILITY = 15, MAIL = 16);

// How a product is bought.
ENGINE_ENUM(EPurchaseType, NONE = 0, INAPP = 1, NON_INAPP = 2);

// Content kind of a product.
ENGINE_ENUM(EProductAttribute, FIXED = 0, GACHA = 1, PACKAGE = 2, PRODUCT_RANDOM = 3);

// Named points of a unit's body.
ENGINE_ENUM(EBodyPointType, NONE = 0, BODY = 1, NOZZLE = 2, WEAPON_CENTER = 3, WEAPON_TIP = 4, RIGHT_HAND = 5,
            LEFT_HAND = 6, RIGHT_FOOT = 7, LEFT_FOOT = 8, TRAIL = 9, BODY_CENTER = 10);

// Flag set of skill attributes.
ENGINE_ENUM(ESkillAttributeTag, TARGETING = 1, VERTICAL = 2, SCATTER = 4, PIERCING = 8, SPREAD = 16, BOUNCE = 32,
            BOOM = 64, NONE = 128);

// What a skill-ability entry modifies.
ENGINE_ENUM(EModifyType, DAMAGE = 0, INCREASE_DAMAGE = 1, INCREASE_SHOOT_COUNT = 2, INCREASE_BOUNCE = 3,
            ADD_MODIFIER = 4, INCREASE_SCALE = 5, END = 6);

} // namespace korvane
