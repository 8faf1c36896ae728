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

set(RUN_TIMEOUT 400)
run_game_in(store [[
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
]] 246 out --fresh)

# Each stage of the trial starts from its row and clears; the row follows.
set(trial "\"E4\" \"Challenge\" \"600\" \"Challenge\" \"600\" \"Challenge\" \"600\" \"Challenge\" \"E3\" \"Challenge\"")
expect_lines("${out}" "btnGrade/txtGrade \"E5\""
             "grade_challenge_popup shown \"Grade trials\" \"Back\" \"400\" \"Challenge\" \"400\" \"Challenge\" ${trial}"
             "10.00  press BtnGrade_grd_e4_1" "hud/txtStageDesc \"Round 1 of the E4 trial.\""
             "popupResult shown \"CLEAR\" \"Trial step cleared\" \"E5\" \">\" \"E4\" \"x400\" <Atlas/item.spriteatlas[gold]>"
             "grade_challenge_popup shown \"Grade trials\" \"Back\" \"400\" \"Complete\" \"400\" \"Challenge\" ${trial}"
             "grade_challenge_popup shown \"Grade trials\" \"Back\" \"400\" \"Complete\" \"400\" \"Complete\" ${trial}"
             "hud/txtStageDesc \"Defeat the Hive Queen to reach grade E4.\"" "popupResult shown \"CLEAR\" \"Grade up\" \"E4\"")
# No trial stage ran out of time.
expect_no_line("${out}" "TIME_OVER")

# Back in the lobby at E4, the E4 reward is paid once.
output_from("${out}" "230.00  press popupResult/btnHome" "" lobby)
expect_lines("${lobby}" "btnGrade/txtGrade \"E4\"" "uiDia/txtValue \"300\""
             "grade_reward_popup shown \"Grade rewards\" \"Back\" \"E4\" \"x100\" <Atlas/item.spriteatlas[dia]> \"x2\" <Atlas/item.spriteatlas[special_ability_trophy]> \"E3\" \"x200\" <Atlas/item.spriteatlas[dia]> \"x3\" <Atlas/item.spriteatlas[special_ability_trophy]> \"x5000\" <Atlas/item.spriteatlas[gold]>"
             "236.00  press gradeReward_grade_e4" "reward_popup shown \"dia\" \"100\""
             "uireward_cell shown \"special_ability_trophy\" \"2\"" "uiDia/txtValue \"400\"")
# A second touch on the E4 reward pays nothing again.
output_from("${out}" "242.00  press gradeReward_grade_e4" "" again)
expect_no_line("${again}" "reward_popup shown")
expect_no_line("${again}" "uiDia/txtValue")

# A restart keeps the grade and the reward taken.
run_game_in(store "press 3:goTouchScreen\npress 6:btnGrade\npress 8:gradeReward_grade_e4\n" 10 out)
expect_lines("${out}" "btnGrade/txtGrade \"E4\"" "uiDia/txtValue \"400\"" "grade_reward_popup shown \"Grade rewards\"")
# The E4 reward is not paid again after the restart.
expect_no_line("${out}" "reward_popup shown \"dia\"")

# Both grade popups in the window after the trial, and a trial step's result, with a screenshot of
# each.
if(WINDOW)
  file(WRITE "${WORK}/window.txt" [[
press 3.5:goTouchScreen
press 6:btnGradeChallenge
press 8:grade_challenge_popup/btnBack
press 10:btnGrade
]])
  run_script("window run" "${WORK}/store" "${WORK}/window.txt" 12 out WINDOW TIMEOUT 240
             OPTIONS --screenshot 7:${WORK}/grade_challenge_window.png --screenshot 11:${WORK}/grade_reward_window.png)
  expect_lines("${out}" "grade_challenge_popup shown \"Grade trials\" \"Back\" \"400\" \"Complete\" \"400\" \"Complete\" \"E4\" \"Complete\""
               "grade_challenge_popup hidden" "grade_reward_popup shown \"Grade rewards\"")
  # The trial's first step played in the window, from a fresh store: its result shows the bar filled
  # to the first mark (the picture is grade_step_result_window.png).
  file(WRITE "${WORK}/window_step.txt" [[
press 3:uiPanelTerms/btnOk
press 5:goTouchScreen
press 8:btnGradeChallenge
press 10:BtnGrade_grd_e4_1
press 13:btnVantle
]])
  run_script("window run of a trial step" "${WORK}/window_store" "${WORK}/window_step.txt" 55 out WINDOW TIMEOUT 240
             OPTIONS --fresh --screenshot 54:${WORK}/grade_step_result_window.png)
  expect_line("${out}" "popupResult shown \"CLEAR\" \"Trial step cleared\" \"E5\" \">\" \"E4\"")
  expect_picture("${WORK}/grade_challenge_window.png" "the grade challenge popup")
  expect_picture("${WORK}/grade_reward_window.png" "the grade reward popup")
  expect_picture("${WORK}/grade_step_result_window.png" "a trial step's result")
endif()
