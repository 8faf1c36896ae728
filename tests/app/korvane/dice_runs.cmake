# A new player's dice screens, over a store that holds nothing but the seeded inventory (5,000
# gold) and the rank experience of the first dice kind (Mordan, rank 1, its gauge of 2 full): the
# DICE tab lists Mordan owned at rank 1; its detail popup shows its stats and, Mordan being royal,
# the level text of its formation effect beside the pattern; rank-up opens the result
# popup with HP, POWER and ARMOR before and after, whose OK does nothing in its first second; the
# gold falls by the rank row's 350. Back on the home tab the first stage's placement gives Mordan
# the new hit points. A second start shows rank 2 on the tab and in the popup, and the stored
# records hold it. The same run in a window (under a display) draws the detail and result popups.
#
#   cmake -DKORVANE=<game> -DWORK=<scratch folder> -P dice_runs.cmake
cmake_minimum_required(VERSION 3.25)
include("${CMAKE_CURRENT_LIST_DIR}/run_checks.cmake")

file(REMOVE_RECURSE "${WORK}")
function(seed_store folder)
  file(WRITE "${folder}/prefs.json" [[
{
  "Inventory": "{\"ItemDatas\":[{\"Key\":\"gold\",\"Amount\":5000}]}",
  "DiceInfo": "{\"Infos\":[{\"DiceKey\":\"dice_mordan\",\"Rank\":1,\"RankExp\":2}]}"
}
]])
endfunction()
seed_store("${WORK}/store")
file(WRITE "${WORK}/first.txt" [[
press 3:uiPanelTerms/btnOk
press 5:goTouchScreen
press 8:tabDICE
press 9:tapDice_dice_mordan
press 10:viewDICE_INFO/viewRoot/btnRankUp
press 10.5:rankup_result_popup/btnGroup/btnOk
press 12:rankup_result_popup/btnGroup/btnOk
press 13:dice_detail_info_popup/btnBack
press 14:tabHOME
press 16:btnPlay
press 19:btnVantle
]])
run_script("first start" "${WORK}/store" "${WORK}/first.txt" 22 out)
expect_lines("${out}" "scene Lobby" "8.00  press tabDICE" "viewRoot shown \"Royal\" \"Normal\" \"1\" \"2/2\" \"Not owned\""
                      "dice_detail_info_popup shown \"Mordan\" \"Rare\" \"1\" \"2/2\""
                      "\"HP\" \"1442\" \"Power\" \"38\" \"Armor\" \"57\"" "\"350\" \"Not enough currency.\""
                      "\"Ironvow: dice in the pattern gain 180 HP.\" \"350\""
                      "rankup_result_popup shown \"Rank up!\" \"Mordan\" \"2\" \"0/4\" \"HP\" \"1596  (+154) \" \"Power\" \"42  (+4) \" \"Armor\" \"62  (+5) \""
                      "uiGold/txtValue \"4,650\"" "12.02  rankup_result_popup hidden"
                      "dice_detail_info_popup shown \"Mordan\" \"Rare\" \"2\" \"0/4\"" "\"800\" \"Not enough rank EXP.\""
                      "scene InGame" "units dice_mordan@3,1 lv 1 hp 1596")
# The OK of 10.5 s came before the buttons answer: the popup stayed until the second OK.
string(FIND "${out}" "rankup_result_popup hidden" hidden)
string(FIND "${out}" "12.00  press rankup_result_popup/btnGroup/btnOk" second)
if(hidden LESS second)
  fail("the result popup closed before its buttons answered:\n${out}")
endif()
# What was saved: rank 2 with its gauge spent, and the gold less the row's cost.
file(READ "${WORK}/store/prefs.json" store)
string(JSON infos GET "${store}" DiceInfo)
string(REGEX MATCH "\"DiceKey\":\"dice_mordan\",\"Rank\":2,\"RankExp\":0" ranked "${infos}")
if(ranked STREQUAL "")
  fail("the stored dice kinds do not hold Mordan at rank 2:\n${infos}")
endif()
string(JSON items GET "${store}" Inventory)
string(REGEX MATCH "\"Key\":\"gold\",\"Amount\":4650" paid "${items}")
if(paid STREQUAL "")
  fail("the stored gold is not 5,000 less 350:\n${items}")
endif()

# A second start: the tab and the popup show rank 2 and its stats.
file(WRITE "${WORK}/second.txt" "press 3:goTouchScreen\npress 6:tabDICE\npress 7:tapDice_dice_mordan\n")
run_script("second start" "${WORK}/store" "${WORK}/second.txt" 9 out TIMEOUT 120)
expect_lines("${out}" "viewRoot shown \"Royal\" \"Normal\" \"2\" \"0/4\"" "dice_detail_info_popup shown \"Mordan\" \"Rare\" \"2\" \"0/4\""
                      "\"HP\" \"1596\" \"Power\" \"42\" \"Armor\" \"62\"")

# In a window, when there is a display: the same way to the result popup, drawn.
if(DEFINED ENV{DISPLAY} AND NOT "$ENV{DISPLAY}" STREQUAL "")
  seed_store("${WORK}/window")
  run_script("window run" "${WORK}/window" "${WORK}/first.txt" 12 out WINDOW
             OPTIONS --screenshot "9.6:${WORK}/window_detail.png" --screenshot "11.5:${WORK}/window_result.png")
  expect_lines("${out}" "rankup_result_popup shown \"Rank up!\" \"Mordan\"" "screenshot ${WORK}/window_result.png")
  expect_picture("${WORK}/window_result.png" "the result popup")
  expect_picture("${WORK}/window_detail.png" "the detail popup with its formation effect")
endif()
