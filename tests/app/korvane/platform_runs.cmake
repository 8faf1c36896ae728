# A headless first start that stands for an Android phone whose player cancels the games
# service's prompt: the guest notice shows, and once it is confirmed the game loads to the title
# and the lobby. A services file that does not read is reported and the run goes on.
#
#   cmake -DKORVANE=<game> -DSERVICES=<services file> -DWORK=<scratch folder> -P platform_runs.cmake
cmake_minimum_required(VERSION 3.25)
include("${CMAKE_CURRENT_LIST_DIR}/run_checks.cmake")

file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
execute_process(
  COMMAND "${KORVANE}" --headless ${FIXED_CLOCK} --fresh --data-dir "${WORK}/cancel" --platform android
          --services "${SERVICES}" --press 3:uiPanelTerms/btnOk --press 5:popup_notice/btnOk --press 8:goTouchScreen
  OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE code TIMEOUT 180)
if(NOT code EQUAL 0)
  fail("the android run ended with ${code}:\n${out}\n${err}")
endif()
expect_line("${out}" "popup_notice shown \"You are playing as a guest.")
expect_line("${out}" "goTouchScreen shown")
expect_line("${out}" "scene Lobby")
string(FIND "${out}" "popup_notice shown" notice)
string(FIND "${out}" "loadingBar shown" loading)
if(loading LESS notice)
  fail("the load began before the guest notice was confirmed:\n${out}")
endif()

file(WRITE "${WORK}/broken.json" "{\"store\": {\"purchase\": \"MAYBE\"}}")
execute_process(
  COMMAND "${KORVANE}" --headless ${FIXED_CLOCK} --fresh --data-dir "${WORK}/broken" --services "${WORK}/broken.json"
          --seconds 1
  OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE code TIMEOUT 60)
string(FIND "${err}" "broken.json: $.store.purchase" reported)
if(NOT code EQUAL 0 OR reported EQUAL -1)
  fail("a services file that does not read was not reported (${code}):\n${err}")
endif()
