# A new player clears the first stage and opens the missions from the home tab: the daily kill
# mission shows the stage's kills against its goal, still in progress; the achievements tab shows
# the first kill achievement with the same kills.
# A player whose daily kill mission stands at 100 of 150 clears the same stage: the mission is
# complete, its receive button gives its gold in the reward popup and the row is done; a second
# touch finds no receive button. The store holds the mission received and the gold once; a second
# start shows that gold and the day's score of 20, and receive-all gives only the score reward
# that the 20 points reached (its 2,000 gold), not the kill mission again. With a display, the
# second start is played again in a window and the popup drawn.
#
#   cmake -DKORVANE=<game> -DWORK=<scratch folder> -P mission_runs.cmake
cmake_minimum_required(VERSION 3.25)
include("${CMAKE_CURRENT_LIST_DIR}/run_checks.cmake")

file(REMOVE_RECURSE "${WORK}")
# A new player's way to the missions: the first stage cleared, then the home tab's missions button.
set(to_missions [[
press 3:uiPanelTerms/btnOk
press 5:goTouchScreen
press 8:btnPlay
press 11:btnVantle
press 60:popupResult/btnHome
press 64:btnMission
]])
file(WRITE "${WORK}/first.txt" "${to_missions}press 67:btnTabAchieve\n")
run_script(run "${WORK}/store" "${WORK}/first.txt" 70 out OPTIONS --fresh)
expect_lines("${out}" "popupResult shown \"CLEAR\"" "64.00  press btnMission" "\"Defeat 150 monsters\" \"52/150\""
                      "67.02  viewDaily hidden" "viewAchieve shown \"Defeat 100 monsters\" \"52/100\"")

file(WRITE "${WORK}/seeded/prefs.json" [[
{
  "Mission": "{\"MissionData\":[{\"Key\":\"daily_kill\",\"Count\":100,\"RewardReceived\":false}],\"ResetDailyMissionTicks\":639028764000000000}"
}
]])
file(WRITE "${WORK}/claim.txt" "${to_missions}" [[
press 66:mission_daily_kill/btnReceiveReward
press 68:reward_popup
press 69:mission_daily_kill/btnReceiveReward
]])
run_script("claiming run" "${WORK}/seeded" "${WORK}/claim.txt" 71 out)
expect_lines("${out}" "\"Defeat 150 monsters\" \"150/150\" \"x1000\" <Atlas/item.spriteatlas[gold]> \"x50\" <Atlas/item.spriteatlas[boost_gold]> \"Receive\""
                      "66.02  reward_popup shown \"gold\" \"1000\"" "uireward_cell shown \"boost_gold\" \"50\""
                      "mission_daily_kill shown \"Defeat 150 monsters\" \"150/150\" \"x1000\" <Atlas/item.spriteatlas[gold]> \"x50\" <Atlas/item.spriteatlas[boost_gold]> \"Done\""
                      "69.00  press mission_daily_kill/btnReceiveReward: nothing of that name is on screen")
expect_stored("${WORK}/seeded" Mission "{\"Key\":\"daily_kill\",\"Count\":152,\"RewardReceived\":true}"
              "the kill mission is not stored as received")
expect_stored("${WORK}/seeded" Inventory "\"Key\":\"gold\",\"Amount\":2104"
              "the stored gold is not the stage's 1,104 and the mission's 1,000")

file(WRITE "${WORK}/again.txt" "press 3:goTouchScreen\npress 6:btnMission\npress 8:btnReceiveAll\n")
run_script("second start" "${WORK}/seeded" "${WORK}/again.txt" 10 out TIMEOUT 120)
expect_lines("${out}" "uiGold/txtValue \"2,104\"" "mission_popup shown \"Missions\" \"Back\" \"Daily\" \"Achievements\" \"20\" \"20/100\""
                      "8.02  reward_popup shown \"gold\" \"2000\"")
expect_no_line("${out}" "\"boost_gold\" \"50\"")
expect_stored("${WORK}/seeded" Inventory "\"Key\":\"gold\",\"Amount\":4104"
              "the stored gold is not 2,104 and the score reward's 2,000")

# In a window, when there is a display: the second start's popup after its receive-all, drawn.
if(DEFINED ENV{DISPLAY} AND NOT "$ENV{DISPLAY}" STREQUAL "")
  run_script("window run" "${WORK}/seeded" "${WORK}/again.txt" 10 out WINDOW
             OPTIONS --screenshot "9.5:${WORK}/window_missions.png")
  expect_lines("${out}" "mission_popup shown \"Missions\"" "screenshot ${WORK}/window_missions.png")
  expect_picture("${WORK}/window_missions.png" "the missions")
endif()
