# The shop from a store seeded with enough gold and dia and the shop tab open:
#   - the first daily deal bought with gold: the gold falls by its price, its items are in the
#     inventory and the purchase result shows them;
#   - ten draws of the normal gacha with a fixed seed, each revealed by the handle, skipped to the
#     dice and closed: the dia falls by the ten prices, the pity counter counts the draws down (and
#     starts over at an epic), and a restart keeps the ten drawn dice;
#   - a draw paid by the scripted rewarded ad: one draw, one ad counted, no dia spent;
#   - a store purchase through the scripted store, delivered twice under one transaction: granted
#     once, the purchase result shows its rewards; a restart that hands the same delivery over again
#     grants nothing more;
#   - the legend gacha's multiple draw: the multiple price paid, every dice in the purchase result;
#   - the remove-ads popup from the home tab: its product bought, and the ad-free time left;
#   - the same shop in the window, with a screenshot.
#
#   cmake -DKORVANE=<game> -DSEEDED=<store file> -DWORK=<scratch folder> [-DWINDOW=ON] -P shop_runs.cmake
cmake_minimum_required(VERSION 3.25)
include("${CMAKE_CURRENT_LIST_DIR}/run_checks.cmake")

file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")

# The seeded store with the shop tab open, 5,000 dia and 50,000 gold, and no dice yet.
file(READ "${SEEDED}" seeded)
string(JSON features GET "${seeded}" Feature)
string(JSON count LENGTH "${features}" list)
math(EXPR last "${count} - 1")
foreach(i RANGE ${last})
  string(JSON key GET "${features}" list ${i} key)
  if(key EQUAL 2)
    string(JSON features SET "${features}" list ${i} isUnlock true)
  endif()
endforeach()
string(REPLACE "\"" "\\\"" features "${features}")
string(JSON seeded SET "${seeded}" Feature "\"${features}\"")
string(JSON seeded SET "${seeded}" Inventory
       "\"{\\\"ItemDatas\\\":[{\\\"Key\\\":\\\"gold\\\",\\\"Amount\\\":50000,\\\"Guid\\\":\\\"g-1\\\"},{\\\"Key\\\":\\\"dia\\\",\\\"Amount\\\":5000,\\\"Guid\\\":\\\"g-2\\\"}]}\"")

string(JSON seeded SET "${seeded}" Dice "\"{\\\"DiceData\\\":[]}\"")

function(seed_store folder)
  file(MAKE_DIRECTORY "${folder}")
  file(WRITE "${folder}/prefs.json" "${seeded}")
endfunction()

# Every run draws from the same seed.
set(RUN_SEED 3)

# The stored record of a product: "<bought>|<ads watched>|<pity left or none>".
function(product_state folder key out_var)
  file(READ "${folder}/prefs.json" store)
  string(JSON shop GET "${store}" Shop)
  string(JSON count LENGTH "${shop}" ProductDatas)
  math(EXPR last "${count} - 1")
  set(state "none")
  foreach(i RANGE ${last})
    string(JSON name GET "${shop}" ProductDatas ${i} Key)
    if(name STREQUAL "${key}")
      string(JSON bought GET "${shop}" ProductDatas ${i} CountBought)
      string(JSON ads GET "${shop}" ProductDatas ${i} CountAdsWatched)
      string(JSON pities LENGTH "${shop}" ProductDatas ${i} Pities)
      set(pity "none")
      if(pities GREATER 0)
        string(JSON pity GET "${shop}" ProductDatas ${i} Pities 0 RemainToPity)
      endif()
      set(state "${bought}|${ads}|${pity}")
    endif()
  endforeach()
  set(${out_var} "${state}" PARENT_SCOPE)
endfunction()

function(item_amount folder key out_var)
  file(READ "${folder}/prefs.json" store)
  string(JSON inventory GET "${store}" Inventory)
  string(JSON count LENGTH "${inventory}" ItemDatas)
  math(EXPR last "${count} - 1")
  set(amount 0)
  foreach(i RANGE ${last})
    string(JSON name GET "${inventory}" ItemDatas ${i} Key)
    if(name STREQUAL "${key}")
      string(JSON amount GET "${inventory}" ItemDatas ${i} Amount)
    endif()
  endforeach()
  set(${out_var} "${amount}" PARENT_SCOPE)
endfunction()

function(dice_count folder out_var)
  file(READ "${folder}/prefs.json" store)
  string(JSON dice GET "${store}" Dice)
  string(JSON count LENGTH "${dice}" DiceData)
  set(${out_var} "${count}" PARENT_SCOPE)
endfunction()

# Ten draws: buy, pull the handle, a click that jumps to the dice, a click that closes.
set(gacha "${WORK}/gacha")
seed_store("${gacha}")
dice_count("${gacha}" dice_before)
set(script "press 3.5:goTouchScreen\npress 6:tabSHOP\n")
foreach(draw RANGE 0 9)
  math(EXPR at "7 + ${draw} * 3")
  string(APPEND script "press ${at}:btnBuy_gacha_dice_normal\npress ${at}.5:btnHandle\npress ${at}.8:540,300\n")
  math(EXPR close "${at} + 1")
  string(APPEND script "press ${close}.5:540,300\n")
endforeach()
run_game_in(gacha "${script}" 38 out)
string(REGEX MATCHALL "gacha_dice_results_normal_popup shown" shows "${out}")
list(LENGTH shows shown)
string(REGEX MATCHALL "gacha_dice_results_normal_popup hidden" hides "${out}")
list(LENGTH hides hidden)
string(REGEX MATCHALL "rootContent shown \"(Rare|Epic|Legend)\" \"Lv\\. [0-9]+\"" reveals "${out}")
list(LENGTH reveals revealed)
if(NOT shown EQUAL 10 OR NOT hidden EQUAL 10 OR NOT revealed EQUAL 10)
  fail("ten draws showed ${shown}, revealed ${revealed} and closed ${hidden} results popups:\n${out}")
endif()
item_amount("${gacha}" dia dia)
if(NOT dia EQUAL 4000)
  fail("ten draws at 100 dia left ${dia} dia, not 4000")
endif()
# The epic pity of 30 draws counts every draw down and starts over at an epic.
set(pity 30)
foreach(reveal IN LISTS reveals)
  if(reveal MATCHES "\"Epic\"")
    set(pity 30)
  else()
    math(EXPR pity "${pity} - 1")
  endif()
endforeach()
product_state("${gacha}" gacha_dice_normal state)
if(NOT state STREQUAL "10|0|${pity}")
  fail("after ten draws the gacha's record reads ${state}, not 10|0|${pity}")
endif()
dice_count("${gacha}" dice_after)
math(EXPR drawn "${dice_after} - ${dice_before}")
if(NOT drawn EQUAL 10)
  fail("ten draws kept ${drawn} dice")
endif()
run_game_in(gacha "press 3.5:goTouchScreen\n" 5 out)
expect_line("${out}" "scene Lobby")
dice_count("${gacha}" dice_restart)
if(NOT dice_restart EQUAL dice_after)
  fail("a restart kept ${dice_restart} dice of ${dice_after}")
endif()

# The first daily deal (the list scrolled down to the daily group), paid in gold.
set(gold "${WORK}/gold")
seed_store("${gold}")
run_game_in(gold "press 3.5:goTouchScreen\npress 6:tabSHOP\ndrag 7:540,400:540,1400\npress 10:btnBuy_daily_random_1\n" 11 out)
string(REGEX MATCH "product_group_random_daily shown \"([^\"]+)\" \"[^\"]+\" \"([0-9,]+)\"" deal "${out}")
set(deal_name "${CMAKE_MATCH_1}")
string(REPLACE "," "" price "${CMAKE_MATCH_2}")
if(deal STREQUAL "" OR price STREQUAL "")
  fail("the daily group did not show its first deal with its price:\n${out}")
endif()
expect_line("${out}" "txtAnimValue shown \"- ${CMAKE_MATCH_2}\"")
string(REGEX MATCH "purchase_result_popup shown \"[^\"]+\" \"x([0-9]+)\"" result "${out}")
set(granted_amount "${CMAKE_MATCH_1}")
item_amount("${gold}" gold gold_left)
math(EXPR expected "50000 - ${price}")
if(result STREQUAL "" OR NOT gold_left EQUAL expected)
  fail("buying ${deal_name} for ${price} gold left ${gold_left} gold (not ${expected}):\n${out}")
endif()
product_state("${gold}" daily_random_1 state)
if(NOT state MATCHES "^1\\|")
  fail("the daily deal's record reads ${state} after one purchase")
endif()
expect_stored("${gold}" Inventory "\"Amount\":${granted_amount}}"
              "the inventory does not hold the ${granted_amount} items the deal gave")

# A draw paid by the scripted ad (one second on screen, then its reward).
set(ad "${WORK}/ad")
seed_store("${ad}")
run_game_in(ad "press 3.5:goTouchScreen\npress 6:tabSHOP\npress 7:btnAd_gacha_dice_normal\n" 11 out)
string(REGEX MATCHALL "gacha_dice_results_normal_popup shown" shows "${out}")
list(LENGTH shows shown)
product_state("${ad}" gacha_dice_normal state)
item_amount("${ad}" dia dia)
if(NOT shown EQUAL 1 OR NOT state STREQUAL "1|1|29" AND NOT state STREQUAL "1|1|30" OR NOT dia EQUAL 5000)
  fail("the ad draw showed ${shown} results, left the record ${state} and ${dia} dia:\n${out}")
endif()
expect_line("${out}" " X 1")

# The starter pack through the scripted store, which delivers every purchase twice.
set(store "${WORK}/store")
seed_store("${store}")
file(WRITE "${WORK}/twice.json" "{\"store\": {\"duplicateDelivery\": true}}\n")
run_game_in(store "press 3.5:goTouchScreen\npress 6:tabSHOP\ndrag 7:540,400:540,1400\npress 10:btnBuy_package_newbie\n" 12
            out --services "${WORK}/twice.json")
string(REGEX MATCHALL "purchase_result_popup shown" shows "${out}")
list(LENGTH shows shown)
product_state("${store}" package_newbie state)
item_amount("${store}" dia dia)
if(NOT shown EQUAL 1 OR NOT state STREQUAL "1|0|none" OR NOT dia EQUAL 6000)
  fail("the store purchase showed ${shown} purchase results, left the record ${state} and ${dia} dia:\n${out}")
endif()
expect_line("${out}" "Left: 0")
file(READ "${store}/prefs.json" kept)
string(JSON granted GET "${kept}" iapGrantedTransactions)
string(JSON transactions LENGTH "${granted}")
if(NOT transactions EQUAL 1)
  fail("the store purchase kept ${transactions} granted transactions: ${granted}")
endif()
string(JSON transaction GET "${granted}" 0)
# The same transaction handed over again at the next start: nothing more.
file(WRITE "${WORK}/again.json"
     "{\"store\": {\"unfinished\": [{\"productId\": \"com.korvane.package_newbie\", \"transactionId\": \"${transaction}\"}]}}\n")
run_game_in(store "press 3.5:goTouchScreen\n" 6 again --services "${WORK}/again.json")
product_state("${store}" package_newbie again_state)
item_amount("${store}" dia again_dia)
if(NOT again_state STREQUAL state OR NOT again_dia EQUAL dia)
  fail("the delivery again changed the purchase: ${state} -> ${again_state}, dia ${dia} -> ${again_dia}")
endif()

# The legend gacha's multiple draw, by a player of the card's level: the dia falls by the multiple
# price, the purchase result reveals one dice cell per draw (its amount and the dice's icon) and the
# drawn dice are kept.
set(legend "${WORK}/legend")
set(seeded_level "${seeded}")
string(JSON seeded SET "${seeded}" KorvanePlayer "\"{\\\"Level\\\":10,\\\"LevelExp\\\":0,\\\"Grade\\\":12}\"")
seed_store("${legend}")
set(seeded "${seeded_level}")
run_game_in(legend "press 3.5:goTouchScreen\npress 6:tabSHOP\npress 7:btnMultipleGacha_gacha_dice_legend\n" 10 out)
string(REGEX MATCHALL "\"x1\" <[^>]+dice[^>]*>" cells "${out}")
list(LENGTH cells revealed)
string(REGEX MATCHALL "purchase_result_popup shown" shows "${out}")
list(LENGTH shows shown)
item_amount("${legend}" dia dia)
dice_count("${legend}" dice_after)
if(NOT shown EQUAL 1 OR NOT revealed EQUAL 10 OR NOT dia EQUAL 2300 OR NOT dice_after EQUAL 10)
  fail("the legend multiple draw showed ${shown} purchase results with ${revealed} dice cells, left ${dia} dia "
       "and kept ${dice_after} dice:\n${out}")
endif()
string(FIND "${out}" "gacha_dice_results_epic_popup shown" epic)
if(NOT epic EQUAL -1)
  fail("the multiple draw opened the one-dice reveal:\n${out}")
endif()

# The remove-ads popup from the home tab's button: its product bought through the scripted store,
# the purchase result, and the ad-free time left when the popup is opened again.
set(ads "${WORK}/ads")
seed_store("${ads}")
run_game_in(ads [[
press 3.5:goTouchScreen
press 6:btnRemoveAds
press 8:btnBuy_remove_ads_30
press 10:540,1700
press 12:540,1800
press 14:btnRemoveAds
]] 16 out)
expect_lines("${out}" "popup_ad_remove shown \"Remove ads\" \"No ads\"" "purchase_result_popup shown \"Purchased\" \"x30\""
             "popup_ad_remove shown \"Remove ads\" \"29 days\" \"23 hours\"")

# The shop in the window.
if(WINDOW)
  set(window "${WORK}/window")
  seed_store("${window}")
  file(WRITE "${WORK}/window.txt" "press 3.5:goTouchScreen\npress 6:tabSHOP\npress 7:btnBuy_gacha_dice_normal\npress 7.5:btnHandle\n")
  run_script("window run" "${window}" "${WORK}/window.txt" 14 out WINDOW SEED 3 TIMEOUT 240
             OPTIONS --screenshot 13:${WORK}/shop_window.png)
  expect_line("${out}" "gacha_dice_results_normal_popup shown")
  expect_picture("${WORK}/shop_window.png" "the shop")
endif()
