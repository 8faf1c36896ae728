# Headless edit runs of the game: one of stage_00 against the default dice prints the wave, the
# kills and the clear, ends at the clear by itself and leaves the preference store empty; one
# with an unknown --dice still runs the waves; --dice without --edit is a bad usage.
#
#   cmake -DKORVANE=<game> -DWORK=<scratch folder> -P edit_runs.cmake
cmake_minimum_required(VERSION 3.25)
include("${CMAKE_CURRENT_LIST_DIR}/run_checks.cmake")

file(REMOVE_RECURSE "${WORK}")
execute_process(
  COMMAND "${KORVANE}" --headless ${FIXED_CLOCK} --data-dir "${WORK}/store" --edit stage_00 --seed 1
  OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE code TIMEOUT 180)
if(NOT code EQUAL 0)
  fail("the edit run ended with ${code}:\n${out}\n${err}")
endif()
foreach(line "scene EditEntry" "wave wave_intro" "kill mon_slime \\(1\\)" "stage clear after [1-9][0-9]* kills")
  if(NOT out MATCHES "${line}")
    fail("the edit run did not print '${line}':\n${out}")
  endif()
endforeach()
file(READ "${WORK}/store/prefs.json" stored)
string(JSON count LENGTH "${stored}")
if(NOT count EQUAL 0)
  fail("the edit run stored something: ${stored}")
endif()

execute_process(
  COMMAND "${KORVANE}" --headless ${FIXED_CLOCK} --data-dir "${WORK}/store" --edit stage_00 --dice dice_none --seconds 3
  OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE code TIMEOUT 60)
if(NOT code EQUAL 0 OR NOT out MATCHES "wave wave_intro" OR NOT err MATCHES "No Dice row \"dice_none\"")
  fail("the edit run of an unknown dice ended with ${code}:\n${out}\n${err}")
endif()

execute_process(COMMAND "${KORVANE}" --headless --dice dice_none OUTPUT_VARIABLE out ERROR_VARIABLE err
                RESULT_VARIABLE code TIMEOUT 60)
if(NOT code EQUAL 2 OR NOT err MATCHES "--dice needs --edit")
  fail("--dice without --edit ended with ${code}:\n${err}")
endif()
