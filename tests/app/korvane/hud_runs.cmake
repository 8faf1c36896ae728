# Headless runs of the stage screens, each from a fresh store with the random draws seeded:
#   - the first chapter stage cleared: its localised name, its clear panel with the kill gold and the
#     bounty's bonus cell, and next going on to the second stage of the chapter;
#   - a boss stage lost by time: TIME_OVER with its defeat line, and retry playing it again;
#   - the back key in play: the pause popup with game time stopped (the countdown does not move for
#     5 s), and its home button back to the lobby.
#
#   cmake -DKORVANE=<game> -DWORK=<scratch folder> -P hud_runs.cmake
cmake_minimum_required(VERSION 3.25)
include("${CMAKE_CURRENT_LIST_DIR}/run_checks.cmake")

# Runs the game from a fresh store with the arguments; its output in out_var.
function(run_stage name out_var)
  set(store "${WORK}/${name}")
  file(MAKE_DIRECTORY "${store}")
  execute_process(
    COMMAND "${KORVANE}" --headless ${FIXED_CLOCK} --fresh --data-dir "${store}" --seed 1 ${ARGN}
    OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE code TIMEOUT 240)
  if(NOT code EQUAL 0)
    fail("the ${name} run ended with ${code}:\n${out}\n${err}")
  endif()
  set(${out_var} "${out}" PARENT_SCOPE)
endfunction()

file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")

# --- a chapter stage cleared, and next ---
run_stage(chapter out --stage ch_1_1 --press 3:btnVantle --press 46:popupResult/btnContinue --seconds 52)
expect_line("${out}" "hud/txtStageName \"Hollow Gate 1\"")
expect_line("${out}" "hud/txtStageDesc \"")
expect_line("${out}" "killCount shown \"Kills\" \"0\" \"Boss\" \"0\"")
# The kill gold, then the bounty's bonus for the same kills, each in a reward cell: its amount and
# the gold's icon.
set(gold_icon "<Atlas/item.spriteatlas\\[gold\\]>")
if(NOT out MATCHES "popupResult shown \"CLEAR\" \"Kills\" \"([0-9]+)\" \"Boss kills\" \"0\" \"x([0-9]+)\" ${gold_icon} \"x([0-9]+)\" ${gold_icon} \"Bounty spent\"")
  fail("the chapter clear showed no kill gold and bounty cell:\n${out}")
endif()
message(STATUS "ch_1_1: ${CMAKE_MATCH_1} kills, ${CMAKE_MATCH_2} kill gold, ${CMAKE_MATCH_3} bounty gold")
output_from("${out}" "press popupResult/btnContinue" "" next)
expect_line("${next}" "popupResult hidden")
expect_line("${next}" "txtStageName shown \"Dewpath 2\"")
expect_line("${next}" "hud/txtState \"ON_READY_FOR_PLAY\"")
expect_line("${next}" "popupFormation shown")

# --- a stage lost by time, and retry ---
run_stage(time_over out --stage boss_1_1 --press 3:btnVantle --press 158:popupResult/btnRetry --seconds 162)
expect_line("${out}" "popupResult shown \"TIME_OVER\" \"Out of time.\" \"Retry\" \"Home\"")
expect_line("${out}" "hud/txtStageName \"The Golem Stirs 1\"")
output_from("${out}" "press popupResult/btnRetry" "" retry)
# The same stage again: its name, faded during the play, shows again unchanged.
string(FIND "${retry}" "hud/txtStageName" renamed)
if(NOT renamed EQUAL -1)
  fail("the retry did not play the same stage:\n${retry}")
endif()
expect_line("${retry}" "txtStageName shown \"The Golem Stirs 1\"")
expect_line("${retry}" "hud/txtState \"ON_READY_FOR_PLAY\"")
expect_line("${retry}" "popupFormation shown")

# --- the back key: the pause with game time stopped, and home ---
run_stage(pause out --stage stage_00 --press 3:btnVantle --key 8:escape --press 14:popupPause/btnHome --seconds 18)
output_from("${out}" "back key" "" paused)
expect_line("${paused}" "popupPause shown \"Paused\"")
string(FIND "${paused}" "press popupPause/btnHome" home)
string(SUBSTRING "${paused}" 0 ${home} whilePaused)
string(FIND "${whilePaused}" "timerGauge/txtTime" moved)
if(NOT moved EQUAL -1)
  fail("the countdown moved while the pause was shown:\n${out}")
endif()
output_from("${paused}" "press popupPause/btnHome" "" left)
expect_line("${left}" "scene Lobby")
file(REMOVE_RECURSE "${WORK}")
