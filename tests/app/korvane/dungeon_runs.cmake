# The dungeon from a store seeded with its first two stages cleared and three tickets: the home
# tab's dungeon button opens the popup on the third stage; a tap on the card shows its buttons, the
# sweep shows the second stage's gold three times over, and the sweep pays it once: the tickets
# fall to 0 and the gold grows by that amount. A restart keeps both.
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

function(run_game script seconds out_var)
  file(WRITE "${WORK}/script.txt" "${script}")
  execute_process(
    COMMAND "${KORVANE}" --headless ${FIXED_CLOCK} --seed 1 --data-dir "${WORK}/store" --script "${WORK}/script.txt"
            --seconds ${seconds}
    OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE code TIMEOUT 240)
  if(NOT code EQUAL 0)
    fail("korvane ended with ${code}:\n${out}\n${err}")
  endif()
  set(${out_var} "${out}" PARENT_SCOPE)
endfunction()

run_game("press 3:goTouchScreen\npress 6:btnDungeon\npress 8:dungeonCell_dungeon_gold\npress 10:btnSweep\npress 12:btnConfirmSweep\n"
         16 out)
foreach(line "dungeon_popup shown \"Gilded Vault\" \"Gilded Vault-3\" \"3\" \"x10500\""
             "rtBtnGroup shown \"<\" \"Challenge\" \"Sweep\" \">\""
             "ui_dungeon_popup_sweep shown \"Floor 2 cleared\" \"Tickets: 3 → 0\" \"x18000\""
             "ui_dungeon_popup_sweep hidden" "reward_popup shown \"gold\" \"18000\""
             "dungeonCell_dungeon_gold/txtRemainTicket \"0\"" "uiGold/txtValue \"123,456,807,012\"")
  expect_line("${out}" "${line}")
endforeach()

run_game("press 3:goTouchScreen\npress 6:btnDungeon\n" 8 out)
foreach(line "uiGold/txtValue \"123,456,807,012\"" "dungeon_popup shown \"Gilded Vault\" \"Gilded Vault-3\" \"0\"")
  expect_line("${out}" "${line}")
endforeach()
