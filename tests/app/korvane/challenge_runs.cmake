# The challenge tab from the seeded store with its tab open: the carousel names the first boss and
# shows each card's progress, its condition while closed and its stage rewards; the start button of
# a closed challenge's stage starts nothing. Then, over a new player's store that has opened the
# first challenge, its first stage is started from the tab and cleared, which pays its rewards once,
# and a stage marked clear with its reward waiting is claimed once from its cell.
#
#   cmake -DKORVANE=<game> -DSEEDED=<store file> -DWORK=<scratch folder> -P challenge_runs.cmake
cmake_minimum_required(VERSION 3.25)
include("${CMAKE_CURRENT_LIST_DIR}/run_checks.cmake")

file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}/store")
file(READ "${SEEDED}" seeded)
string(JSON features GET "${seeded}" Feature)
string(JSON count LENGTH "${features}" list)
math(EXPR last "${count} - 1")
foreach(i RANGE ${last})
  string(JSON key GET "${features}" list ${i} key)
  if(key EQUAL 9)
    string(JSON features SET "${features}" list ${i} isUnlock true)
  endif()
endforeach()
string(REPLACE "\"" "\\\"" features "${features}")
string(JSON seeded SET "${seeded}" Feature "\"${features}\"")
file(WRITE "${WORK}/store/prefs.json" "${seeded}")

run_game_in(store "press 3:goTouchScreen\npress 6:tabCHALLENGE\npress 9:BtnChallenge_boss_1_1\n" 12 out)
expect_line(
  "${out}"
  "viewRoot shown \"Rumbling Golem\" \"[1/3]\" \"Clear stage 1-3 to challenge this boss.\" \"400\" \"Challenge\" \"800\" \"Challenge\" \"1200\" \"Challenge\" \"[1/2]\""
)
expect_line("${out}" "9.00  press BtnChallenge_boss_1_1")
string(FIND "${out}" "scene InGame" started)
if(NOT started EQUAL -1)
  fail("a closed challenge's stage started:\n${out}")
endif()

# A boss challenge cleared and its reward claimed, over a new player's store with the challenge tab
# open, stage 1-3 cleared (which opens the golem's challenge) and the four start-up dice at rank 6.
# These longer runs get more time.
set(RUN_TIMEOUT 300)
run_game_in(player "press 3:uiPanelTerms/btnOk\npress 5:goTouchScreen\n" 8 out --fresh)
file(READ "${WORK}/player/prefs.json" prefs)
string(JSON prefs SET "${prefs}" Feature "\"${features}\"")
set(cleared "")
foreach(stage ch_1_1 ch_1_2 ch_1_3)
  string(APPEND cleared "{\\\"Key\\\":\\\"${stage}\\\",\\\"IsClear\\\":true,\\\"IsRewarded\\\":true,\\\"IsPending\\\":false},")
endforeach()
string(REGEX REPLACE ",$" "" cleared "${cleared}")
string(JSON prefs SET "${prefs}" Chapter
       "\"{\\\"Data\\\":[{\\\"Key\\\":\\\"chapter_1\\\",\\\"Progress\\\":3,\\\"IsClear\\\":false,\\\"IsLock\\\":false,\\\"StageData\\\":[${cleared}]}]}\"")
set_dice_ranks(prefs 6)
file(WRITE "${WORK}/player/prefs.json" "${prefs}")
file(COPY "${WORK}/player/" DESTINATION "${WORK}/marked")

# The first stage started from its cell and cleared: the clear pays the stage's rewards, and the tab
# then shows it complete with the next stage to challenge; a tap on the cleared cell pays nothing
# more.
run_game_in(player [[
press 3:goTouchScreen
press 6:tabCHALLENGE
press 9:BtnChallenge_boss_1_1
press 12:btnVantle
press 98:popupResult/btnHome
press 102:tabCHALLENGE
press 105:challengeStage_boss_1_1
]] 108 out)
expect_lines("${out}" "uiDia/txtValue \"300\""
                      "viewRoot shown \"Rumbling Golem\" \"[1/3]\" \"400\" \"Challenge\" \"800\" \"Challenge\" \"1200\" \"Challenge\""
                      "9.00  press BtnChallenge_boss_1_1" "scene InGame" "hud/txtStageName \"The Golem Stirs 1\""
                      "hud/txtState \"ON_STAGE_CLEAR\""
                      "popupResult shown \"CLEAR\" \"Progress\" \"x400\" <Atlas/item.spriteatlas[gold]> \"x30\" <Atlas/item.spriteatlas[dia]> \"x1\" <Atlas/item.spriteatlas[special_ability_trophy]>"
                      "uiGold/txtValue \"1,400\"" "uiDia/txtValue \"330\""
                      "viewRoot shown \"Rumbling Golem\" \"[2/3]\" \"400\" \"Complete\" \"800\" \"Challenge\" \"1200\" \"Challenge\"")
string(FIND "${out}" "105.00  press challengeStage_boss_1_1" tap)
string(SUBSTRING "${out}" ${tap} -1 tapped)
string(FIND "${tapped}" "reward_popup shown" paid)
if(NOT paid EQUAL -1)
  fail("a tap on a stage its clear had paid paid again:\n${tapped}")
endif()

# A stage marked clear with its reward waiting (as a clear without a run leaves it): a tap on its
# cell pays the reward once; a second tap and a restart pay nothing.
file(READ "${WORK}/marked/prefs.json" prefs)
string(JSON prefs SET "${prefs}" Challenge
       "\"{\\\"ChallengeData\\\":[{\\\"Key\\\":\\\"chal_golem\\\",\\\"Progress\\\":1,\\\"StageDatas\\\":[{\\\"Key\\\":\\\"boss_1_1\\\",\\\"IsClear\\\":true,\\\"IsRewarded\\\":false,\\\"IsPending\\\":false}]}]}\"")
file(WRITE "${WORK}/marked/prefs.json" "${prefs}")
run_game_in(marked [[
press 3:goTouchScreen
press 6:tabCHALLENGE
press 9:challengeStage_boss_1_1
press 12:reward_popup
press 14:challengeStage_boss_1_1
]] 17 out)
expect_lines("${out}" "9.00  press challengeStage_boss_1_1" "reward_popup shown \"gold\" \"400\"" "uireward_cell shown \"dia\" \"30\""
                      "uireward_cell shown \"special_ability_trophy\" \"1\"" "uiGold/txtValue \"1,400\"" "uiDia/txtValue \"330\"")
string(FIND "${out}" "14.00  press challengeStage_boss_1_1" tap)
string(SUBSTRING "${out}" ${tap} -1 tapped)
foreach(text "reward_popup shown" "uiGold/txtValue")
  string(FIND "${tapped}" "${text}" again)
  if(NOT again EQUAL -1)
    fail("a second tap on the claimed stage paid again:\n${tapped}")
  endif()
endforeach()
run_game_in(marked "press 3:goTouchScreen\npress 6:tabCHALLENGE\npress 9:challengeStage_boss_1_1\n" 11 out)
expect_line("${out}" "uiGold/txtValue \"1,400\"")
string(FIND "${out}" "reward_popup shown" again)
if(NOT again EQUAL -1)
  fail("the claimed stage paid again after a restart:\n${out}")
endif()
