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
