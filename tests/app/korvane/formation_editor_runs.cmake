# A new player builds the first stage's board in the formation editor by touch: the placing mode
# turned on, the royal master dragged from the board's centre into the strip and a second dice after
# it, the master dragged back onto the centre and the other onto the board, that one moved, the
# slot-effect mode turned on and one slot effect rolled for a ticket, the automatic formation pressed
# and the stage started; the stage clears with the board the placement line prints. A second start from the same store shows the same board. Two equal dice (a second
# copy of a start-up dice written into the store, as a new player owns no two equal dice) merge when
# one is dragged from the strip onto the other on the board. The same script runs in a window when
# there is a display, with screenshots of the editor before and after the drags.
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

# In a window, with screenshots of the editor before and after the drags.
if(DEFINED ENV{DISPLAY})
  execute_process(
    COMMAND "${KORVANE}" ${FIXED_CLOCK} --fresh --data-dir "${WORK}/window" --stage stage_00 --seed 1
            --script "${WORK}/manual.txt" --screenshot "2.5:${WORK}/before.png" --screenshot "13:${WORK}/after.png"
            --seconds 16
    OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE code TIMEOUT 180)
  if(NOT code EQUAL 0)
    fail("the window run ended with ${code}:\n${out}\n${err}")
  endif()
  foreach(shot before after)
    expect_line("${out}" "screenshot ${WORK}/${shot}.png")
    if(NOT EXISTS "${WORK}/${shot}.png")
      fail("the window run wrote no ${shot}.png:\n${out}")
    endif()
  endforeach()
  expect_line("${out}" "placement formation 1: dice_spark@2,1 lv1 dice_mordan@3,1 lv1 dice_ember@0,2 lv1 dice_frost@3,2 lv1")
endif()
