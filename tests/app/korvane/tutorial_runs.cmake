# A new player's first run with the first-run tutorial, from a fresh store: the terms, the title and
# the lobby, where the tutorial lights the home tab's play button and takes no other press (the dice
# tab pressed first does nothing); in the stage's formation editor it shows the drag of a dice onto
# a lit cell of the board and takes no start before it; then the start; back in the lobby after
# the clear, the dice tab and a dice of it. The record holds every step complete, and a second start
# shows no tutorial. A run that skips the first step saves that step complete, meets the editor's
# step and skips it too, which saves its chain (the start after it) complete. The same first run in
# a window (under a display), with screenshots of the lobby's step and the editor's.
#
#   cmake -DKORVANE=<game> -DWORK=<scratch folder> -P tutorial_runs.cmake
cmake_minimum_required(VERSION 3.25)
include("${CMAKE_CURRENT_LIST_DIR}/run_checks.cmake")

file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")

# The steps' completion flags in the store, "key=flag ..." in the record's order.
function(tutorial_record store out)
  file(READ "${store}/prefs.json" prefs)
  string(JSON record ERROR_VARIABLE missing GET "${prefs}" "Tutorial")
  if(missing)
    fail("the store holds no tutorial record:\n${prefs}")
  endif()
  string(JSON count LENGTH "${record}" "SeqData")
  set(flags "")
  math(EXPR last "${count} - 1")
  foreach(i RANGE ${last})
    string(JSON key GET "${record}" "SeqData" ${i} "Key")
    string(JSON done GET "${record}" "SeqData" ${i} "IsComplete")
    string(APPEND flags "${key}=${done} ")
  endforeach()
  set(${out} "${flags}" PARENT_SCOPE)
endfunction()

# The text of a run between two moments.
function(between output from to out)
  output_from("${output}" "${from}" "" rest)
  string(FIND "${rest}" "${to}" at)
  if(at EQUAL -1)
    fail("the run did not reach ${to}:\n${output}")
  endif()
  string(SUBSTRING "${rest}" 0 ${at} part)
  set(${out} "${part}" PARENT_SCOPE)
endfunction()

file(WRITE "${WORK}/first.txt" [[
press 3:uiPanelTerms/btnOk
press 5:goTouchScreen
press 7:tabDICE                                              # not the lit button: nothing
press 8:btnPlay
press 11:btnVantle                                           # not before the drag: nothing
drag 12:uiFormationGrid/slot_3_0:uiFormationGrid/slot_1_1
press 14:btnVantle
press 60:popupResult/btnHome
press 65:tabDICE
press 67:tapDice_dice_mordan
]])
run_script("first run" "${WORK}/store" "${WORK}/first.txt" 69 out OPTIONS --fresh --tutorial)
expect_lines("${out}" "scene Lobby" "imgGuide shown \"Tap Start to play your first stage.\"" "8.00  press btnPlay"
                      "tutorialCanvas hidden" "scene InGame" "tutorialCanvas shown \"Drag the dice onto the lit cell.\""
                      "imgGuide/txtGuide \"Press Start to begin the battle.\"" "14.00  press btnVantle"
                      "hud/txtState \"ON_PLAY\"" "popupResult shown \"CLEAR\"" "tutorialCanvas shown \"Open the Dice tab.\""
                      "selDICE shown" "imgGuide/txtGuide \"Tap a dice to see its details.\""
                      "dice_detail_info_popup shown \"Mordan\"")
# While a step blocks, a press elsewhere does nothing: the dice tab stays unselected, the stage
# does not start before the drag.
between("${out}" "7.00  press tabDICE" "8.00  press btnPlay" blocked)
if(blocked MATCHES "selDICE shown")
  fail("the dice tab opened while the first step blocked it:\n${blocked}")
endif()
between("${out}" "11.00  press btnVantle" "12.00  drag" blocked)
if(blocked MATCHES "ON_PLAY")
  fail("the stage started before the editor's step was done:\n${blocked}")
endif()
string(REGEX MATCH "placement formation 1:[^\n]*" board "${out}")
if(NOT board MATCHES "dice_ember@1,1")
  fail("the stage did not start with the dice where the step put it:\n${out}")
endif()
tutorial_record("${WORK}/store" flags)
if(NOT flags STREQUAL "click_vantle=ON deploy_dice=ON press_start=ON open_dice_tab=ON open_dice=ON "
   AND NOT flags STREQUAL "click_vantle=true deploy_dice=true press_start=true open_dice_tab=true open_dice=true ")
  fail("the record after the first run is ${flags}")
endif()

# A second start shows no tutorial: the dice tab answers at once.
file(WRITE "${WORK}/second.txt" "press 3:goTouchScreen\npress 6:tabDICE\n")
execute_process(
  COMMAND "${KORVANE}" --headless ${FIXED_CLOCK} --seed 1 --tutorial --data-dir "${WORK}/store"
          --script "${WORK}/second.txt" --seconds 8
  OUTPUT_VARIABLE again ERROR_VARIABLE err RESULT_VARIABLE code TIMEOUT 120)
if(NOT code EQUAL 0)
  fail("the second start ended with ${code}:\n${again}\n${err}")
endif()
expect_line("${again}" "scene Lobby")
expect_line("${again}" "selDICE shown")
foreach(seen "imgGuide shown" "tutorialCanvas shown")
  string(FIND "${again}" "${seen}" shown)
  if(NOT shown EQUAL -1)
    fail("the second start showed the tutorial (${seen}):\n${again}")
  endif()
endforeach()

# The skip: at the first step, then at the editor's step, whose chain holds the start.
file(WRITE "${WORK}/skip.txt" [[
press 3:uiPanelTerms/btnOk
press 5:goTouchScreen
press 7:tutorialCanvas/btnSkip
press 8:btnPlay
press 11:tutorialCanvas/btnSkip
press 12:btnVantle
]])
run_script("skip run" "${WORK}/skip" "${WORK}/skip.txt" 14 out TIMEOUT 180 OPTIONS --fresh --tutorial)
expect_lines("${out}" "7.00  press tutorialCanvas/btnSkip" "scene InGame"
                      "tutorialCanvas shown \"Drag the dice onto the lit cell.\"" "11.00  press tutorialCanvas/btnSkip"
                      "hud/txtState \"ON_PLAY\"")
output_from("${out}" "11.00  press tutorialCanvas/btnSkip" "" rest)
if(rest MATCHES "Press Start to begin the battle")
  fail("the skip went on to the next step of the chain:\n${rest}")
endif()
tutorial_record("${WORK}/skip" flags)
if(NOT flags MATCHES "^click_vantle=(ON|true) deploy_dice=(ON|true) press_start=(ON|true) open_dice_tab=(OFF|false) open_dice=(OFF|false) $")
  fail("the record after the skips is ${flags}")
endif()

# In a window, with screenshots of the lobby's step (the light on the play button) and the
# editor's (the light on its cell, the drag's marker).
if(DEFINED ENV{DISPLAY})
  file(WRITE "${WORK}/window.txt" [[
press 3:uiPanelTerms/btnOk
press 5:goTouchScreen
press 8:btnPlay
drag 12:uiFormationGrid/slot_3_0:uiFormationGrid/slot_1_1
press 14:btnVantle
]])
  run_script("window run" "${WORK}/window" "${WORK}/window.txt" 16 out WINDOW TIMEOUT 180 OPTIONS --fresh --tutorial
             --screenshot "7:${WORK}/play_step.png" --screenshot "10.6:${WORK}/deploy_step.png")
  foreach(shot play_step deploy_step)
    expect_line("${out}" "screenshot ${WORK}/${shot}.png")
    if(NOT EXISTS "${WORK}/${shot}.png")
      fail("the window run wrote no ${shot}.png:\n${out}")
    endif()
  endforeach()
  expect_lines("${out}" "tutorialCanvas shown \"Drag the dice onto the lit cell.\"" "hud/txtState \"ON_PLAY\"")
  tutorial_record("${WORK}/window" flags)
  if(NOT flags MATCHES "^click_vantle=(ON|true) deploy_dice=(ON|true) press_start=(ON|true) ")
    fail("the record after the window run is ${flags}")
  endif()
endif()
