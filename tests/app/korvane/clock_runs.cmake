# The game's clock in headless runs: without --clock the game runs on the device's clock, so a gold
# boost whose charge interval began an hour ago catches up instead of being restarted as if the
# clock had been set back; with --clock 2026-01-01T00:00:00Z the same store is an hour and a year
# ahead of the game clock. A --clock that is not a UTC time, or one given with --backend, is a bad
# usage.
#
#   cmake -DKORVANE=<game> -DWORK=<scratch folder> -P clock_runs.cmake
cmake_minimum_required(VERSION 3.25)
include("${CMAKE_CURRENT_LIST_DIR}/run_checks.cmake")

set(kSetBack "the clock was set back")

# A store past the terms whose gold boost began its charge interval an hour ago (by this machine's
# clock), in 100 ns ticks since 0001-01-01.
function(write_store folder)
  string(TIMESTAMP now "%s" UTC)
  math(EXPR ticks "621355968000000000 + (${now} - 3600) * 10000000")
  file(MAKE_DIRECTORY "${folder}")
  set(boost "{\"BoostDatas\":[{\"Key\":\"boost_gold_per_kill\",\"ValueCharged\":0,\"ChargeMax\":100,")
  string(APPEND boost "\"LastChargeTimeTicks\":${ticks}}]}")
  string(REPLACE "\"" "\\\"" boost "${boost}") # a record is stored as a JSON string
  file(WRITE "${folder}/prefs.json" "{\"terms_agreement\": 1, \"Boost\": \"${boost}\"}")
endfunction()

file(REMOVE_RECURSE "${WORK}")
write_store("${WORK}/device")
execute_process(COMMAND "${KORVANE}" --headless --data-dir "${WORK}/device"
                OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE code TIMEOUT 180)
if(NOT code EQUAL 0 OR NOT out MATCHES "scene Lobby")
  fail("the run on the device's clock ended with ${code}:\n${out}\n${err}")
endif()
string(FIND "${err}" "${kSetBack}" setBack)
if(NOT setBack EQUAL -1)
  fail("the run did not keep the device's clock: the boost of an hour ago was taken for a clock set back:\n${err}")
endif()

write_store("${WORK}/manual")
execute_process(COMMAND "${KORVANE}" --headless --data-dir "${WORK}/manual" ${FIXED_CLOCK}
                OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE code TIMEOUT 180)
string(FIND "${err}" "${kSetBack}" setBack)
if(NOT code EQUAL 0 OR setBack EQUAL -1)
  fail("the run with ${FIXED_CLOCK} (${code}) did not start its clock there:\n${err}")
endif()

foreach(bad "2026-01-01" "2026-01-01T00:00:00" "2026-13-01T00:00:00Z" "2026-02-29T00:00:00Z" "2026-01-01T24:00:00Z"
            "2026-01-01T00:00:00+01:00" "1969-12-31T23:59:59Z" "2026-01-01T00:00:00.Z" "tomorrow")
  execute_process(COMMAND "${KORVANE}" --headless --clock "${bad}" --seconds 1
                  OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE code TIMEOUT 60)
  if(NOT code EQUAL 2 OR NOT err MATCHES "--clock needs a UTC time such as 2026-01-01T00:00:00Z")
    fail("--clock ${bad} ended with ${code}:\n${err}")
  endif()
endforeach()
execute_process(COMMAND "${KORVANE}" --headless ${FIXED_CLOCK} --backend http://127.0.0.1:9 --seconds 1
                OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE code TIMEOUT 60)
if(NOT code EQUAL 2 OR NOT err MATCHES "--clock cannot be given with --backend")
  fail("--clock with --backend ended with ${code}:\n${err}")
endif()
file(REMOVE_RECURSE "${WORK}")
