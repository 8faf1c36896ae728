# The challenge tab from the seeded store with its tab open: the carousel names the first boss and
# shows each card's progress, its condition while closed and its stage rewards; the start button of
# a closed challenge's stage starts nothing.
#
#   cmake -DKORVANE=<game> -DSEEDED=<store file> -DWORK=<scratch folder> -P challenge_runs.cmake
cmake_minimum_required(VERSION 3.25)
include("${CMAKE_CURRENT_LIST_DIR}/run_checks.cmake")

file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}/store")
file(READ "${SEEDED}" seeded)
string(JSON features GET "${seeded}" Feature)
string(JSON count LENGTH "${features}" list)
math(EXPR last "${count} - 1")
foreach(i RANGE ${last})
  string(JSON key GET "${features}" list ${i} key)
  if(key EQUAL 9)
    string(JSON features SET "${features}" list ${i} isUnlock true)
  endif()
endforeach()
string(REPLACE "\"" "\\\"" features "${features}")
string(JSON seeded SET "${seeded}" Feature "\"${features}\"")
file(WRITE "${WORK}/store/prefs.json" "${seeded}")

file(WRITE "${WORK}/script.txt" "press 3:goTouchScreen\npress 6:tabCHALLENGE\npress 9:BtnChallenge_boss_1_1\n")
execute_process(
  COMMAND "${KORVANE}" --headless ${FIXED_CLOCK} --seed 1 --data-dir "${WORK}/store" --script "${WORK}/script.txt"
          --seconds 12
  OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE code TIMEOUT 240)
if(NOT code EQUAL 0)
  fail("korvane ended with ${code}:\n${out}\n${err}")
endif()
expect_line(
  "${out}"
  "viewRoot shown \"Rumbling Golem\" \"[1/3]\" \"Clear stage 1-3 to challenge this boss.\" \"400\" \"Challenge\" \"800\" \"Challenge\" \"1200\" \"Challenge\" \"[1/2]\""
)
expect_line("${out}" "9.00  press BtnChallenge_boss_1_1")
string(FIND "${out}" "scene InGame" started)
if(NOT started EQUAL -1)
  fail("a closed challenge's stage started:\n${out}")
endif()
