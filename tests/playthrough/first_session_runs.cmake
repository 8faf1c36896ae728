# A new player's first session played from the script beside this file, headless from a fresh
# store: the terms, the title, the tutorial's steps, the first stage and a formation grown by a
# drag from the strip, the shop's capsule draw and gold purchase, the chapter's five stages through
# its final one, the chapter's, missions' and account level's rewards, a rank-up and a cube roll,
# the language changed in the options and back, and the second chapter's first stage. It checks
# what the player was shown and what the store holds after it; a second start over that store
# resumes in the lobby where the first run stopped, its play button on the second chapter's next
# stage. With WINDOW=ON and a display the same script plays in a window and writes a
# screenshot of each screen it passes into WORK/screens. The wall time of each run is printed.
#
#   cmake -DKORVANE=<game> -DSCRIPT=<first_session.script> -DWORK=<scratch folder> [-DWINDOW=ON]
#         [-DWINDOW_ONLY=ON: the window session alone]
#         -P first_session_runs.cmake
cmake_minimum_required(VERSION 3.25)

function(fail message)
  message(FATAL_ERROR "${message}")
endfunction()

function(expect_line output text)
  string(FIND "${output}" "${text}" at)
  if(at EQUAL -1)
    fail("the run did not print ${text}:\n${output}")
  endif()
endfunction()

# The text of a run from one moment's first line on.
function(after output moment out)
  string(FIND "${output}" "${moment}" at)
  if(at EQUAL -1)
    fail("the run did not reach ${moment}:\n${output}")
  endif()
  string(SUBSTRING "${output}" ${at} -1 rest)
  set(${out} "${rest}" PARENT_SCOPE)
endfunction()

# A JSON record of the store (itself a JSON text in prefs.json).
function(store_record store key out)
  file(READ "${store}/prefs.json" prefs)
  string(JSON record ERROR_VARIABLE missing GET "${prefs}" "${key}")
  if(missing)
    fail("the store holds no ${key} record:\n${prefs}")
  endif()
  set(${out} "${record}" PARENT_SCOPE)
endfunction()

# The entry of a JSON list whose field holds a value.
function(find_entry list field value out)
  string(JSON count LENGTH "${list}")
  math(EXPR last "${count} - 1")
  foreach(i RANGE ${last})
    string(JSON entry GET "${list}" ${i})
    string(JSON have GET "${entry}" "${field}")
    if(have STREQUAL value)
      set(${out} "${entry}" PARENT_SCOPE)
      return()
    endif()
  endforeach()
  fail("no entry with ${field} ${value} in ${list}")
endfunction()

set(clock --clock 2026-01-01T00:00:00Z)
set(seconds 548)
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")

if(NOT WINDOW_ONLY)
string(TIMESTAMP started "%s" UTC)
execute_process(
  COMMAND "${KORVANE}" --headless ${clock} --fresh --seed 1 --tutorial --data-dir "${WORK}/store" --script "${SCRIPT}"
          --seconds ${seconds}
  OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE code TIMEOUT 1500)
string(TIMESTAMP ended "%s" UTC)
math(EXPR wall "${ended} - ${started}")
message(STATUS "first session headless: ${wall} s of wall time for ${seconds} s of game time")
file(WRITE "${WORK}/first_session.txt" "${out}")
if(NOT code EQUAL 0)
  fail("the first session ended with ${code}:\n${out}\n${err}")
endif()

# Every press found what it was meant for, and nothing the run passed is missing from the build.
foreach(missed "nothing of that name is on screen" "not part of this build")
  string(FIND "${out}" "${missed}" at)
  if(NOT at EQUAL -1)
    string(REGEX MATCH "[^\n]*${missed}[^\n]*" line "${out}")
    fail("the first session printed: ${line}\n(whole run in ${WORK}/first_session.txt)")
  endif()
endforeach()

# What the player saw, in the order of the session.
set(seen
  "uiPanelTerms shown" "goTouchScreen shown" "scene Lobby"
  "imgGuide shown \"Tap Start to play your first stage.\""
  "tutorialCanvas shown \"Drag the dice onto the lit cell.\""
  "placement formation 1: dice_ember@1,1 lv1 dice_spark@2,1 lv1 dice_mordan@3,1 lv1 dice_frost@3,2 lv1"
  "popupResult shown \"CLEAR\""
  "tutorialCanvas shown \"Open the Dice tab.\""
  "dice_detail_info_popup shown \"Mordan\""
  "gacha_dice_results_normal_popup shown \"Pull the handle\""
  "rootContent shown \"Rare\""
  "purchase_result_popup shown \"Purchased\" \"x5000\""
  "txtAnimValue shown \"- 2,000\""
  "purchase_result_popup shown \"Purchased\" \"x3\" <Atlas/item.spriteatlas[slot_effect_ticket]>"
  "reward_popup shown \"gold\" \"150\""
  "hud/txtStageName \"Dewpath 2\""
  "InventoryGo shown"
  "placement formation 1: dice_ember@1,1 lv1 dice_spark@2,1 lv1 dice_mordan@3,1 lv1 dice_frost@2,2 lv2 dice_frost@3,2 lv1"
  "txtStageName shown \"Heart of the Hollow 5\""
  "scene Lobby" "uiChapter/txtChapterName \"Cinder Pass\"" "uiChapter/txtStageName \"Stage 1\""
  "chapter_popup shown \"Cinder Pass\"" "uiChapter/txtChapterName \"Mossy Hollow\""
  "reward_popup shown \"gold\" \"360\""
  "mission_popup shown \"Missions\""
  "level_reward_popup shown \"Level rewards\""
  "purchase_result_popup shown \"Purchased\" \"x1\" <Atlas/dice.spriteatlas[dice_frost]>"
  "rankup_result_popup shown \"Rank up!\" \"Frost\" \"2\""
  "reward_popup shown \"cube_coin\" \"1\""
  "viewDICE_CUBE shown"
  "btnPlay/txtPlay \"Jouer\""
  "tabSHOP/txtTabSHOP \"Boutique\""
  "press viewHOME/viewRoot/uiChapter/btnChapterRight" "uiChapter/txtChapterName \"Cinder Pass\""
  "hud/txtStageName \"Ashen Steps 1\"" "popupResult shown \"CLEAR\"" "uiChapter/txtStageName \"Stage 2\""
  "reward_popup shown \"gold\" \"300\"")
set(rest "${out}")
foreach(line IN LISTS seen)
  after("${rest}" "${line}" rest)
endforeach()
# The five stages of the first chapter were cleared, four with a result and the final one straight
# to the lobby, then the second chapter's first with its result; the language came back to English.
string(REGEX MATCHALL "popupResult shown \"CLEAR\"" clears "${out}")
list(LENGTH clears count)
if(NOT count EQUAL 5)
  fail("the first session showed ${count} stage results, not the first chapter's four before its final stage and "
       "the second chapter's first:\n${out}")
endif()
# Each toast shows once, also one that a reward popup covered.
string(REGEX MATCHALL "toast_popup shown \"[^\"]*\"" toasts "${out}")
set(once ${toasts})
list(REMOVE_DUPLICATES once)
if(NOT toasts STREQUAL once)
  fail("the first session showed a toast more than once: ${toasts}")
endif()
after("${out}" "press btnLang_English" english)
expect_line("${english}" "btnPlay/txtPlay \"Play\"")
after("${out}" "press viewDICE_CUBE/viewRoot/btnCubeRoll" rolled)
expect_line("${rolled}" "viewRoot/txtStepProgress \"4/7\"")

# The store after it: the chapter cleared and every stage's reward collected, the second chapter
# open with its first stage cleared and rewarded, the tutorial done, the player at level 4 with
# levels 2 to 4 rewarded, the frost dice at rank 2, the cube coin spent.
store_record("${WORK}/store" Chapter chapters)
string(JSON list GET "${chapters}" Data)
find_entry("${list}" Key chapter_1 chapter)
string(JSON clear GET "${chapter}" IsClear)
string(JSON stages GET "${chapter}" StageData)
string(JSON stage_count LENGTH "${stages}")
if(NOT clear OR NOT stage_count EQUAL 5)
  fail("the first chapter is not stored cleared:\n${chapter}")
endif()
math(EXPR last "${stage_count} - 1")
foreach(i RANGE ${last})
  string(JSON stage GET "${stages}" ${i})
  string(JSON cleared GET "${stage}" IsClear)
  string(JSON rewarded GET "${stage}" IsRewarded)
  if(NOT cleared OR NOT rewarded)
    fail("a stage of the first chapter is not stored cleared and rewarded: ${stage}")
  endif()
endforeach()
find_entry("${list}" Key chapter_2 chapter)
string(JSON lock GET "${chapter}" IsLock)
string(JSON progress GET "${chapter}" Progress)
string(JSON first GET "${chapter}" StageData 0)
string(JSON cleared GET "${first}" IsClear)
string(JSON rewarded GET "${first}" IsRewarded)
if(lock OR NOT progress EQUAL 1 OR NOT cleared OR NOT rewarded)
  fail("the second chapter is not stored open with its first stage cleared and rewarded:\n${chapter}")
endif()
store_record("${WORK}/store" Tutorial tutorial)
string(JSON steps GET "${tutorial}" SeqData)
string(JSON step_count LENGTH "${steps}")
math(EXPR last "${step_count} - 1")
foreach(i RANGE ${last})
  string(JSON done GET "${steps}" ${i} IsComplete)
  if(NOT done)
    fail("a tutorial step is not stored complete: ${tutorial}")
  endif()
endforeach()
store_record("${WORK}/store" KorvanePlayer player)
string(JSON level GET "${player}" Level)
if(NOT level EQUAL 4)
  fail("the player is stored at level ${level}, not 4: ${player}")
endif()
store_record("${WORK}/store" AccountLevelReward levels)
string(JSON list GET "${levels}" RewardData)
foreach(key 2 3 4)
  find_entry("${list}" Key ${key} reward)
  string(JSON received GET "${reward}" RewardReceived)
  if(NOT received)
    fail("the reward of level ${key} is not stored received: ${levels}")
  endif()
endforeach()
find_entry("${list}" Key 5 reward)
string(JSON received GET "${reward}" RewardReceived)
if(received)
  fail("the reward of level 5, not reached, is stored received: ${levels}")
endif()
store_record("${WORK}/store" DiceInfo kinds)
string(JSON list GET "${kinds}" Infos)
find_entry("${list}" DiceKey dice_frost frost)
string(JSON rank GET "${frost}" Rank)
if(NOT rank EQUAL 2)
  fail("the frost dice is stored at rank ${rank}, not 2: ${frost}")
endif()
store_record("${WORK}/store" Mission missions)
string(JSON list GET "${missions}" MissionData)
foreach(key daily_victory daily_kill daily_gacha)
  find_entry("${list}" Key ${key} mission)
  string(JSON received GET "${mission}" RewardReceived)
  if(NOT received)
    fail("the mission ${key} is not stored claimed: ${missions}")
  endif()
endforeach()

# A second start over the saved store: the lobby at once (no terms, no tutorial), where the first
# run stopped: level 4, the home tab on the second chapter's next stage and, one chapter back, the
# first chapter's last stage with every reward collected; the frost dice at rank 2; in English;
# back on the second chapter, the play button starts its second stage.
file(WRITE "${WORK}/second.txt" [[
press 3:goTouchScreen
press 5:btnChapterLeft
press 6:btnChapter
press 8:chapter_popup/btnBack
press 9:tabDICE
press 10:btnNormal
press 11:tabHOME
press 12:btnChapterRight
press 13:btnPlay
]])
string(TIMESTAMP started "%s" UTC)
execute_process(
  COMMAND "${KORVANE}" --headless ${clock} --seed 1 --tutorial --data-dir "${WORK}/store" --script "${WORK}/second.txt"
          --seconds 15
  OUTPUT_VARIABLE again ERROR_VARIABLE err RESULT_VARIABLE code TIMEOUT 300)
string(TIMESTAMP ended "%s" UTC)
math(EXPR wall "${ended} - ${started}")
message(STATUS "second start headless: ${wall} s of wall time for 15 s of game time")
if(NOT code EQUAL 0)
  fail("the second start ended with ${code}:\n${again}\n${err}")
endif()
set(rest "${again}")
foreach(line "scene Lobby" "btnLevel/txtLevel \"4\"" "uiChapter/txtChapterName \"Cinder Pass\""
             "uiChapter/txtStageName \"Stage 2\"" "btnPlay/txtPlay \"Play\"" "5.00  press btnChapterLeft"
             "uiChapter/txtChapterName \"Mossy Hollow\"" "uiChapter/txtStageName \"Stage 5\""
             "chapter_popup shown \"Mossy Hollow\"" "activeTrans/txtRank \"2\"" "activeTrans/txtExpProgress \"0/4\""
             "press btnPlay" "scene InGame" "hud/txtStageName \"Glow Vents 2\"")
  after("${rest}" "${line}" rest)
endforeach()
foreach(unseen "uiPanelTerms shown" "tutorialCanvas shown" "imgGuide shown" "reward_popup shown")
  string(FIND "${again}" "${unseen}" at)
  if(NOT at EQUAL -1)
    fail("the second start showed ${unseen}:\n${again}")
  endif()
endforeach()
string(REGEX MATCH "chapter_popup shown [^\n]*" popup "${again}")
string(REGEX MATCHALL "\"Claimed\"" claimed "${popup}")
list(LENGTH claimed count)
if(NOT count EQUAL 5)
  fail("the second start's chapter popup shows ${count} stages claimed, not 5: ${popup}")
endif()
endif()

# In a window: the same script, a screenshot of each screen it passes.
if(WINDOW AND DEFINED ENV{DISPLAY})
  set(shots
    2.5:terms 4.5:title 7:lobby_tutorial 10.5:formation_tutorial 53.5:result 60:dice_tab 62:dice_detail
    66:shop 70:gacha 78.5:purchase 90:chapter_popup 100.8:formation_editor 120:stage_battle 412:lobby_after_chapter
    426:missions 435:level_rewards 445:dice_purchase 454:rank_up 474:cube 483:options_french 489.5:home_chapter_2
    510:stage_chapter_2 543:chapter_2_popup)
  set(args "")
  foreach(shot IN LISTS shots)
    string(REPLACE ":" ";" parts "${shot}")
    list(GET parts 0 at)
    list(GET parts 1 name)
    list(APPEND args --screenshot "${at}:${WORK}/screens/${name}.png")
  endforeach()
  file(MAKE_DIRECTORY "${WORK}/screens")
  string(TIMESTAMP started "%s" UTC)
  execute_process(
    COMMAND "${KORVANE}" ${clock} --fresh --seed 1 --tutorial --data-dir "${WORK}/window" --script "${SCRIPT}"
            ${args} --seconds ${seconds}
    OUTPUT_VARIABLE win ERROR_VARIABLE err RESULT_VARIABLE code TIMEOUT 1500)
  string(TIMESTAMP ended "%s" UTC)
  math(EXPR wall "${ended} - ${started}")
  message(STATUS "first session in a window: ${wall} s of wall time for ${seconds} s of game time")
  file(WRITE "${WORK}/window_session.txt" "${win}")
  if(NOT code EQUAL 0)
    fail("the window session ended with ${code}:\n${win}\n${err}")
  endif()
  if(err MATCHES "running headless")
    fail("the window session found no window:\n${err}")
  endif()
  foreach(shot IN LISTS shots)
    string(REPLACE ":" ";" parts "${shot}")
    list(GET parts 1 name)
    if(NOT EXISTS "${WORK}/screens/${name}.png")
      fail("the window session wrote no ${name}.png:\n${win}")
    endif()
  endforeach()
  # The window plays the same session: the same stages cleared, the same rank-up, the same store.
  foreach(line "rankup_result_popup shown \"Rank up!\" \"Frost\" \"2\"" "reward_popup shown \"gold\" \"360\""
               "btnPlay/txtPlay \"Jouer\"" "hud/txtStageName \"Ashen Steps 1\"" "reward_popup shown \"gold\" \"300\"")
    expect_line("${win}" "${line}")
  endforeach()
  string(FIND "${win}" "nothing of that name is on screen" missed)
  if(NOT missed EQUAL -1)
    string(REGEX MATCH "[^\n]*nothing of that name is on screen[^\n]*" line "${win}")
    fail("the window session printed: ${line}")
  endif()
  store_record("${WORK}/window" KorvanePlayer player)
  string(JSON level GET "${player}" Level)
  if(NOT level EQUAL 4)
    fail("the window session stored level ${level}, not 4: ${player}")
  endif()
endif()
