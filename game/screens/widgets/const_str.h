#pragma once
// The program's shared text constants: animator state and parameter names, two asset addresses,
// the rich-text colour formats of the dice grades, the key prefixes of the dice rank rows, the
// item keys of the currencies and the localisation keys the screens share, with the two grade
// texts the dice screens show. Shared by the stage screens and the lobby screens.

#include <string>
#include <string_view>

#include "game/tables/rows/shared_enums.h"

namespace korvane {

struct ConstStr {
    // --- animator states and parameters ---
    static constexpr std::string_view ANIM_IDLE = "idle";
    static constexpr std::string_view ANIM_CHANGE = "change";
    static constexpr std::string_view ANIM_SELECT = "select";
    static constexpr std::string_view ANIM_ACTIVE = "active";
    static constexpr std::string_view ANIM_VALID = "valid";
    static constexpr std::string_view ANIM_INVALID = "invalid";
    static constexpr std::string_view ANIM_BUFF = "buff";
    static constexpr std::string_view ANIM_DEBUFF = "debuff";
    static constexpr std::string_view ANIM_SELECT_SLOT_EFFECT = "select_slot_effect";
    static constexpr std::string_view ANIM_FIX_SLOT_EFFECT = "fix_slot_effect";
    static constexpr std::string_view ANIM_GHOST = "ghost";
    static constexpr std::string_view ANIM_EXPAND = "expand";
    static constexpr std::string_view ANIM_EXPAND_BLEND = "expand_blend";
    static constexpr std::string_view ANIM_BOUNCE = "bounce";
    static constexpr std::string_view ANIM_DEATH = "death";
    static constexpr std::string_view ANIM_DAMAGE = "damage";
    static constexpr std::string_view ANIM_CASTING = "casting";
    static constexpr std::string_view ANIM_ATTACK = "attack";
    static constexpr std::string_view ANIM_DIM = "dim";
    static constexpr std::string_view ANIM_INTRO = "intro";
    static constexpr std::string_view ANIM_STAGE_CLEAR = "stage_clear";
    static constexpr std::string_view ANIM_STAGE_CHANGE = "stage_change";
    static constexpr std::string_view ANIM_RANK_UP = "rankup";
    static constexpr std::string_view ANIM_GET_EXP = "get_exp";
    static constexpr std::string_view ANIM_EXPANDED_FADE_OUT = "expanded_fade_out";
    static constexpr std::string_view ANIM_NORMAL_FADE_OUT = "normal_fade_out";
    static constexpr std::string_view ANIM_PARAMETER_CASTING_SPEED = "cast_speed";
    static constexpr std::string_view ANIM_FADE_IN = "fade_in";
    static constexpr std::string_view ANIM_FADE_OUT = "fade_out";
    static constexpr std::string_view ANIM_HUD_SHOW_STAGE_NAME = "show_stage_name";
    static constexpr std::string_view ANIM_HUD_FADE_STAGE_NAME = "fade_stage_name";
    static constexpr std::string_view ANIM_CUBE_SHOW = "show";

    // --- asset addresses ---
    static constexpr std::string_view DOTS_LV_ADDR_FORMAT = "Atlas/dice_common.spriteatlas[dots_{0}]";
    static constexpr std::string_view SOUNT_ASSET_PATH = "Sound/sound_asset.asset";

    // --- grade colours ---
    static constexpr std::string_view RICH_TEXT_TIER_RARE = "<color=#29C5FF>{0}</color>";
    static constexpr std::string_view RICH_TEXT_TIER_EPIC = "<color=#D063F4>{0}</color>";
    static constexpr std::string_view RICH_TEXT_TIER_LEGEND = "<color=#F2B21B>{0}</color>";

    // --- dice rank key prefixes ---
    static constexpr std::string_view PrefixNormalDiceRank = "nor_";
    static constexpr std::string_view PrefixRoyalDiceRank = "roy_";

    // --- item keys of the currencies ---
    static constexpr std::string_view KeyName_Gold = "gold";
    static constexpr std::string_view KeyName_Dia = "dia";
    static constexpr std::string_view KeyName_CubeCoin = "cube_coin";
    static constexpr std::string_view KeyName_SlotEffect_Ticket = "slot_effect_ticket";
    static constexpr std::string_view KeyName_SpecialAbilityTrophy = "special_ability_trophy";

    // --- localisation keys and other keys ---
    static constexpr std::string_view LK_MaxRank = "max_rank";
    static constexpr std::string_view LK_MaxLevel = "max_level";
    static constexpr std::string_view LK_Not_Enough_Currency = "not_enough_currency";
    static constexpr std::string_view LK_Not_Enough_Exp = "not_enough_exp";
    static constexpr std::string_view LK_Not_Enough_Level = "not_enough_level";
    static constexpr std::string_view LK_Complete = "lk_complete";
    static constexpr std::string_view LK_Challenge = "lk_challenge";
    static constexpr std::string_view LK_Require_prev_master = "not_enough_linked";
    static constexpr std::string_view LK_Feature_Unlocked = "feature_unlock";
    static constexpr std::string_view LK_Feature_Locked = "toast_popup_lock";
    static constexpr std::string_view LK_Dungeon_Clear = "info_dungeon_clear";
    static constexpr std::string_view LK_Dungeon_Remain_Ticket = "info_dungeon_remain_ticket";
    static constexpr std::string_view LK_Dungeon_Disable_Charge_Purchase = "info_popup_dungeon_purchase_4";
    static constexpr std::string_view LK_Dungeon_Charge_Purchase_Info = "info_popup_dungeon_purchase_2";
    static constexpr std::string_view LK_Dungeon_Unusable = "dungeon_unusable";
    static constexpr std::string_view LK_Not_Own = "dice_none_get";
    static constexpr std::string_view LK_Rank = "txt_rank";
    static constexpr std::string_view Product_Normal_Gacha = "gacha_dice_normal";
    static constexpr std::string_view LK_Level_Max = "level_max";
    static constexpr std::string_view LK_General_Error = "general_error";
    static constexpr std::string_view LK_FAIL_AUTH = "fail_auth";
    static constexpr std::string_view LK_AD_EVENT = "txt_ad_event";
    static constexpr std::string_view LK_TITLE_NOTICE = "txt_title_notice";
    static constexpr std::string_view LK_USE_GUEST_ACCOUNT_NOTICE = "USE_GUEST_ACCOUNT_DESC";
    static constexpr std::string_view LK_Link_Success = "txt_linked_success";
    static constexpr std::string_view LK_Link_Fail = "txt_linked_fail";
    static constexpr std::string_view LK_Notice_Restart = "notice_restart";
    static constexpr std::string_view LK_System_Maintenance = "SystemMaintenance";

    // The grade's localised name in its colour; "" for a value that is no grade.
    static std::string GradeTextColored(EDiceGrade grade);
    // The key whose text is the grade's name in rich text; "" for a value that is no grade.
    static std::string_view LK_GradeTextColored(EDiceGrade grade);
    // The level dots' sprite address for a level.
    static std::string DotsAddress(int level);
};

} // namespace korvane
