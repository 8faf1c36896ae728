# A headless new player entering the first stage from the command line: the player's first formation
# is on the board, the waves come with their kills and the countdown, the dice clear the stage, and
# the result's home button goes back to the lobby.
#
#   cmake -DKORVANE=<game> -DWORK=<scratch folder> -P stage_runs.cmake
cmake_minimum_required(VERSION 3.25)
include("${CMAKE_CURRENT_LIST_DIR}/run_checks.cmake")

file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
execute_process(
  COMMAND "${KORVANE}" --headless ${FIXED_CLOCK} --fresh --data-dir "${WORK}/store" --stage stage_00 --seed 1
          --press 3:btnVantle --press 40:popupResult/btnHome --seconds 45
  OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE code TIMEOUT 180)
if(NOT code EQUAL 0)
  fail("the stage run ended with ${code}:\n${out}\n${err}")
endif()
expect_line("${out}" "hud/txtState \"ON_PLAY\"")
expect_line("${out}" "hud/txtWave \"wave ")
expect_line("${out}" "killCount/txtNormalKill \"1\"")
expect_line("${out}" "timerGauge/txtTime \"01:30\"")
expect_line("${out}" "hud/txtStageName \"Training Grounds 0\"")
expect_line("${out}" "hud/txtState \"ON_STAGE_CLEAR\"")
expect_line("${out}" "popupResult shown \"CLEAR\"")
expect_line("${out}" "scene Lobby")
string(FIND "${out}" "TIME_OVER" timeOver)
if(NOT timeOver EQUAL -1)
  fail("the first stage ran out of time:\n${out}")
endif()
