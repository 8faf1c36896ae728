# A dice kind grown through the detail popup's cube, ability and rune pages, over a store seeded
# with gold, cube coins and Mordan at rank 3: two cube rolls spend two coins and raise the total
# steps, a re-roll with the first slot locked changes only the second slot once its run lands,
# and the bulk rune is activated (5 rune stones) and upgraded (20 more). Each change is in the store; a second start shows
# them again on the pages, and the popup's stats and the next stage's placement both carry them.
#
#   cmake -DKORVANE=<game> -DWORK=<scratch folder> -P dice_growth_runs.cmake
cmake_minimum_required(VERSION 3.25)
include("${CMAKE_CURRENT_LIST_DIR}/run_checks.cmake")

file(REMOVE_RECURSE "${WORK}")
file(WRITE "${WORK}/store/prefs.json" [[
{
  "Inventory": "{\"ItemDatas\":[{\"Key\":\"gold\",\"Amount\":50000},{\"Key\":\"cube_coin\",\"Amount\":5},{\"Key\":\"rune_stone\",\"Amount\":100}]}",
  "DiceInfo": "{\"Infos\":[{\"DiceKey\":\"dice_mordan\",\"Rank\":3,\"RankExp\":0}]}"
}
]])
file(WRITE "${WORK}/first.txt" "press 3:uiPanelTerms/btnOk
press 5:goTouchScreen
press 8:tabDICE
press 9:tapDice_dice_mordan
press 10:tabDICE_CUBE
press 11:viewDICE_CUBE/viewRoot/btnCubeRoll
press 12:viewDICE_CUBE/viewRoot/btnCubeRoll
press 13:tabDICE_ABILITY
press 14:viewDICE_ABILITY/viewRoot/ability0/panelBody/goActive/btnLock0
press 15:viewDICE_ABILITY/viewRoot/btnRoll
press 20:tabDICE_RUNE
press 21:viewDICE_RUNE/viewRoot/btnActive
press 22:viewDICE_RUNE/viewRoot/btnUpgrade
press 23:dice_detail_info_popup/btnBack
")
run_script("first start" "${WORK}/store" "${WORK}/first.txt" 24 out)
expect_lines("${out}" "viewDICE_CUBE shown \"+0\" \"+0\" \"+1\" \"3/11\" \"Roll\" \"1/5\" \"Reset\" \"70\""
                      "11.02  viewRoot/txtStepProgress \"4/11\"" "12.02  viewRoot/txtStepProgress \"5/11\""
                      "12.02  uiRollCost/txtValue \"1/3\"" "14.02  txtCost/txtValue \"520/50K\"" "txtAnimValue shown \"- 520\""
                      "goActive/txtValue \"???\"" "statHPLine/statHP \"1792\"" "viewDICE_RUNE shown \"Rune of Bulk\" \"Projectile size +10%\n\" \"5\" \"Activate\""
                      "21.02  btnUpgrade shown \"Upgrade\"" "21.02  ui_currency/txtValue \"20\""
                      "22.02  viewRoot/txtAbilities \"Projectile size +20%" "22.02  ui_currency/txtValue \"45\"")
# The stats follow the re-roll only once its run has landed, well after the click at 15 s.
string(REGEX MATCH "([0-9]+)\\.[0-9]+  statHPLine/statHP \"1792\"" applied "${out}")
if(NOT CMAKE_MATCH_1 GREATER_EQUAL 16)
  fail("the re-roll reached the stats before its run ended:\n${out}")
endif()

# What was saved: the steps, the coins, the locked slot kept, the rune active at level 2.
file(READ "${WORK}/store/prefs.json" store)
string(JSON infos GET "${store}" DiceInfo)
string(JSON kinds LENGTH "${infos}" Infos)
math(EXPR last "${kinds} - 1")
set(mordan "")
foreach(i RANGE ${last})
  string(JSON key GET "${infos}" Infos ${i} DiceKey)
  if(key STREQUAL "dice_mordan")
    string(JSON mordan GET "${infos}" Infos ${i})
  endif()
endforeach()
set(saved "")
foreach(field "CubeData;SideData;0;Step" "CubeData;SideData;1;Step" "CubeData;SideData;2;Step"
              "AbilityData;Abilities;0;Lock" "RuneSystemData;RuneDatas;0;Key" "RuneSystemData;RuneDatas;0;Activate")
  string(JSON value GET "${mordan}" ${field})
  list(APPEND saved "${value}")
endforeach()
if(NOT saved STREQUAL "1;3;1;ON;rune_bulk_mordan_2;ON")
  fail("the stored Mordan holds ${saved}:\n${mordan}")
endif()
string(JSON items GET "${store}" Inventory)
foreach(pattern "\"Key\":\"cube_coin\",\"Amount\":3" "\"Key\":\"gold\",\"Amount\":49480"
                "\"Key\":\"rune_stone\",\"Amount\":75")
  string(REGEX MATCH "${pattern}" found "${items}")
  if(found STREQUAL "")
    fail("the stored inventory does not hold ${pattern}:\n${items}")
  endif()
endforeach()

# A second start: the pages show what was saved, a third rune step takes 45 of the 75 stones left
# and a fourth (80) is refused with a toast, and the stage places Mordan with the popup's HP.
file(WRITE "${WORK}/second.txt" "press 3:goTouchScreen
press 6:tabDICE
press 7:tapDice_dice_mordan
press 8:tabDICE_CUBE
press 9:tabDICE_ABILITY
press 10:tabDICE_RUNE
press 10.4:viewDICE_RUNE/viewRoot/btnUpgrade
press 10.7:viewDICE_RUNE/viewRoot/btnUpgrade
press 11:dice_detail_info_popup/btnBack
press 12:tabHOME
press 14:btnPlay
press 17:btnVantle
")
run_script("second start" "${WORK}/store" "${WORK}/second.txt" 20 out)
expect_lines("${out}" "dice_detail_info_popup shown \"Mordan\" \"Rare\" \"3\" \"0/7\" \"<\" \">\" \"HP\" \"1792\" \"Power\" \"46\" \"Armor\" \"78\""
                      "viewDICE_CUBE shown \"+0\" \"+0\" \"+1\" \"5/11\" \"Roll\" \"1/3\""
                      "viewDICE_ABILITY shown \"Rare\" \"5%\" \"Lock\" \"Rare\" \"3%\" \"Lock\" \"5 Rank\" \"7 Rank\""
                      "viewDICE_RUNE shown \"Rune of Bulk\" \"Projectile size +20%" "10.42  ui_currency/txtValue \"80\""
                      "10.72  toast_popup shown \"Not enough currency.\"" "scene InGame"
                      "units dice_mordan@3,1 lv 1 hp 1792")

# The third step is stored with the stones it took; the refused one took none.
file(READ "${WORK}/store/prefs.json" store)
string(JSON items GET "${store}" Inventory)
string(FIND "${items}" "\"Key\":\"rune_stone\",\"Amount\":30" at)
if(at EQUAL -1)
  fail("the stored inventory does not hold 30 rune stones:\n${items}")
endif()
string(FIND "${store}" "rune_bulk_mordan_3" at)
if(at EQUAL -1)
  fail("the store does not hold the bulk rune at level 3:\n${store}")
endif()
