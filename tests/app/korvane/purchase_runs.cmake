# Three headless starts over one data folder whose store hands over, at every start and twice each
# time, a purchase an earlier run left unconfirmed (the store never heard it was granted). The
# first start grants it once: the transaction is kept as granted, the product counts one purchase,
# the account has its experience once. The next two starts grant nothing more: every stored value
# of the grant stays as the first start left it.
#
#   cmake -DKORVANE=<game> -DWORK=<scratch folder> -P purchase_runs.cmake
cmake_minimum_required(VERSION 3.25)
include("${CMAKE_CURRENT_LIST_DIR}/run_checks.cmake")

set(product "com.korvane.dia_pack_small")
set(transaction "GPA.3346-1234-5678-90123")
# The product's account experience (its row's UserExpValue): granted twice would read 40.
set(product_exp 20)

file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
file(WRITE "${WORK}/services.json"
     "{\"store\": {\"unfinished\": [{\"productId\": \"${product}\", \"transactionId\": \"${transaction}\"}],\n"
     "           \"duplicateDelivery\": true}}\n")

# The stored record of table (a JSON text under its name) into out_var.
function(stored_record store table out_var)
  string(JSON text ERROR_VARIABLE missing GET "${store}" "${table}")
  if(missing)
    fail("the store holds no ${table} record:\n${store}")
  endif()
  set(${out_var} "${text}" PARENT_SCOPE)
endfunction()

# What the grant left in the store: "<granted list>|<times bought>|<account exp>|<dia>".
function(grant_state start out_var)
  file(READ "${WORK}/data/prefs.json" store)
  string(JSON granted ERROR_VARIABLE missing GET "${store}" iapGrantedTransactions)
  if(missing)
    fail("start ${start} kept no granted purchase:\n${store}")
  endif()
  stored_record("${store}" Shop shop)
  set(bought "none")
  string(JSON count LENGTH "${shop}" ProductDatas)
  math(EXPR last "${count} - 1")
  foreach(i RANGE ${last})
    string(JSON key GET "${shop}" ProductDatas ${i} Key)
    if(key STREQUAL "dia_pack_small")
      string(JSON bought GET "${shop}" ProductDatas ${i} CountBought)
    endif()
  endforeach()
  stored_record("${store}" KorvanePlayer player)
  string(JSON exp GET "${player}" LevelExp)
  stored_record("${store}" Inventory inventory)
  set(dia "none")
  string(JSON count LENGTH "${inventory}" ItemDatas)
  math(EXPR last "${count} - 1")
  foreach(i RANGE ${last})
    string(JSON key GET "${inventory}" ItemDatas ${i} Key)
    if(key STREQUAL "dia")
      string(JSON dia GET "${inventory}" ItemDatas ${i} Amount)
    endif()
  endforeach()
  set(${out_var} "${granted}|${bought}|${exp}|${dia}" PARENT_SCOPE)
endfunction()

foreach(start 1 2 3)
  execute_process(
    COMMAND "${KORVANE}" --headless ${FIXED_CLOCK} --data-dir "${WORK}/data" --services "${WORK}/services.json"
    OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE code TIMEOUT 180)
  if(NOT code EQUAL 0)
    fail("start ${start} ended with ${code}:\n${out}\n${err}")
  endif()
  expect_line("${out}" "scene Lobby")
  grant_state(${start} state)
  string(REPLACE "|" ";" parts "${state}")
  list(GET parts 0 granted)
  list(GET parts 1 bought)
  list(GET parts 2 exp)
  if(NOT granted STREQUAL "[\"${transaction}\"]" OR NOT bought STREQUAL "1" OR NOT exp STREQUAL "${product_exp}")
    fail("start ${start} did not leave the purchase granted once (granted ${granted}, bought ${bought} times, "
         "account exp ${exp}):\n${out}\n${err}")
  endif()
  if(start EQUAL 1)
    set(first "${state}")
  elseif(NOT state STREQUAL first)
    fail("start ${start} changed what the grant left:\n  first start: ${first}\n  start ${start}: ${state}")
  endif()
endforeach()
file(REMOVE_RECURSE "${WORK}")
