# A new player's grade trial, from a fresh store: the home tab's promotion button opens the grade
# challenge list on the E4 trial; each of its stages is started from its row, played and cleared,
# and the list shows it complete and the next one to challenge; the grade stage raises the grade to
# E4. The grade button then opens the grade rewards, and a touch on the E4 row pays its reward once
# (the diamonds grow by 100); a second touch, and a restart, pay nothing more and keep the grade.
#
#   cmake -DKORVANE=<game> -DWORK=<scratch folder> -P grade_runs.cmake
cmake_minimum_required(VERSION 3.25)
include("${CMAKE_CURRENT_LIST_DIR}/run_checks.cmake")

file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")

function(run_game script seconds fresh out_var)
  file(WRITE "${WORK}/script.txt" "${script}")
  execute_process(
    COMMAND "${KORVANE}" --headless ${FIXED_CLOCK} ${fresh} --seed 1 --data-dir "${WORK}/store" --script
            "${WORK}/script.txt" --seconds ${seconds}
    OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE code TIMEOUT 400)
  if(NOT code EQUAL 0)
    fail("korvane ended with ${code}:\n${out}\n${err}")
  endif()
  set(${out_var} "${out}" PARENT_SCOPE)
endfunction()

# What the run printed from the line with the marker on.
function(after output marker out_var)
  string(FIND "${output}" "${marker}" at)
  if(at EQUAL -1)
    fail("the run did not print ${marker}:\n${output}")
  endif()
  string(SUBSTRING "${output}" ${at} -1 rest)
  set(${out_var} "${rest}" PARENT_SCOPE)
endfunction()

run_game([[
press 3:uiPanelTerms/btnOk
press 5:goTouchScreen
press 8:btnGradeChallenge
press 10:BtnGrade_grd_e4_1
press 13:btnVantle
press 55:popupResult/btnHome
press 59:btnGradeChallenge
press 61:BtnGrade_grd_e4_2
press 64:btnVantle
press 110:popupResult/btnHome
press 114:btnGradeChallenge
press 116:BtnGrade_grd_e4_3
press 119:btnVantle
press 230:popupResult/btnHome
press 234:btnGrade
press 236:gradeReward_grade_e4
press 240:reward_popup
press 242:gradeReward_grade_e4
]] 246 --fresh out)

# Each stage of the trial starts from its row and clears; the row follows.
set(trial "\"E4\" \"Challenge\" \"600\" \"Challenge\" \"600\" \"Challenge\" \"600\" \"Challenge\" \"E3\" \"Challenge\"")
foreach(line "btnGrade/txtGrade \"E5\""
             "grade_challenge_popup shown \"Grade trials\" \"Back\" \"400\" \"Challenge\" \"400\" \"Challenge\" ${trial}"
             "10.00  press BtnGrade_grd_e4_1" "hud/txtStageDesc \"Round 1 of the E4 trial.\""
             "popupResult shown \"CLEAR\" \"Trial step cleared\" \"E5\" \">\" \"E4\" \"x400\" <Atlas/item.spriteatlas[gold]>"
             "grade_challenge_popup shown \"Grade trials\" \"Back\" \"400\" \"Complete\" \"400\" \"Challenge\" ${trial}"
             "grade_challenge_popup shown \"Grade trials\" \"Back\" \"400\" \"Complete\" \"400\" \"Complete\" ${trial}"
             "hud/txtStageDesc \"Defeat the Hive Queen to reach grade E4.\"" "popupResult shown \"CLEAR\" \"Grade up\" \"E4\"")
  expect_line("${out}" "${line}")
endforeach()
string(FIND "${out}" "TIME_OVER" timeOver)
if(NOT timeOver EQUAL -1)
  fail("a trial stage ran out of time:\n${out}")
endif()

# Back in the lobby at E4, the E4 reward is paid once.
after("${out}" "230.00  press popupResult/btnHome" lobby)
foreach(line "btnGrade/txtGrade \"E4\"" "uiDia/txtValue \"300\""
             "grade_reward_popup shown \"Grade rewards\" \"Back\" \"E4\" \"x100\" <Atlas/item.spriteatlas[dia]> \"x2\" <Atlas/item.spriteatlas[special_ability_trophy]> \"E3\" \"x200\" <Atlas/item.spriteatlas[dia]> \"x3\" <Atlas/item.spriteatlas[special_ability_trophy]> \"x5000\" <Atlas/item.spriteatlas[gold]>"
             "236.00  press gradeReward_grade_e4" "reward_popup shown \"dia\" \"100\""
             "uireward_cell shown \"special_ability_trophy\" \"2\"" "uiDia/txtValue \"400\"")
  expect_line("${lobby}" "${line}")
endforeach()
after("${out}" "242.00  press gradeReward_grade_e4" again)
foreach(text "reward_popup shown" "uiDia/txtValue")
  string(FIND "${again}" "${text}" seen)
  if(NOT seen EQUAL -1)
    fail("a second touch on the E4 reward paid again:\n${again}")
  endif()
endforeach()

# A restart keeps the grade and the reward taken.
run_game("press 3:goTouchScreen\npress 6:btnGrade\npress 8:gradeReward_grade_e4\n" 10 "" out)
foreach(line "btnGrade/txtGrade \"E4\"" "uiDia/txtValue \"400\"" "grade_reward_popup shown \"Grade rewards\"")
  expect_line("${out}" "${line}")
endforeach()
string(FIND "${out}" "reward_popup shown \"dia\"" paid)
if(NOT paid EQUAL -1)
  fail("the E4 reward was paid again after a restart:\n${out}")
endif()

# Both grade popups in the window after the trial, and a trial step's result, with a screenshot of
# each.
if(WINDOW)
  execute_process(
    COMMAND "${KORVANE}" ${FIXED_CLOCK} --seed 1 --data-dir "${WORK}/store" --press 3.5:goTouchScreen
            --press 6:btnGradeChallenge --screenshot 7:${WORK}/grade_challenge_window.png
            --press 8:grade_challenge_popup/btnBack --press 10:btnGrade --screenshot 11:${WORK}/grade_reward_window.png
            --seconds 12
    OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE code TIMEOUT 240)
  if(NOT code EQUAL 0)
    fail("the window run ended with ${code}:\n${out}\n${err}")
  endif()
  foreach(line "grade_challenge_popup shown \"Grade trials\" \"Back\" \"400\" \"Complete\" \"400\" \"Complete\" \"E4\" \"Complete\""
               "grade_challenge_popup hidden" "grade_reward_popup shown \"Grade rewards\"")
    expect_line("${out}" "${line}")
  endforeach()
  # The trial's first step played in the window, from a fresh store: its result shows the bar filled
  # to the first mark (the picture is grade_step_result_window.png).
  execute_process(
    COMMAND "${KORVANE}" ${FIXED_CLOCK} --fresh --seed 1 --data-dir "${WORK}/window_store" --press 3:uiPanelTerms/btnOk
            --press 5:goTouchScreen --press 8:btnGradeChallenge --press 10:BtnGrade_grd_e4_1 --press 13:btnVantle
            --screenshot 54:${WORK}/grade_step_result_window.png --seconds 55
    OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE code TIMEOUT 240)
  if(NOT code EQUAL 0)
    fail("the window run of a trial step ended with ${code}:\n${out}\n${err}")
  endif()
  expect_line("${out}" "popupResult shown \"CLEAR\" \"Trial step cleared\" \"E5\" \">\" \"E4\"")
  foreach(picture grade_challenge_window grade_reward_window grade_step_result_window)
    if(NOT EXISTS "${WORK}/${picture}.png")
      fail("the window run left no ${picture}.png:\n${out}")
    endif()
  endforeach()
endif()
