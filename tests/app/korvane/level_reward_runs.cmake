# The account-level rewards of a player seeded at level 5 (no reward claimed yet): the popup opens
# from the level button scrolled to the row before the level-5 row; the level-4 row is claimed by a
# touch (its reward popup shows its gold), a second touch on it gives nothing; the level-5 row is
# claimed the same way; receive-all claims the level-2 and level-3 rows at once, their gold and
# diamonds merged in one reward popup. The store holds levels 2 to 5 claimed and the gold of all
# four once; a second start shows that gold, and neither a touch nor receive-all gives more. The
# same run in a window (under a display) draws the popup.
#
#   cmake -DKORVANE=<game> -DWORK=<scratch folder> -P level_reward_runs.cmake
cmake_minimum_required(VERSION 3.25)
include("${CMAKE_CURRENT_LIST_DIR}/run_checks.cmake")

file(REMOVE_RECURSE "${WORK}")
function(seed_store folder)
  file(WRITE "${folder}/prefs.json" [[
{
  "KorvanePlayer": "{\"Level\":5,\"LevelExp\":0,\"Grade\":0}"
}
]])
endfunction()
seed_store("${WORK}/store")
file(WRITE "${WORK}/first.txt" [[
press 3:uiPanelTerms/btnOk
press 5:goTouchScreen
press 8:btnLevel
press 10:levelReward_4
press 12:reward_popup
press 13:levelReward_4
press 14:levelReward_5
press 16:reward_popup
press 17:btnReceiveAll
press 19:reward_popup
]])
run_script("first start" "${WORK}/store" "${WORK}/first.txt" 21 out)
expect_lines("${out}" "uiGold/txtValue \"1,000\"" "level_reward_popup shown \"Level rewards\" \"Back\" \"2\" \"x1000\""
                      "levelReward_2 hidden" "10.02  reward_popup shown \"gold\" \"2000\"" "uireward_cell shown \"dia\" \"40\""
                      "14.02  reward_popup shown \"gold\" \"2500\"" "uireward_cell shown \"dice_spark\" \"1\""
                      "17.02  reward_popup shown \"gold\" \"2500\"" "uireward_cell shown \"dia\" \"65\""
                      "uireward_cell shown \"special_ability_trophy\" \"1\"")
# The second touch on the claimed row opened nothing.
output_from("${out}" "13.00  press levelReward_4" "14.00  press" second)
expect_no_line("${second}" " reward_popup shown")

# What was saved: levels 2 to 5 claimed and no other, the gold of the four rows once.
file(READ "${WORK}/store/prefs.json" store)
string(JSON rewards GET "${store}" AccountLevelReward)
foreach(level 2 3 4 5)
  string(FIND "${rewards}" "{\"Key\":\"${level}\",\"RewardReceived\":true}" at)
  if(at EQUAL -1)
    fail("level ${level} is not stored as claimed:\n${rewards}")
  endif()
endforeach()
string(FIND "${rewards}" "{\"Key\":\"6\",\"RewardReceived\":false}" at)
if(at EQUAL -1)
  fail("level 6 is stored as claimed:\n${rewards}")
endif()
string(JSON items GET "${store}" Inventory)
foreach(item "\"Key\":\"gold\",\"Amount\":8000" "\"Key\":\"dia\",\"Amount\":450")
  string(FIND "${items}" "${item}" at)
  if(at EQUAL -1)
    fail("the stored inventory does not hold ${item}:\n${items}")
  endif()
endforeach()

# A second start: the gold is there once, and the claimed rows give nothing again.
file(WRITE "${WORK}/second.txt" "press 3:goTouchScreen\npress 6:btnLevel\npress 8:levelReward_4\npress 9:btnReceiveAll\n")
run_script("second start" "${WORK}/store" "${WORK}/second.txt" 11 out TIMEOUT 120)
expect_lines("${out}" "uiGold/txtValue \"8,000\"" "uiDia/txtValue \"450\"" "level_reward_popup shown" "9.00  press btnReceiveAll")
expect_no_line("${out}" " reward_popup shown")
expect_stored("${WORK}/store" Inventory "\"Key\":\"gold\",\"Amount\":8000" "the gold changed after the second start")

# In a window, when there is a display: the popup after the claims, drawn.
if(DEFINED ENV{DISPLAY} AND NOT "$ENV{DISPLAY}" STREQUAL "")
  seed_store("${WORK}/window")
  run_script("window run" "${WORK}/window" "${WORK}/first.txt" 21 out WINDOW
             OPTIONS --screenshot "20:${WORK}/window_level_reward.png")
  expect_lines("${out}" "17.02  reward_popup shown \"gold\" \"2500\"" "screenshot ${WORK}/window_level_reward.png")
  expect_picture("${WORK}/window_level_reward.png" "the level reward popup")
endif()
