# Configures small projects built with cmake/Korvane.cmake, one per case, and checks that the
# graph check at the end of their configure fails with the named targets and include, or passes.
# Run: cmake -DKORVANE_CMAKE_DIR=<tree>/cmake -DWORK=<scratch folder> -P check_graph_test.cmake
cmake_minimum_required(VERSION 3.25)

set(failed 0)

# Writes <dir>/<folder>/CMakeLists.txt with the library of that folder and its files ("~" in a
# text stands for ";", which a CMake list would split on).
#   _lib(<dir> <folder> "<korvane_library arguments after the name>" <file> "<text>" ...)
function(_lib dir folder args)
  string(REPLACE "/" "_" target "${folder}")
  file(MAKE_DIRECTORY "${dir}/${folder}")
  file(WRITE "${dir}/${folder}/CMakeLists.txt" "korvane_library(${target} ${args})\n")
  set(rest ${ARGN})
  while(rest)
    list(POP_FRONT rest name text)
    string(REPLACE "~" ";" text "${text}")
    file(WRITE "${dir}/${folder}/${name}" "${text}\n")
  endwhile()
endfunction()

# Configures the project in <dir> (its libraries written by _lib) and checks the outcome:
#   _case(<name> <dir> PASS|FAIL [EXCEPTIONS <pairs...>] [EXPECT <texts...>] [REJECT <texts...>])
function(_case name dir outcome)
  cmake_parse_arguments(ARG "" "" "EXCEPTIONS;EXPECT;REJECT" ${ARGN})
  set(text "cmake_minimum_required(VERSION 3.25)\nproject(GraphFixture LANGUAGES CXX)\n")
  string(APPEND text "set(KORVANE_ROOT \"${dir}\")\ninclude(\"${KORVANE_CMAKE_DIR}/Korvane.cmake\")\n")
  # Only the case's own exceptions, so the tree's list neither passes nor goes stale here.
  string(REPLACE ";" "\" \"" pairs "${ARG_EXCEPTIONS}")
  string(APPEND text "set(KORVANE_LAYER_EXCEPTIONS \"${pairs}\")\n")
  file(GLOB tops LIST_DIRECTORIES true RELATIVE "${dir}" "${dir}/*")
  list(SORT tops)
  foreach(top IN LISTS tops)
    if(IS_DIRECTORY "${dir}/${top}" AND NOT top STREQUAL "build")
      string(APPEND text "korvane_add_module_dirs(${top})\n")
    endif()
  endforeach()
  string(APPEND text "korvane_check_graph()\n")
  file(WRITE "${dir}/CMakeLists.txt" "${text}")
  execute_process(COMMAND ${CMAKE_COMMAND} -G Ninja -S "${dir}" -B "${dir}/build"
                  RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
  set(log "${out}${err}")
  set(problems)
  if(outcome STREQUAL "PASS" AND NOT result EQUAL 0)
    list(APPEND problems "the configure failed")
  elseif(outcome STREQUAL "FAIL" AND result EQUAL 0)
    list(APPEND problems "the configure passed")
  endif()
  foreach(expected IN LISTS ARG_EXPECT)
    string(FIND "${log}" "${expected}" at)
    if(at EQUAL -1)
      list(APPEND problems "no \"${expected}\" in the output")
    endif()
  endforeach()
  foreach(rejected IN LISTS ARG_REJECT)
    string(FIND "${log}" "${rejected}" at)
    if(NOT at EQUAL -1)
      list(APPEND problems "\"${rejected}\" in the output")
    endif()
  endforeach()
  if(problems)
    string(REPLACE ";" "; " problems "${problems}")
    message("FAIL ${name}: ${problems}\n${log}")
    set(failed 1 PARENT_SCOPE)
  else()
    message("ok   ${name}")
  endif()
endfunction()

# A fresh project folder per case.
function(_fresh name out)
  set(dir "${WORK}/${name}")
  file(REMOVE_RECURSE "${dir}")
  file(MAKE_DIRECTORY "${dir}")
  set(${out} "${dir}" PARENT_SCOPE)
endfunction()

# The engine including a game header (the tables): the configure fails with both targets, their
# layers and the include.
_fresh(upward_include dir)
_lib("${dir}" game/tables "" table.h "#pragma once\nint Table()~" table.cpp "#include \"game/tables/table.h\"\nint Table() { return 1~ }")
_lib("${dir}" engine/present "DEPS game_tables" present.cpp "#include \"game/tables/table.h\"\nint Present() { return Table()~ }")
_case(upward_include "${dir}" FAIL EXPECT
  "upward: engine_present (layer engine) uses game_tables (layer tables): engine/present/present.cpp includes game/tables/table.h")

# The same link with no include: still upward, named as a link.
_fresh(upward_link dir)
_lib("${dir}" game/tables "" table.cpp "int Table() { return 1~ }")
_lib("${dir}" engine/present "DEPS game_tables" present.cpp "int Present() { return 2~ }")
_case(upward_link "${dir}" FAIL EXPECT "upward: engine_present (layer engine) links game_tables (layer tables)")

# The other way round keeps the layers; so do a test and a program over the game.
_fresh(downward dir)
_lib("${dir}" engine/present "" present.h "#pragma once\nint Present()~" present.cpp "#include \"engine/present/present.h\"\nint Present() { return 2~ }")
_lib("${dir}" game/tables "DEPS engine_present" table.cpp "#include \"engine/present/present.h\"\nint Table() { return Present()~ }")
_lib("${dir}" game/screens/stage "DEPS game_tables" hud.cpp "int Hud() { return 3~ }")
_case(downward "${dir}" PASS EXPECT "The build graph keeps its rules; longest library chain 3: game_screens_stage -> game_tables -> engine_present")
# The check run on its own over the written graph (the build_graph test) says the same.
execute_process(COMMAND ${CMAKE_COMMAND} -DKORVANE_GRAPH=${dir}/build/korvane_graph.cmake -P ${KORVANE_CMAKE_DIR}/check_graph.cmake
                RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
string(FIND "${out}${err}" "Longest library chain 3: game_screens_stage -> game_tables -> engine_present" at)
if(NOT result EQUAL 0 OR at EQUAL -1)
  message("FAIL downward, checked on its own:\n${out}${err}")
  set(failed 1)
else()
  message("ok   downward, checked on its own")
endif()

# An upward use named as an exception passes; any other upward use beside it fails, and the
# battle's inner folders count as the battle.
_fresh(exception dir)
_lib("${dir}" game/battle/camera "" camera.h "#pragma once\nint Camera()~" camera.cpp "#include \"game/battle/camera/camera.h\"\nint Camera() { return 4~ }")
_lib("${dir}" game/battle/any/inner "" dice.h "#pragma once\nint Dice()~" dice.cpp "#include \"game/battle/any/inner/dice.h\"\nint Dice() { return 5~ }")
_lib("${dir}" game/player "DEPS game_battle_camera" player.cpp "#include \"game/battle/camera/camera.h\"\nint Player() { return Camera()~ }")
_case(exception_passes "${dir}" PASS EXCEPTIONS "game_player -> game_battle_camera")
_lib("${dir}" game/player "DEPS game_battle_camera game_battle_any_inner" player.cpp
  "#include \"game/battle/camera/camera.h\"\n#include \"game/battle/any/inner/dice.h\"\nint Player() { return Camera() + Dice()~ }")
file(REMOVE_RECURSE "${dir}/build")
_case(new_upward_fails "${dir}" FAIL EXCEPTIONS "game_player -> game_battle_camera"
  EXPECT "upward: game_player (layer player) uses game_battle_any_inner (layer battle): game/player/player.cpp includes game/battle/any/inner/dice.h"
  REJECT "uses game_battle_camera")

# An exception whose link has gone fails, so the list only shrinks with the links.
_fresh(stale dir)
_lib("${dir}" game/player "" player.cpp "int Player() { return 6~ }")
_case(stale_exception "${dir}" FAIL EXCEPTIONS "game_player -> game_battle_camera"
  EXPECT "layer exception \"game_player -> game_battle_camera\" is no longer used")

# A folder outside every layer is placed before it builds.
_fresh(no_layer dir)
_lib("${dir}" misc/thing "" thing.cpp "int Thing() { return 7~ }")
_case(no_layer "${dir}" FAIL EXPECT "misc_thing: its folder misc/thing stands in no layer")

if(failed)
  message(FATAL_ERROR "The graph check's cases failed")
endif()
