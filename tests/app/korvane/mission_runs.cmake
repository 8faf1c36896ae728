# A new player clears the first stage and opens the missions from the home tab: the daily kill
# mission shows the stage's kills against its goal, still in progress; the achievements tab shows
# the first kill achievement with the same kills.
#
#   cmake -DKORVANE=<game> -DWORK=<scratch folder> -P mission_runs.cmake
cmake_minimum_required(VERSION 3.25)
include("${CMAKE_CURRENT_LIST_DIR}/run_checks.cmake")

file(REMOVE_RECURSE "${WORK}")
file(WRITE "${WORK}/first.txt" [[
press 3:uiPanelTerms/btnOk
press 5:goTouchScreen
press 8:btnPlay
press 11:btnVantle
press 60:popupResult/btnHome
press 64:btnMission
press 67:btnTabAchieve
]])
execute_process(
  COMMAND "${KORVANE}" --headless ${FIXED_CLOCK} --fresh --seed 1 --data-dir "${WORK}/store" --script "${WORK}/first.txt"
          --seconds 70
  OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE code TIMEOUT 300)
if(NOT code EQUAL 0)
  fail("the run ended with ${code}:\n${out}\n${err}")
endif()
foreach(line "popupResult shown \"CLEAR\"" "64.00  press btnMission" "\"Defeat 150 monsters\" \"52/150\""
             "67.02  viewDaily hidden" "viewAchieve shown \"Defeat 100 monsters\" \"52/100\"")
  expect_line("${out}" "${line}")
endforeach()
