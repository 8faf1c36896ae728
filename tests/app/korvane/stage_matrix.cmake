# One run of the stage matrix. MODE stage: a new player (fresh store) starts the Stage row STAGE
# with the random draws seeded with SEED and plays it to its result, which must be a CLEAR, a
# DEATH or a TIME_OVER (a chapter's last stage clears straight to the lobby). MODE edit: the row's
# waves in the authoring scene against the default dice,
# played until the clear or for SECONDS (its dice may die, and the waves then go on without it).
# Either run must end by itself with exit code 0.
#
#   cmake -DKORVANE=<game> -DWORK=<scratch folder> -DMODE=stage|edit -DSTAGE=<Stage key> -DSEED=<n>
#         -DSECONDS=<game seconds the run lasts> -P stage_matrix.cmake
cmake_minimum_required(VERSION 3.25)
include("${CMAKE_CURRENT_LIST_DIR}/run_checks.cmake")

# The end of text, about chars characters from a line's start, for a failure's message.
function(text_tail text chars out_var)
  string(LENGTH "${text}" length)
  if(length GREATER chars)
    math(EXPR from "${length} - ${chars}")
    string(SUBSTRING "${text}" ${from} -1 text)
    string(FIND "${text}" "\n" newline)
    math(EXPR newline "${newline} + 1")
    string(SUBSTRING "${text}" ${newline} -1 text)
  endif()
  set(${out_var} "${text}" PARENT_SCOPE)
endfunction()

# The start of a sanitizer's report in the run's errors (where it says what and where), else their end.
function(error_excerpt err out_var)
  string(FIND "${err}" "ERROR: AddressSanitizer" at)
  if(at EQUAL -1)
    string(FIND "${err}" "runtime error:" at)
  endif()
  if(at EQUAL -1)
    text_tail("${err}" 3000 excerpt)
  else()
    string(SUBSTRING "${err}" ${at} 4000 excerpt)
  endif()
  set(${out_var} "${excerpt}" PARENT_SCOPE)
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
text_tail("${out}" 800 tail)
error_excerpt("${err}" errTail)
set(what "the ${MODE} run of ${STAGE} with seed ${SEED}")
if(NOT code EQUAL 0)
  fail("${what} ended with ${code}; its last lines:\n${tail}\n${errTail}")
endif()
if(MODE STREQUAL "stage")
  # A chapter's last stage shows no result: its clear goes straight to the lobby.
  if(out MATCHES "popupResult shown \"(CLEAR|DEATH|TIME_OVER)\"")
    message(STATUS "${what}: ${CMAKE_MATCH_1}")
  elseif(out MATCHES "hud/txtState \"ON_STAGE_CLEAR\"[^\n]*\n(.*\n)?[ 0-9.]+scene Lobby\n")
    message(STATUS "${what}: CLEAR, straight to the lobby")
  else()
    fail("${what} showed no result within ${SECONDS} s; its last lines:\n${tail}\n${errTail}")
  endif()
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
