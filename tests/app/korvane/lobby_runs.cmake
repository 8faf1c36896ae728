# A new player's way through the lobby, from a fresh store: the terms, the title and the lobby,
# whose home tab shows the first chapter with its pending stage; the play button starts that stage,
# the dice clear it and the result's home button comes back to the lobby; the chapter popup shows
# the stage cleared with its reward waiting (its red dot), and a tap collects it: the gold and the
# experience grow by the stage row's values (150 gold, 40 experience) and the red dot goes. A
# second start over the same store shows the same. Then the options change the language to French:
# the lobby's texts follow, and a restart keeps it.
#
#   cmake -DKORVANE=<game> -DWORK=<scratch folder> -P lobby_runs.cmake
cmake_minimum_required(VERSION 3.25)
include("${CMAKE_CURRENT_LIST_DIR}/run_checks.cmake")

file(REMOVE_RECURSE "${WORK}")
file(WRITE "${WORK}/first.txt" [[
press 3:uiPanelTerms/btnOk
press 5:goTouchScreen
press 8:btnPlay
press 11:btnVantle
press 60:popupResult/btnHome
press 64:btnChapter
press 67:stageCell_ch_1_1
]])
execute_process(
  COMMAND "${KORVANE}" --headless ${FIXED_CLOCK} --fresh --seed 1 --data-dir "${WORK}/store" --script "${WORK}/first.txt"
          --seconds 72
  OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE code TIMEOUT 300)
if(NOT code EQUAL 0)
  fail("the first start ended with ${code}:\n${out}\n${err}")
endif()
foreach(line "uiPanelTerms shown" "goTouchScreen shown" "scene Lobby" "uiChapter/txtChapterName \"Mossy Hollow\""
             "uiChapter/txtStageName \"Stage 1\"" "btnPlay/txtPlay \"Play\"" "8.00  press btnPlay" "scene InGame"
             "popupResult shown \"CLEAR\"" "60.00  press popupResult/btnHome" "uiChapter/txtStageName \"Stage 2\""
             "64.00  press btnChapter" "panelTabView hidden" "chapter_popup shown \"Mossy Hollow\"")
  expect_line("${out}" "${line}")
endforeach()
# The lobby after the stage: what the clear paid (its kill gold), before the reward is collected.
string(FIND "${out}" "60.00  press popupResult/btnHome" back)
string(SUBSTRING "${out}" ${back} -1 after)
string(FIND "${after}" "topBar/txtLevelExp \"0/80\"" seen)
if(seen EQUAL -1)
  fail("the lobby after the stage did not show the experience before the reward:\n${out}")
endif()
# The collection at 67 s: the rewarded mark, the reward popup, the red dot gone, the amounts grown.
string(FIND "${out}" "67.00  press stageCell_ch_1_1" at)
string(SUBSTRING "${out}" ${at} -1 claim)
foreach(line "dot hidden" "goRewarded shown" "reward_popup shown \"gold\" \"150\"" "txtAnimValue shown \"+ 150\""
             "topBar/txtLevelExp \"40/80\"" "topBar/txtFxLevelExp \"+40\"" "uiGold/txtValue \"1,254\"")
  expect_line("${claim}" "${line}")
endforeach()

# A second start: the collected reward stays collected, and the amounts stay.
file(WRITE "${WORK}/second.txt" "press 3:goTouchScreen\npress 6:btnChapter\npress 8:stageCell_ch_1_1\n")
execute_process(
  COMMAND "${KORVANE}" --headless ${FIXED_CLOCK} --seed 1 --data-dir "${WORK}/store" --script "${WORK}/second.txt"
          --seconds 10
  OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE code TIMEOUT 120)
if(NOT code EQUAL 0)
  fail("the second start ended with ${code}:\n${out}\n${err}")
endif()
foreach(line "scene Lobby" "topBar/txtLevelExp \"40/80\"" "uiGold/txtValue \"1,254\"" "uiChapter/txtStageName \"Stage 2\""
             "chapter_popup shown \"Mossy Hollow\"")
  expect_line("${out}" "${line}")
endforeach()
string(REGEX MATCH "chapter_popup shown [^\n]*\"Claimed\"" rewarded "${out}")
if(rewarded STREQUAL "")
  fail("the second start's chapter popup did not show the stage's reward collected:\n${out}")
endif()
foreach(again "reward_popup shown" "txtAnimValue shown")
  string(FIND "${out}" "${again}" twice)
  if(NOT twice EQUAL -1)
    fail("a second tap on the collected stage paid again (${again}):\n${out}")
  endif()
endforeach()

# The language: French from the options, the lobby's texts in French, and again after a restart.
file(WRITE "${WORK}/language.txt" [[
press 3:goTouchScreen
press 6:btnOption
press 7:btnSelectLanguage
press 8:btnLang_French
press 9:5,1900
]])
execute_process(
  COMMAND "${KORVANE}" --headless ${FIXED_CLOCK} --data-dir "${WORK}/store" --script "${WORK}/language.txt" --seconds 11
  OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE code TIMEOUT 120)
if(NOT code EQUAL 0)
  fail("the language run ended with ${code}:\n${out}\n${err}")
endif()
foreach(line "option_popup shown \"Options\"" "goSelectLanguage shown \"English\"" "8.00  press btnLang_French"
             "btnPlay/txtPlay \"Jouer\"" "tabHOME/txtTabHOME \"Accueil\"" "btnSelectLanguage/txtSelectLanguage \"Langue\""
             "option_popup hidden")
  expect_line("${out}" "${line}")
endforeach()
execute_process(
  COMMAND "${KORVANE}" --headless ${FIXED_CLOCK} --data-dir "${WORK}/store"
  OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE code TIMEOUT 120)
if(NOT code EQUAL 0)
  fail("the restart after the language change ended with ${code}:\n${out}\n${err}")
endif()
foreach(line "scene Lobby" "btnPlay/txtPlay \"Jouer\"" "tabSHOP/txtTabSHOP \"Boutique\"")
  expect_line("${out}" "${line}")
endforeach()
