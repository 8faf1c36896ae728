# The dungeon from a store seeded with its first two stages cleared and three tickets: the home
# tab's dungeon button opens the popup on the third stage; a tap on the card shows its buttons, the
# sweep shows the second stage's gold three times over, and the sweep pays it once: the tickets
# fall to 0 and the gold grows by that amount. A restart keeps both. Then a new player enters the
# dungeon from its card, clears its first stage and sweeps it (below).
#
#   cmake -DKORVANE=<game> -DSEEDED=<store file> -DWORK=<scratch folder> -P dungeon_runs.cmake
cmake_minimum_required(VERSION 3.25)
include("${CMAKE_CURRENT_LIST_DIR}/run_checks.cmake")

file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}/store")
file(READ "${SEEDED}" seeded)
string(JSON seeded SET "${seeded}" Dungeon
       "\"{\\\"dungeonData\\\":[{\\\"Key\\\":\\\"dungeon_gold\\\",\\\"IsActive\\\":false,\\\"StageProgress\\\":2,\\\"RemainTicket\\\":3,\\\"RemainChargePurchase\\\":2,\\\"NextClearTicks\\\":700000000000000000}]}\"")
file(WRITE "${WORK}/store/prefs.json" "${seeded}")

run_game_in(store "press 3:goTouchScreen\npress 6:btnDungeon\npress 8:dungeonCell_dungeon_gold\npress 10:btnSweep\npress 12:btnConfirmSweep\n"
         16 out)
expect_lines("${out}" "dungeon_popup shown \"Gilded Vault\" \"Gilded Vault-3\" \"3\" \"x10500\""
                      "rtBtnGroup shown \"<\" \"Challenge\" \"Sweep\" \">\""
                      "ui_dungeon_popup_sweep shown \"Floor 2 cleared\" \"Tickets: 3 → 0\" \"x18000\""
                      "ui_dungeon_popup_sweep hidden" "reward_popup shown \"gold\" \"18000\""
                      "dungeonCell_dungeon_gold/txtRemainTicket \"0\"" "uiGold/txtValue \"123,456,807,012\"")

run_game_in(store "press 3:goTouchScreen\npress 6:btnDungeon\n" 8 out)
expect_lines("${out}" "uiGold/txtValue \"123,456,807,012\"" "dungeon_popup shown \"Gilded Vault\" \"Gilded Vault-3\" \"0\"")

# The dungeon played, over a new player's store at level 5 (which opens it) with the start-up dice
# at rank 6: the card's start button enters its first stage, which clears for a ticket and its gold
# (its result names floor 1); back in the lobby the popup shows the second stage in view and one
# ticket left, and a sweep pays the cleared stage's gold once for that ticket. A restart keeps the
# progress, the tickets and the gold.
run_game_in(player "press 3:uiPanelTerms/btnOk\npress 5:goTouchScreen\n" 8 out --fresh)
file(READ "${WORK}/player/prefs.json" prefs)
seeded_features(features)
string(JSON prefs SET "${prefs}" Feature "\"${features}\"")
set_player_level(prefs 5)
set_dice_ranks(prefs 6)
file(WRITE "${WORK}/player/prefs.json" "${prefs}")

run_game_in(player [[
press 3:goTouchScreen
press 6:btnDungeon
press 8:dungeonCell_dungeon_gold
press 10:btnChallenge
press 13:btnVantle
press 53:popupResult/btnHome
press 57:btnDungeon
press 59:dungeonCell_dungeon_gold
press 61:btnSweep
press 63:btnConfirmSweep
]] 67 out)
expect_lines("${out}" "uiGold/txtValue \"1,000\"" "dungeon_popup shown \"Gilded Vault\" \"Gilded Vault-1\" \"2\" \"x2500\""
                      "10.00  press btnChallenge" "scene InGame" "hud/txtState \"ON_STAGE_CLEAR\""
                      "popupResult shown \"CLEAR\" \"Floor 1 cleared\" \"Tickets: 1\" \"x2500\" <Atlas/item.spriteatlas[gold]>" "uiGold/txtValue \"3,500\""
                      "dungeon_popup shown \"Gilded Vault\" \"Gilded Vault-2\" \"1\" \"x6000\""
                      "ui_dungeon_popup_sweep shown \"Floor 1 cleared\" \"Tickets: 1 → 0\" \"x2500\""
                      "reward_popup shown \"gold\" \"2500\"" "dungeonCell_dungeon_gold/txtRemainTicket \"0\""
                      "uiGold/txtValue \"6,000\"")

run_game_in(player "press 3:goTouchScreen\npress 6:btnDungeon\n" 8 out)
expect_lines("${out}" "uiGold/txtValue \"6,000\"" "dungeon_popup shown \"Gilded Vault\" \"Gilded Vault-2\" \"0\"")
