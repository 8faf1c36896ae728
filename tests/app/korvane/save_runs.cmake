# Two headless runs of the game over a store that holds a record under every table name: the
# second prints the stored account level and grade once the lobby shows, and both leave every stored value
# as it was. Then a run over the same store whose player record does not read: it prints the
# notice naming the record, quits when the notice is confirmed, keeps the record and a
# byte-identical copy of it beside the store.
#
#   cmake -DKORVANE=<game> -DSEEDED=<store file> -DWORK=<scratch folder> -P save_runs.cmake
cmake_minimum_required(VERSION 3.25)
include("${CMAKE_CURRENT_LIST_DIR}/run_checks.cmake")

# Runs the game headless over folder; its printed lines go to out_var.
function(run_game folder out_var)
  execute_process(
    COMMAND "${KORVANE}" --headless ${FIXED_CLOCK} --data-dir "${folder}" ${ARGN}
    OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE code TIMEOUT 180)
  if(NOT code EQUAL 0)
    fail("korvane ${ARGN} over ${folder} ended with ${code}:\n${out}\n${err}")
  endif()
  set(${out_var} "${out}" PARENT_SCOPE)
endfunction()

# Every value of the seeded store is in the store file of folder as it was seeded.
function(expect_seeded_values folder seeded)
  file(READ "${folder}/prefs.json" now)
  string(JSON count LENGTH "${seeded}")
  math(EXPR last "${count} - 1")
  foreach(i RANGE ${last})
    string(JSON key MEMBER "${seeded}" ${i})
    string(JSON want GET "${seeded}" "${key}")
    string(JSON got ERROR_VARIABLE missing GET "${now}" "${key}")
    if(missing OR NOT got STREQUAL want)
      fail("the stored value of ${key} changed:\n  was: ${want}\n  now: ${got}")
    endif()
  endforeach()
endfunction()

file(READ "${SEEDED}" seeded)
file(REMOVE_RECURSE "${WORK}")

# Two runs over the store of every table.
set(every "${WORK}/every")
file(MAKE_DIRECTORY "${every}")
configure_file("${SEEDED}" "${every}/prefs.json" COPYONLY)
run_game("${every}" first)
expect_seeded_values("${every}" "${seeded}")
run_game("${every}" second)
foreach(shown "btnLevel/txtLevel \"7\"" "topBar/txtLevelExp \"40/230\"" "btnGrade/txtGrade \"C3\"")
  string(FIND "${second}" "${shown}" line)
  if(line EQUAL -1)
    fail("the second run did not print the stored account level and grade (${shown}):\n${second}")
  endif()
endforeach()
expect_seeded_values("${every}" "${seeded}")

# A player record that does not read.
set(broken "${WORK}/broken")
file(MAKE_DIRECTORY "${broken}")
set(unreadable "{\"Level\":\"x\", \"LevelExp\": 0}")
string(JSON broken_store SET "${seeded}" KorvanePlayer "\"{\\\"Level\\\":\\\"x\\\", \\\"LevelExp\\\": 0}\"")
file(WRITE "${broken}/prefs.json" "${broken_store}")
run_game("${broken}" notice --press 6:popup_notice/btnOk)
if(NOT notice MATCHES "popup_notice shown \"[^\n]*KorvanePlayer[^\n]*\"\n")
  fail("the run did not show the notice naming the record:\n${notice}")
endif()
if(NOT notice MATCHES "press popup_notice/btnOk\n[^\n]*\n[^\n]* quit\n")
  fail("the run did not quit when the notice was confirmed:\n${notice}")
endif()
if(notice MATCHES "scene Lobby")
  fail("the run went on to the lobby:\n${notice}")
endif()
expect_seeded_values("${broken}" "${broken_store}")
file(GLOB copies "${broken}/KorvanePlayer.unreadable-*.json")
list(LENGTH copies copy_count)
if(NOT copy_count EQUAL 1)
  fail("expected one copy of the unreadable record, found: ${copies}")
endif()
file(READ "${copies}" copy)
if(NOT copy STREQUAL unreadable)
  fail("the copy differs from the record:\n  record: ${unreadable}\n  copy:   ${copy}")
endif()
file(REMOVE_RECURSE "${WORK}")
