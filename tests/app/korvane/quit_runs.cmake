# The back key over the title: the quit confirmation shows, a second back press closes it without
# opening it again, and its OK button ends the game with exit code 0 at once.
#
#   cmake -DKORVANE=<game> -DWORK=<scratch folder> -P quit_runs.cmake
cmake_minimum_required(VERSION 3.25)
include("${CMAKE_CURRENT_LIST_DIR}/run_checks.cmake")

function(count_lines output text result)
  string(REGEX MATCHALL "${text}" found "${output}")
  list(LENGTH found n)
  set(${result} ${n} PARENT_SCOPE)
endfunction()

file(REMOVE_RECURSE "${WORK}")
execute_process(
  COMMAND "${KORVANE}" --headless ${FIXED_CLOCK} --fresh --data-dir "${WORK}/twice" --press 3:uiPanelTerms/btnOk
          --key 7:escape --key 8:escape --seconds 10
  OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE code TIMEOUT 120)
if(NOT code EQUAL 0)
  fail("the run with two back presses ended with ${code}:\n${out}\n${err}")
endif()
count_lines("${out}" "popup_quit shown" shown)
count_lines("${out}" "popup_quit hidden" hidden)
if(NOT shown EQUAL 1 OR NOT hidden EQUAL 1)
  fail("two back presses over the title should show the quit confirmation once and close it:\n${out}")
endif()

execute_process(
  COMMAND "${KORVANE}" --headless ${FIXED_CLOCK} --fresh --data-dir "${WORK}/ok" --press 3:uiPanelTerms/btnOk
          --key 7:escape --press 8:popup_quit/btnOk --seconds 60
  OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE code TIMEOUT 120)
if(NOT code EQUAL 0)
  fail("the quit confirmation's OK ended the game with ${code}:\n${out}\n${err}")
endif()
string(REGEX MATCH "([0-9.]+)  quit" line "${out}")
if(NOT line OR CMAKE_MATCH_1 GREATER 9)
  fail("the quit confirmation's OK did not end the game at once:\n${out}")
endif()
