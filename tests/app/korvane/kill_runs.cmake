# Stage runs killed with SIGKILL at pseudo-random moments (seeded: every run of the test kills at
# the same points of the runs), one data folder for all of them as a player's phone would have:
# after each kill the store file reads whole (a JSON object, every saved record in it JSON too),
# and a plain start over it reaches the lobby.
#
#   cmake -DKORVANE=<game> -DWORK=<scratch folder> [-DKILLS=8] [-DSEED=1] -P kill_runs.cmake
cmake_minimum_required(VERSION 3.25)
include("${CMAKE_CURRENT_LIST_DIR}/run_checks.cmake")

if(NOT DEFINED KILLS)
  set(KILLS 8)
endif()
if(NOT DEFINED SEED)
  set(SEED 1)
endif()
# Stages that play to their result today, in turn.
set(stages ch_1_1 ch_1_2 stage_00)
set(stage_args --seed 1 --press 3:btnVantle --seconds 60)
# A headless run plays its minute in well under a second, at a pace that depends on the machine:
# each stage is timed once, and its kills come between these per cent of that time.
set(earliest_percent 5)
set(latest_percent 95)

# Microseconds since the epoch, in out_var.
function(now_us out_var)
  string(TIMESTAMP seconds "%s" UTC)
  string(TIMESTAMP micro "%f" UTC)
  math(EXPR us "${seconds} * 1000000 + ${micro}")
  set(${out_var} ${us} PARENT_SCOPE)
endfunction()

# The next number of a linear congruential sequence (the C library's constants), in state_var.
function(next_random state_var)
  math(EXPR next "(${${state_var}} * 1103515245 + 12345) % 2147483648")
  set(${state_var} ${next} PARENT_SCOPE)
endfunction()

# The store file of folder is a JSON object whose saved records (texts under the table names)
# are JSON objects too.
function(expect_whole_store folder what)
  if(NOT EXISTS "${folder}/prefs.json")
    return() # killed before the first save: the next start is a first start
  endif()
  file(READ "${folder}/prefs.json" text)
  string(JSON kind ERROR_VARIABLE error TYPE "${text}")
  if(error OR NOT kind STREQUAL "OBJECT")
    fail("after ${what} the store file does not read (${error}):\n${text}")
  endif()
  string(JSON count LENGTH "${text}")
  if(count EQUAL 0)
    return()
  endif()
  math(EXPR last "${count} - 1")
  set(tables KorvanePlayer Formation Feature SlotEffectGacha Chapter Challenge GradeChallenge AccountLevelReward
             SpecialAbility CoordLock Dungeon Tutorial Mission Boost DiceInfo Inventory Shop Dice Ads)
  foreach(i RANGE ${last})
    string(JSON key MEMBER "${text}" ${i})
    if(NOT key IN_LIST tables)
      continue()
    endif()
    string(JSON record GET "${text}" "${key}")
    string(JSON record_kind ERROR_VARIABLE record_error TYPE "${record}")
    if(record_error OR NOT record_kind STREQUAL "OBJECT")
      fail("after ${what} the stored record ${key} does not read (${record_error}):\n${record}")
    endif()
  endforeach()
endfunction()

file(REMOVE_RECURSE "${WORK}")
# Each stage's run time without a kill, from a store of its own.
foreach(stage IN LISTS stages)
  set(scratch "${WORK}/timing_${stage}")
  file(MAKE_DIRECTORY "${scratch}")
  now_us(start)
  execute_process(
    COMMAND "${KORVANE}" --headless --data-dir "${scratch}" --stage ${stage} ${stage_args}
    OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE code TIMEOUT 60)
  now_us(end)
  if(NOT code EQUAL 0)
    fail("the ${stage} run ended with ${code}:\n${out}\n${err}")
  endif()
  math(EXPR run_us_${stage} "${end} - ${start}")
endforeach()

set(data "${WORK}/data")
file(MAKE_DIRECTORY "${data}")
set(state ${SEED})
list(LENGTH stages stage_count)
set(killed 0)
math(EXPR last_kill "${KILLS} - 1")
foreach(n RANGE ${last_kill})
  next_random(state)
  math(EXPR at_index "${n} % ${stage_count}")
  list(GET stages ${at_index} stage)
  math(EXPR percent "${earliest_percent} + ${state} % (${latest_percent} - ${earliest_percent})")
  math(EXPR us "${run_us_${stage}} * ${percent} / 100")
  math(EXPR whole "${us} / 1000000")
  math(EXPR fraction "${us} % 1000000 + 1000000") # the extra digit keeps the leading zeros
  string(SUBSTRING "${fraction}" 1 6 fraction)
  set(seconds "${whole}.${fraction}")
  set(what "the kill of a ${stage} run at ${seconds} s (${percent} per cent of its time)")
  execute_process(
    COMMAND timeout --signal=KILL ${seconds} "${KORVANE}" --headless --data-dir "${data}" --stage ${stage}
            ${stage_args}
    OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE code TIMEOUT 60)
  # timeout kills its process group, itself too (CMake reports that in words), or ends with 137.
  if(code EQUAL 137 OR code MATCHES "killed")
    math(EXPR killed "${killed} + 1")
  elseif(NOT code EQUAL 0)
    fail("the ${stage} run before ${what} ended with ${code}:\n${out}\n${err}")
  endif()
  expect_whole_store("${data}" "${what}")
  execute_process(
    COMMAND "${KORVANE}" --headless --data-dir "${data}"
    OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE code TIMEOUT 60)
  if(NOT code EQUAL 0)
    fail("the start after ${what} ended with ${code}:\n${out}\n${err}")
  endif()
  expect_line("${out}" "scene Lobby")
  expect_whole_store("${data}" "the start after ${what}")
endforeach()
if(killed EQUAL 0)
  fail("no run was killed: every one ended before its moment")
endif()
message(STATUS "${killed} of ${KILLS} stage runs killed; each store read whole and the next start reached the lobby")
file(REMOVE_RECURSE "${WORK}")
