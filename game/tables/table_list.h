// The registered tables of the game, in load order: one X(Name, KeyType) line per table.
//
// Adding a table: include its row header below and add a line, e.g.
//     X(Dice, std::string)
//     X(Stat, EStat)
// That gives the table class Vessa::TableDice (a Pellam::Table::Table<RowDice, std::string>), the
// accessor Vessa::Tables::Dice(), its place in Vessa::Tables::LoadFromResources(), and makes the
// table compiler (tools/tablec) know content/tables/Dice.json.
#pragma once

// Row headers of the registered tables (game/tables/rows/).
#include "game/tables/rows/row_account_level.h"
#include "game/tables/rows/row_active_skill_modifier.h"
#include "game/tables/rows/row_boost.h"
#include "game/tables/rows/row_challenge.h"
#include "game/tables/rows/row_chapter.h"
#include "game/tables/rows/row_config.h"
#include "game/tables/rows/row_coord_lock.h"
#include "game/tables/rows/row_dice.h"
#include "game/tables/rows/row_dice_ability.h"
#include "game/tables/rows/row_dice_cube.h"
#include "game/tables/rows/row_dice_rank.h"
#include "game/tables/rows/row_dice_rune.h"
#include "game/tables/rows/row_dice_stat_modifier.h"
#include "game/tables/rows/row_dice_unique_ability.h"
#include "game/tables/rows/row_drop.h"
#include "game/tables/rows/row_drop_item.h"
#include "game/tables/rows/row_dungeon.h"
#include "game/tables/rows/row_exp_levelup.h"
#include "game/tables/rows/row_feature.h"
#include "game/tables/rows/row_formation_ability.h"
#include "game/tables/rows/row_gacha.h"
#include "game/tables/rows/row_gacha_currency.h"
#include "game/tables/rows/row_gacha_dice.h"
#include "game/tables/rows/row_gacha_pity.h"
#include "game/tables/rows/row_grade.h"
#include "game/tables/rows/row_idle_reward.h"
#include "game/tables/rows/row_item.h"
#include "game/tables/rows/row_localize.h"
#include "game/tables/rows/row_mission.h"
#include "game/tables/rows/row_monster.h"
#include "game/tables/rows/row_option.h"
#include "game/tables/rows/row_package.h"
#include "game/tables/rows/row_passive_skill_modifier.h"
#include "game/tables/rows/row_product.h"
#include "game/tables/rows/row_random_product.h"
#include "game/tables/rows/row_reward_dice.h"
#include "game/tables/rows/row_shop_config.h"
#include "game/tables/rows/row_skill.h"
#include "game/tables/rows/row_skill_ability.h"
#include "game/tables/rows/row_skill_content.h"
#include "game/tables/rows/row_slot_effect.h"
#include "game/tables/rows/row_slot_gacha.h"
#include "game/tables/rows/row_sound.h"
#include "game/tables/rows/row_spawn.h"
#include "game/tables/rows/row_spawn_seq.h"
#include "game/tables/rows/row_special_ability.h"
#include "game/tables/rows/row_stage.h"
#include "game/tables/rows/row_stat.h"
#include "game/tables/rows/row_stat_ability.h"
#include "game/tables/rows/row_time_reward.h"

// Each user passes its own macro as X, which is expanded once per line in this order. In
// tables.cpp, X(Stat, korvane::EStat) becomes the member "TableStat Stat;" and later the call
// "set.Register(Stat);", so moving a line also moves its place in the load order. Name is pasted
// into identifiers: it must be a plain word, unique in the list, with a class Vessa::RowStat style
// match for its row. KeyType is a single macro argument, so a type with a bare comma in it would
// be split in two. The last line carries no backslash; when appending, add one to the line before.
#define VESSA_TABLE_LIST(X)                                                                                            \
    X(AccountLevel, std::string)                                                                                       \
    X(ActiveSkillModifier, std::string)                                                                                \
    X(Boost, std::string)                                                                                              \
    X(Challenge, std::string)                                                                                          \
    X(Chapter, std::string)                                                                                            \
    X(Config, std::string)                                                                                             \
    X(CoordLock, std::string)                                                                                          \
    X(Dice, std::string)                                                                                               \
    X(DiceAbility, std::string)                                                                                        \
    X(DiceCube, std::string)                                                                                           \
    X(DiceRank, std::string)                                                                                           \
    X(DiceRune, std::string)                                                                                           \
    X(DiceStatModifier, std::string)                                                                                   \
    X(DiceUniqueAbility, std::string)                                                                                  \
    X(Drop, std::string)                                                                                               \
    X(DropItem, std::string)                                                                                           \
    X(Dungeon, std::string)                                                                                            \
    X(ExpLevelup, std::string)                                                                                         \
    X(Feature, korvane::EFeature)                                                                                      \
    X(FormationAbility, std::string)                                                                                   \
    X(Gacha, std::string)                                                                                              \
    X(GachaCurrency, std::string)                                                                                      \
    X(GachaDice, std::string)                                                                                          \
    X(GachaPity, std::string)                                                                                          \
    X(Grade, std::string)                                                                                              \
    X(IdleReward, std::string)                                                                                         \
    X(Item, std::string)                                                                                               \
    X(Localize, std::string)                                                                                           \
    X(Mission, std::string)                                                                                            \
    X(Monster, std::string)                                                                                            \
    X(Option, std::string)                                                                                             \
    X(Package, std::string)                                                                                            \
    X(PassiveSkillModifier, std::string)                                                                               \
    X(Product, std::string)                                                                                            \
    X(RandomProduct, std::string)                                                                                      \
    X(RewardDice, std::string)                                                                                         \
    X(ShopConfig, std::string)                                                                                         \
    X(Skill, std::string)                                                                                              \
    X(SkillAbility, std::string)                                                                                       \
    X(SkillContent, std::string)                                                                                       \
    X(SlotEffect, std::string)                                                                                         \
    X(SlotGacha, std::string)                                                                                          \
    X(Sound, std::string)                                                                                              \
    X(Spawn, std::string)                                                                                              \
    X(SpawnSeq, std::string)                                                                                           \
    X(SpecialAbility, std::string)                                                                                     \
    X(Stage, std::string)                                                                                              \
    X(Stat, korvane::EStat)                                                                                            \
    X(StatAbility, std::string)                                                                                        \
    X(TimeReward, std::string)
