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
