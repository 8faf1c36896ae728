# A special ability mastered on its board, over a new player's store raised to level 3 with one
# trophy and the special-ability tab open: a touch on the HP ability shows its panel with its cost,
# the master pays the trophy and hides the panel, and the next stage's dice carry 8% more HP than
# the same stage from the same store without the master. A restart keeps the ability mastered (its
# panel offers no master) and the trophy spent.
#
#   cmake -DKORVANE=<game> -DSEEDED=<store file> -DWORK=<scratch folder> -P special_ability_runs.cmake
cmake_minimum_required(VERSION 3.25)
include("${CMAKE_CURRENT_LIST_DIR}/run_checks.cmake")

file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")

# A new player's store, then level 3, one trophy and the features of the seeded store (the
# special-ability tab among them).
run_game_in(store "press 3:uiPanelTerms/btnOk\npress 5:goTouchScreen\n" 8 out --fresh)
file(READ "${WORK}/store/prefs.json" prefs)
seeded_features(features)
string(JSON prefs SET "${prefs}" Feature "\"${features}\"")
set_player_level(prefs 3)
string(JSON prefs SET "${prefs}" Inventory
       "\"{\\\"ItemDatas\\\":[{\\\"Key\\\":\\\"special_ability_trophy\\\",\\\"Amount\\\":1}]}\"")
file(WRITE "${WORK}/store/prefs.json" "${prefs}")
file(COPY "${WORK}/store/" DESTINATION "${WORK}/unmastered")

set(stage_hp "units dice_mordan@3,1 lv 1 hp 1442 dice_spark@2,1 lv 1 hp 340 dice_ember@3,0 lv 1 hp 326 dice_frost@3,2 lv 1 hp 367")
set(mastered_hp "units dice_mordan@3,1 lv 1 hp 1554 dice_spark@2,1 lv 1 hp 367 dice_ember@3,0 lv 1 hp 352 dice_frost@3,2 lv 1 hp 396")

# The same stage without the master.
run_game_in(unmastered "press 3:goTouchScreen\npress 6:btnPlay\npress 9:btnVantle\n" 12 out)
expect_line("${out}" "${stage_hp}")

run_game_in(store [[
press 3:goTouchScreen
press 6:tabSPECIAL_ABILITY
press 9:slot_sa_node_02
press 11:btnMaster
press 13:tabHOME
press 15:btnPlay
press 18:btnVantle
]] 21 out)
expect_lines("${out}" "uiSpecialAbilityInfo shown \"Stout Hearts\" \"All dice: HP +8%\" \"1\" \"Master\"" "11.00  press btnMaster"
             "uiSpecialAbilityInfo hidden" "UiTrophy/txtValue \"0\"" "scene InGame" "${mastered_hp}")

# A restart: mastered, nothing more to pay.
run_game_in(store "press 3:goTouchScreen\npress 6:tabSPECIAL_ABILITY\npress 9:slot_sa_node_02\n" 11 out)
expect_lines("${out}" "viewRoot shown \"0\" \"Lv.\" \"6\"" "uiSpecialAbilityInfo shown \"Stout Hearts\" \"All dice: HP +8%\"")
# The mastered ability offers no master again.
expect_no_line("${out}" "\"All dice: HP +8%\" \"1\" \"Master\"")

# The same master in the window, with a screenshot of the open panel.
if(WINDOW)
  file(WRITE "${WORK}/window.txt" "press 3.5:goTouchScreen\npress 6:tabSPECIAL_ABILITY\npress 9:slot_sa_node_02\npress 11:btnMaster\n")
  run_script("window run" "${WORK}/unmastered" "${WORK}/window.txt" 13 out WINDOW TIMEOUT 240
             OPTIONS --screenshot 10:${WORK}/special_ability_window.png)
  expect_lines("${out}" "uiSpecialAbilityInfo shown \"Stout Hearts\" \"All dice: HP +8%\" \"1\" \"Master\"" "UiTrophy/txtValue \"0\"")
  expect_picture("${WORK}/special_ability_window.png" "the open ability panel")
endif()
