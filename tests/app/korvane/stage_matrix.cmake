# One run of the stage matrix. MODE stage: a new player (fresh store) starts the Stage row STAGE
# with the random draws seeded with SEED and plays it to its result, which must be a CLEAR, a
# DEATH or a TIME_OVER. MODE edit: the row's waves in the authoring scene against the default dice,
# played until the clear or for SECONDS (its dice may die, and the waves then go on without it).
# Either run must end by itself with exit code 0.
#
#   cmake -DKORVANE=<game> -DWORK=<scratch folder> -DMODE=stage|edit -DSTAGE=<Stage key> -DSEED=<n>
#         -DSECONDS=<game seconds the run lasts> -P stage_matrix.cmake
cmake_minimum_required(VERSION 3.25)
include("${CMAKE_CURRENT_LIST_DIR}/run_checks.cmake")

# The last lines of text, for a failure's message.
function(last_lines text count out_var)
  string(REGEX REPLACE "\n$" "" text "${text}")
  string(REPLACE ";" "\\;" text "${text}")
  string(REPLACE "\n" ";" lines "${text}")
  list(LENGTH lines n)
  if(n GREATER count)
    math(EXPR first "${n} - ${count}")
    list(SUBLIST lines ${first} ${count} lines)
  endif()
  list(JOIN lines "\n" joined)
  set(${out_var} "${joined}" PARENT_SCOPE)
endfunction()

file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
if(MODE STREQUAL "stage")
  set(run --fresh --stage "${STAGE}" --press 3:btnVantle)
elseif(MODE STREQUAL "edit")
  set(run --edit "${STAGE}")
else()
  fail("MODE must be stage or edit, not '${MODE}'")
endif()
execute_process(
  COMMAND "${KORVANE}" --headless ${FIXED_CLOCK} --data-dir "${WORK}/store" ${run} --seed ${SEED} --seconds ${SECONDS}
  OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE code TIMEOUT 300)
last_lines("${out}" 12 tail)
last_lines("${err}" 30 errTail)
set(what "the ${MODE} run of ${STAGE} with seed ${SEED}")
if(NOT code EQUAL 0)
  fail("${what} ended with ${code}; its last lines:\n${tail}\n${errTail}")
endif()
if(MODE STREQUAL "stage")
  if(NOT out MATCHES "popupResult shown \"(CLEAR|DEATH|TIME_OVER)\"")
    fail("${what} showed no result within ${SECONDS} s; its last lines:\n${tail}\n${errTail}")
  endif()
  message(STATUS "${what}: ${CMAKE_MATCH_1}")
else()
  if(NOT out MATCHES "wave [^\n]+\n")
    fail("${what} started no wave; its last lines:\n${tail}\n${errTail}")
  endif()
  if(out MATCHES "stage clear after [0-9]+ kills")
    message(STATUS "${what}: ${CMAKE_MATCH_0}")
  else()
    message(STATUS "${what}: ran its ${SECONDS} s without a clear")
  endif()
endif()
file(REMOVE_RECURSE "${WORK}")
