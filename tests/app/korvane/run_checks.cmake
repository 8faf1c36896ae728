# What the game's run scripts check their runs with (included by the *_runs.cmake scripts).

function(fail message)
  message(FATAL_ERROR "${message}")
endfunction()

# The run's output holds text somewhere.
function(expect_line output text)
  string(FIND "${output}" "${text}" at)
  if(at EQUAL -1)
    fail("the run did not print ${text}:\n${output}")
  endif()
endfunction()

# The clock of runs whose output is compared: a manual one from this moment, so that a run prints
# the same on any day (without it the game runs on the device's clock).
set(FIXED_CLOCK --clock 2026-01-01T00:00:00Z)

# Runs the game headless over the store folder ${WORK}/<store> with a script of touches, any further
# options after the others (RUN_TIMEOUT, 240 unless set, bounds its seconds; RUN_SEED, 1 unless set,
# seeds its draws); fails unless it ends well.
function(run_game_in store script seconds out_var)
  if(NOT DEFINED RUN_TIMEOUT)
    set(RUN_TIMEOUT 240)
  endif()
  if(NOT DEFINED RUN_SEED)
    set(RUN_SEED 1)
  endif()
  file(WRITE "${WORK}/script.txt" "${script}")
  execute_process(
    COMMAND "${KORVANE}" --headless ${FIXED_CLOCK} ${ARGN} --seed ${RUN_SEED} --data-dir "${WORK}/${store}" --script
            "${WORK}/script.txt" --seconds ${seconds}
    OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE code TIMEOUT ${RUN_TIMEOUT})
  if(NOT code EQUAL 0)
    fail("korvane ended with ${code}:\n${out}\n${err}")
  endif()
  set(${out_var} "${out}" PARENT_SCOPE)
endfunction()

# The seeded store's features, quoted to stand as a string value in a store's prefs.json.
function(seeded_features out_var)
  file(READ "${SEEDED}" seeded)
  string(JSON features GET "${seeded}" Feature)
  string(REPLACE "\"" "\\\"" features "${features}")
  set(${out_var} "${features}" PARENT_SCOPE)
endfunction()

# Puts the player at a level (no experience, no grade) in the prefs held by prefs_var.
function(set_player_level prefs_var level)
  string(JSON prefs SET "${${prefs_var}}" KorvanePlayer
         "\"{\\\"Level\\\":${level},\\\"LevelExp\\\":0,\\\"Grade\\\":0}\"")
  set(${prefs_var} "${prefs}" PARENT_SCOPE)
endfunction()

# Puts the four start-up dice at a rank (no rank experience) in the prefs held by prefs_var.
function(set_dice_ranks prefs_var rank)
  set(ranks "")
  foreach(dice dice_mordan dice_spark dice_ember dice_frost)
    string(APPEND ranks "{\\\"DiceKey\\\":\\\"${dice}\\\",\\\"Rank\\\":${rank},\\\"RankExp\\\":0},")
  endforeach()
  string(REGEX REPLACE ",$" "" ranks "${ranks}")
  string(JSON prefs SET "${${prefs_var}}" DiceInfo "\"{\\\"Infos\\\":[${ranks}]}\"")
  set(${prefs_var} "${prefs}" PARENT_SCOPE)
endfunction()

# The run's output holds each text given (one argument a text).
function(expect_lines output)
  math(EXPR last "${ARGC} - 1")
  foreach(i RANGE 1 ${last})
    expect_line("${output}" "${ARGV${i}}")
  endforeach()
endfunction()

# The text of the run's output from a line that holds start, up to end (the rest when end is empty or
# not found).
function(output_from output start end result)
  string(FIND "${output}" "${start}" from)
  if(from EQUAL -1)
    fail("the run did not print ${start}:\n${output}")
  endif()
  string(SUBSTRING "${output}" ${from} -1 rest)
  if(NOT end STREQUAL "")
    string(FIND "${rest}" "${end}" to)
    if(NOT to EQUAL -1)
      string(SUBSTRING "${rest}" 0 ${to} rest)
    endif()
  endif()
  set(${result} "${rest}" PARENT_SCOPE)
endfunction()

# The run's output holds no such text.
function(expect_no_line output text)
  string(FIND "${output}" "${text}" at)
  if(NOT at EQUAL -1)
    fail("the run printed ${text}:\n${output}")
  endif()
endfunction()

# Runs the game over a store folder with a script file, headless unless WINDOW is given (then it
# fails if no window opened); `what` names the run in a failure, OPTIONS go to the game, TIMEOUT
# (300 unless given) bounds the run and SEED (1 unless given) seeds its draws.
function(run_script what folder script seconds out_var)
  cmake_parse_arguments(PARSE_ARGV 5 run "WINDOW" "TIMEOUT;SEED" "OPTIONS")
  if(NOT run_TIMEOUT)
    set(run_TIMEOUT 300)
  endif()
  if(NOT DEFINED run_SEED)
    set(run_SEED 1)
  endif()
  set(headless --headless)
  if(run_WINDOW)
    set(headless "")
  endif()
  execute_process(
    COMMAND "${KORVANE}" ${headless} ${FIXED_CLOCK} ${run_OPTIONS} --seed ${run_SEED} --data-dir "${folder}" --script
            "${script}" --seconds ${seconds}
    OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE code TIMEOUT ${run_TIMEOUT})
  if(NOT code EQUAL 0)
    fail("the ${what} ended with ${code}:\n${out}\n${err}")
  endif()
  if(run_WINDOW AND err MATCHES "running headless")
    fail("the ${what} found no window:\n${err}")
  endif()
  set(${out_var} "${out}" PARENT_SCOPE)
endfunction()

# The table of the store's prefs.json holds text; else fails with the message and the table.
function(expect_stored folder table text message)
  file(READ "${folder}/prefs.json" store)
  string(JSON value GET "${store}" ${table})
  string(FIND "${value}" "${text}" at)
  if(at EQUAL -1)
    fail("${message}:\n${value}")
  endif()
endfunction()

# The window run wrote the picture file; what names what it should show.
function(expect_picture file what)
  if(NOT EXISTS "${file}")
    fail("the window run wrote no picture of ${what}")
  endif()
endfunction()
