# A new player builds the first stage's board in the formation editor by touch. The main run is one
# script (first_board.script) from a fresh store: the shop's capsule gives a second copy of a
# start-up dice, then in the first stage's editor two dice are dragged from the strip onto the
# board (the royal onto the centre), one is moved, the two equal dice merge, the automatic formation
# is pressed, a slot effect is rolled and the stage started; it clears with the board the editor
# saved, and a second start shows that board again. The same script runs in a window when there is
# a display, with screenshots of the editor before and after the drags. The other runs play the
# Training Grounds stage: the placing mode, the drags and the roll; a manual board kept as dropped;
# a merge over a store with a second copy written in; the popups the editor opens; and the tabs.
#
#   cmake -DKORVANE=<game> -DWORK=<scratch folder> -P formation_editor_runs.cmake
cmake_minimum_required(VERSION 3.25)
include("${CMAKE_CURRENT_LIST_DIR}/run_checks.cmake")

file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
# The fresh board: dice_ember 3,0, dice_spark 2,1, dice_mordan (royal) 3,1, dice_frost 3,2.
file(WRITE "${WORK}/edit.txt" [[
press 2:editFormationToggle
drag 3:uiFormationGrid/slot_3_1:uiDiceInventory/slot_0_0     # the master back into the strip
drag 4:uiFormationGrid/slot_3_0:uiDiceInventory/slot_0_0     # dice_ember after it
drag 5:uiDiceInventory/slot_0_0:uiFormationGrid/slot_3_1     # the royal onto the centre
drag 6:uiDiceInventory/slot_0_0:uiFormationGrid/slot_1_1     # dice_ember onto the board
drag 7:uiFormationGrid/slot_1_1:uiFormationGrid/slot_0_2     # and moved
press 9:editSlotBuffToggle                                     # the slot-effect mode
press 10:uiSlotBuffGrid/BtnRefresh_0_0                         # one roll for a ticket
press 18:btnAutoFormation
press 19:btnVantle
]])
execute_process(
  COMMAND "${KORVANE}" --headless ${FIXED_CLOCK} --fresh --data-dir "${WORK}/store" --stage stage_00 --seed 1
          --script "${WORK}/edit.txt" --seconds 45
  OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE code TIMEOUT 180)
if(NOT code EQUAL 0)
  fail("the editor run ended with ${code}:\n${out}\n${err}")
endif()
foreach(line "press editFormationToggle" "InventoryGo shown"
             "drag uiFormationGrid/slot_3_1:uiDiceInventory/slot_0_0"
             "goLimitRoyal/txtLimitRoyal \"0 / 1\""
             "drag uiDiceInventory/slot_0_0:uiFormationGrid/slot_3_1"
             "goLimitRoyal/txtLimitRoyal \"1 / 1\""
             "drag uiFormationGrid/slot_1_1:uiFormationGrid/slot_0_2"
             "press editSlotBuffToggle" "SlotBuffGo shown" "press uiSlotBuffGrid/BtnRefresh_0_0"
             "currencyGold/txtValue \"4\"" "EffectGo shown"
             "press btnAutoFormation" "press btnVantle" "hud/txtState \"ON_PLAY\""
             "hud/txtState \"ON_STAGE_CLEAR\"" "popupResult shown \"CLEAR\"")
  expect_line("${out}" "${line}")
endforeach()
string(FIND "${out}" "nothing named" missing)
if(NOT missing EQUAL -1)
  fail("a drag of the editor run missed its cell:\n${out}")
endif()
string(REGEX MATCH "placement formation 1:[^\n]*" board "${out}")
if(NOT board MATCHES "dice_mordan@3,1")
  fail("the stage did not start with the royal on the centre:\n${out}")
endif()

# Before the automatic formation the moved dice stood where it was dropped.
file(WRITE "${WORK}/manual.txt" [[
press 2:editFormationToggle
drag 3:uiFormationGrid/slot_3_1:uiDiceInventory/slot_0_0
drag 4:uiFormationGrid/slot_3_0:uiDiceInventory/slot_0_0
drag 5:uiDiceInventory/slot_0_0:uiFormationGrid/slot_3_1
drag 6:uiDiceInventory/slot_0_0:uiFormationGrid/slot_1_1
drag 7:uiFormationGrid/slot_1_1:uiFormationGrid/slot_0_2
press 14:btnVantle
]])
execute_process(
  COMMAND "${KORVANE}" --headless ${FIXED_CLOCK} --fresh --data-dir "${WORK}/manual" --stage stage_00 --seed 1
          --script "${WORK}/manual.txt" --seconds 16
  OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE code TIMEOUT 180)
if(NOT code EQUAL 0)
  fail("the manual run ended with ${code}:\n${out}\n${err}")
endif()
expect_line("${out}" "placement formation 1: dice_spark@2,1 lv1 dice_mordan@3,1 lv1 dice_ember@0,2 lv1 dice_frost@3,2 lv1")

# The game started again shows the board it was left with.
execute_process(
  COMMAND "${KORVANE}" --headless ${FIXED_CLOCK} --data-dir "${WORK}/store" --stage stage_00 --seed 1
          --press 3:btnVantle --seconds 6
  OUTPUT_VARIABLE again ERROR_VARIABLE err RESULT_VARIABLE code TIMEOUT 180)
if(NOT code EQUAL 0)
  fail("the second start ended with ${code}:\n${again}\n${err}")
endif()
expect_line("${again}" "${board}")

# A second dice_ember in the store: dragged from the strip onto the board's one, the two merge.
file(READ "${WORK}/store/prefs.json" prefs)
string(JSON prefs SET "${prefs}" "Dice"
       "\"{\\\"DiceData\\\":[{\\\"Key\\\":\\\"dice_mordan\\\",\\\"Uid\\\":0,\\\"Level\\\":1},{\\\"Key\\\":\\\"dice_ember\\\",\\\"Uid\\\":1,\\\"Level\\\":1},{\\\"Key\\\":\\\"dice_frost\\\",\\\"Uid\\\":2,\\\"Level\\\":1},{\\\"Key\\\":\\\"dice_spark\\\",\\\"Uid\\\":3,\\\"Level\\\":1},{\\\"Key\\\":\\\"dice_ember\\\",\\\"Uid\\\":4,\\\"Level\\\":1}]}\"")
file(WRITE "${WORK}/store/prefs.json" "${prefs}")
string(REGEX MATCH "dice_ember@([0-9]),([0-9])" ember "${board}")
set(emberCell "uiFormationGrid/slot_${CMAKE_MATCH_1}_${CMAKE_MATCH_2}")
file(WRITE "${WORK}/merge.txt" "press 2:editFormationToggle\ndrag 3:uiDiceInventory/slot_0_0:${emberCell}\npress 8:btnVantle\n")
execute_process(
  COMMAND "${KORVANE}" --headless ${FIXED_CLOCK} --data-dir "${WORK}/store" --stage stage_00 --seed 1
          --script "${WORK}/merge.txt" --seconds 10
  OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE code TIMEOUT 180)
if(NOT code EQUAL 0)
  fail("the merge run ended with ${code}:\n${out}\n${err}")
endif()
expect_line("${out}" "dice_ember@${CMAKE_MATCH_1},${CMAKE_MATCH_2} lv2")
file(READ "${WORK}/store/prefs.json" prefs)
string(JSON dice GET "${prefs}" "Dice")
if(dice MATCHES "\"Uid\":4")
  fail("the consumed dice is still owned: ${dice}")
endif()

# The popups the editor opens: a dice held on the board shows its dice-info popup until it is let
# go, and the merge button opens the merge popup, whose merge answers through the editor. Then the
# strip's sort button switches the sort and the filter button opens the filter panel.
file(WRITE "${WORK}/popups.txt" [[
press 2:editFormationToggle
drag 3:uiFormationGrid/slot_3_1:uiFormationGrid/slot_0_0
press 6:btnAutoMerge
press 8:popupMerge/btnMerge
press 9:btnSortGrade
press 10:InventoryGo/onoffFilter
]])
execute_process(
  COMMAND "${KORVANE}" --headless ${FIXED_CLOCK} --fresh --data-dir "${WORK}/popups" --stage stage_00 --seed 1
          --script "${WORK}/popups.txt" --seconds 11
  OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE code TIMEOUT 180)
if(NOT code EQUAL 0)
  fail("the popups run ended with ${code}:\n${out}\n${err}")
endif()
foreach(line "popupDiceInfo shown \"Mordan\"" "popupDiceInfo hidden" "popupMerge shown \"Auto merge\""
             "press popupMerge/btnMerge" "popupMerge hidden" "btnSortLevel shown \"Level\""
             "filterView shown \"Dice\" \"Type\" \"Skill\" \"Reset\"")
  expect_line("${out}" "${line}")
endforeach()

# Another formation's tab shows its own (empty) board, on which the start does nothing; back on the
# first formation's tab the start plays the stage with its board.
file(WRITE "${WORK}/tabs.txt" [[
press 2:tab_1
press 3:btnVantle
press 4:tab_0
press 6:btnVantle
]])
execute_process(
  COMMAND "${KORVANE}" --headless ${FIXED_CLOCK} --fresh --data-dir "${WORK}/tabs" --stage stage_00 --seed 1
          --script "${WORK}/tabs.txt" --seconds 8
  OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE code TIMEOUT 180)
if(NOT code EQUAL 0)
  fail("the tabs run ended with ${code}:\n${out}\n${err}")
endif()
foreach(line "formation_1 shown" "goLimitRoyal/txtLimitRoyal \"0 / 1\"" "formation_0 shown"
             "placement formation 1: dice_ember@3,0 lv1 dice_spark@2,1 lv1 dice_mordan@3,1 lv1 dice_frost@3,2 lv1")
  expect_line("${out}" "${line}")
endforeach()
string(FIND "${out}" "press tab_0" back)
string(FIND "${out}" "hud/txtState \"ON_PLAY\"" play)
if(play LESS back)
  fail("the start played the empty formation:\n${out}")
endif()

# A new player's first board in one script (first_board.script), from a fresh store through the
# shop's capsule to the first stage's editor: two dice dragged from the strip onto the board (the
# royal onto the centre), one moved, the capsule's second dice_frost merged into the first, the
# automatic formation, a slot effect rolled and the start. The stage plays to its clear with the
# board the editor saved, and a second start shows that board again.
set(firstBoard "${CMAKE_CURRENT_LIST_DIR}/first_board.script")
set(session "${WORK}/session")
run_script("first board run" "${session}" "${firstBoard}" 100 out OPTIONS --fresh)
expect_no_line("${out}" "nothing of that name is on screen")
expect_no_line("${out}" "nothing named")
set(steps "rootContent shown \"Rare\" \"Lv. 1\"" "press btnPlay" "press editFormationToggle" "InventoryGo shown"
          "drag uiFormationGrid/slot_3_1:uiDiceInventory/slot_0_0" "goLimitRoyal/txtLimitRoyal \"0 / 1\""
          "drag uiDiceInventory/slot_0_0:uiFormationGrid/slot_3_1" "goLimitRoyal/txtLimitRoyal \"1 / 1\""
          "drag uiDiceInventory/slot_0_0:uiFormationGrid/slot_1_1"
          "drag uiFormationGrid/slot_1_1:uiFormationGrid/slot_1_2"
          "drag uiFormationGrid/slot_4_1:uiFormationGrid/slot_3_2" "press btnAutoFormation"
          "press editSlotBuffToggle" "SlotBuffGo shown" "press uiSlotBuffGrid/BtnRefresh_0_0"
          "EffectGo shown" "currencyGold/txtValue \"4\"" "press btnVantle" "hud/txtState \"ON_PLAY\""
          "placement formation 1:" "hud/txtState \"ON_STAGE_CLEAR\"" "popupResult shown \"CLEAR\"")
# Each step after the one before it.
set(rest "${out}")
foreach(step IN LISTS steps)
  string(FIND "${rest}" "${step}" at)
  if(at EQUAL -1)
    fail("the first board run did not print ${step} after the steps before it:\n${out}")
  endif()
  string(SUBSTRING "${rest}" ${at} -1 rest)
endforeach()
# The two dice_frost merged: one of them left the player's dice, the other is at level 2, and the
# automatic formation put the four dice there are on the board the stage started with.
expect_line("${out}" "placement formation 1: dice_frost@3,0 lv2 dice_spark@2,1 lv1 dice_mordan@3,1 lv1 dice_ember@3,2 lv1")
string(REGEX MATCH "placement formation 1:[^\n]*" firstBoardLine "${out}")
file(READ "${session}/prefs.json" prefs)
string(JSON dice GET "${prefs}" "Dice")
string(JSON owned LENGTH "${dice}" DiceData)
if(NOT owned EQUAL 4 OR NOT dice MATCHES "\"dice_frost\",\"Uid\":[0-9]+,\"Level\":2")
  fail("the merge did not leave four dice with a level 2 dice_frost: ${dice}")
endif()
# The board the editor saved is the board the stage played: each placed dice's cell, by its id.
string(JSON formation GET "${prefs}" "Formation")
string(JSON deployed GET "${formation}" list 0 DeployedDatas)
string(JSON cells LENGTH "${deployed}")
math(EXPR last "${owned} - 1")
set(saved "")
foreach(i RANGE ${last})
  string(JSON key GET "${dice}" DiceData ${i} Key)
  string(JSON uid GET "${dice}" DiceData ${i} Uid)
  string(JSON level GET "${dice}" DiceData ${i} Level)
  math(EXPR lastCell "${cells} - 1")
  foreach(j RANGE ${lastCell})
    string(JSON placed GET "${deployed}" ${j} Uid)
    if(placed EQUAL uid)
      string(JSON h GET "${deployed}" ${j} Coord h)
      string(JSON v GET "${deployed}" ${j} Coord v)
      string(APPEND saved "${key}@${h},${v} lv${level};")
    endif()
  endforeach()
endforeach()
foreach(entry IN LISTS saved)
  if(entry AND NOT firstBoardLine MATCHES "${entry}")
    fail("the saved board holds ${entry}, the stage played ${firstBoardLine}")
  endif()
endforeach()
if(NOT cells EQUAL 4)
  fail("the saved board holds ${cells} dice: ${deployed}")
endif()

# The rolled slot effect was saved with its cells.
expect_stored("${session}" SlotEffectGacha "\"EffectKey\":\"se_split_1\"" "the rolled slot effect was not saved")

# Started again over that store, the editor of the next stage shows the same board and the same
# slot effect.
file(WRITE "${WORK}/again.txt" "press 3:goTouchScreen\npress 6:btnPlay\npress 9:editSlotBuffToggle\npress 11:btnVantle\n")
run_script("second start" "${session}" "${WORK}/again.txt" 13 again)
expect_no_line("${again}" "uiPanelTerms")
expect_line("${again}" "SlotBuffGo shown \"Skills fire 1 more projectile.\"")
expect_line("${again}" "${firstBoardLine}")

# The same script in a window, with screenshots of the editor before and after the drags.
if(DEFINED ENV{DISPLAY})
  run_script("first board window run" "${WORK}/window" "${firstBoard}" 56 out WINDOW OPTIONS --fresh
             --screenshot "24.5:${WORK}/before.png" --screenshot "42.5:${WORK}/after.png")
  foreach(shot before after)
    expect_line("${out}" "screenshot ${WORK}/${shot}.png")
    expect_picture("${WORK}/${shot}.png" "the editor ${shot} the drags")
  endforeach()
  expect_no_line("${out}" "nothing of that name is on screen")
  expect_line("${out}" "${firstBoardLine}")
endif()
