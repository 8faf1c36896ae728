# A first start played from a script file: the terms pressed, the title held, a swipe that pages
# the lobby's tabs and a press on the home tab that brings it back, a drag that leaves the play button before its release (no click: the stage does not
# start), then a press on it that starts the stage, and a drag of something no longer on screen.
# A script with a bad line stops the run before it starts, naming the file and the line.
#
#   cmake -DKORVANE=<game> -DWORK=<scratch folder> -P scripted_runs.cmake
cmake_minimum_required(VERSION 3.25)
include("${CMAKE_CURRENT_LIST_DIR}/run_checks.cmake")

file(REMOVE_RECURSE "${WORK}")
file(WRITE "${WORK}/play.txt" [[
# a first start by touch
press 3:uiPanelTerms/btnOk
hold 5:goTouchScreen:0.5      # a long press on the title starts the game too

swipe 8:540,960:-600,0        # pages the lobby on to the shop tab
press 8.6:tabHOME             # and its tab brings the home tab back
drag 9:btnPlay:540,400        # released away from the button
press 12:btnPlay
drag 15:btnPlay:540,400
]])
execute_process(
  COMMAND "${KORVANE}" --headless ${FIXED_CLOCK} --fresh --data-dir "${WORK}/store" --script "${WORK}/play.txt"
  OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE code TIMEOUT 120)
if(NOT code EQUAL 0)
  fail("the scripted run ended with ${code}:\n${out}\n${err}")
endif()
foreach(line "3.00  press uiPanelTerms/btnOk" "5.00  hold goTouchScreen:0.5" "scene Lobby"
             "8.00  swipe 540,960:-600,0" "8.60  press tabHOME" "9.00  drag btnPlay:540,400" "12.00  press btnPlay" "scene InGame"
             "15.00  drag btnPlay:540,400: nothing named btnPlay is on screen")
  expect_line("${out}" "${line}")
endforeach()
# The stage loads only after the press: the drag away from the button gave no click.
string(REGEX MATCH "([0-9.]+)  scene InGame" line "${out}")
if(CMAKE_MATCH_1 LESS 12)
  fail("the drag released away from the play button started the stage:\n${out}")
endif()

file(WRITE "${WORK}/bad.txt" "press 3:uiPanelTerms/btnOk\n\n# the title\nhold 5:goTouchScreen\n")
execute_process(
  COMMAND "${KORVANE}" --headless --fresh --data-dir "${WORK}/bad" --script "${WORK}/bad.txt"
  OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE code TIMEOUT 60)
if(NOT code EQUAL 2)
  fail("a script with a bad line ended with ${code}, not 2:\n${out}\n${err}")
endif()
expect_line("${err}" "${WORK}/bad.txt:4: hold needs SECONDS:NAME:DURATION")
if(NOT out STREQUAL "")
  fail("a script with a bad line still ran:\n${out}")
endif()
