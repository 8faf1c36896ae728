# Build helpers shared by every module.
#
# One folder, one target. A library is a folder (with any inner folders) whose path, with "_" for
# "/", is its target name: engine/core is engine_core, game/skills/stats is game_skills_stats. Its
# tests are the mirrored folder under tests/ (tests/game/skills/stats, target
# game_skills_stats_tests); a benchmark program is bench/<name>/ (target <name>_bench).
#
#   korvane_library(<target> [DEPS <targets...>] [PUBLIC_DEPS <targets...>] [EXCLUDE <files...>])
#       a static library of every .cpp and .h under the calling folder, except files under an
#       inner folder with a CMakeLists.txt of its own (that folder is a library of its own) and
#       the EXCLUDE files (relative to the folder, e.g. a tool's main.cpp). DEPS are the targets
#       its sources use; PUBLIC_DEPS those its headers include, which its users get too. The
#       project root is the include root, so headers are included as "engine/core/game_object.h".
#   korvane_executable(<target> SOURCES <files...> [DEPS <targets...>])
#       a program (the game, a build-time tool) over the libraries it names.
#   korvane_test(<target> [DEPS <targets...>] [SOURCES <files...>] [RESOURCE_LOCK <name>] [WINDOW])
#       a GoogleTest executable from every .cpp under the calling folder, registered with CTest;
#       tests that share a RESOURCE_LOCK never run at the same time. WINDOW: some of its tests
#       open windows, so each of its tests runs on a display of its own (see below).
#   korvane_window_test(NAME <name> COMMAND <command...> [<add_test options>...])
#       add_test for a test that opens windows (a scripted run of the game in a window): it runs
#       on a display of its own. Its other properties are set as for any test.
#   korvane_bench(<target> [DEPS <targets...>])
#       a Google Benchmark executable from every .cpp under the calling folder.
#
# Window tests: a second window on a shared display takes the focus and pauses the first. Where
# Xvfb and xauth are installed each window test runs on a virtual X server of its own
# (scripts/with_display), so they run side by side; without them they run on the display CTest
# runs under (scripts/test's xvfb-run) and take turns through RESOURCE_LOCK display. A window test
# plays in real time, so it is given a COST (KORVANE_WINDOW_COST unless its own is set later) that
# starts it before the many short tests, which a parallel CTest then fits in beside it.
#
# Every target made here is checked at the end of the configure step (cmake/check_graph.cmake):
# libraries link no cycle, a file includes only headers of its own target or of the targets its
# target names (for a library's headers: names publicly), and no target uses one of a higher layer.

# The tree's root; a test project of the graph check (tests/cmake) sets its own before including.
if(NOT DEFINED KORVANE_ROOT)
  set(KORVANE_ROOT "${CMAKE_CURRENT_LIST_DIR}/..")
  get_filename_component(KORVANE_ROOT "${KORVANE_ROOT}" ABSOLUTE)
endif()
set(KORVANE_CMAKE_DIR "${CMAKE_CURRENT_LIST_DIR}")

add_library(korvane_options INTERFACE)
target_include_directories(korvane_options INTERFACE "${KORVANE_ROOT}")
target_compile_options(korvane_options INTERFACE -Wall -Wextra -Wpedantic)
# GCC 12 reports a false -Wrestrict inside std::string's char_traits when strings are concatenated
# at -O2 and above (GCC bug 105329); the warning is sound again from GCC 13.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  target_compile_options(korvane_options INTERFACE -Wno-restrict)
endif()
if(KORVANE_WERROR)
  target_compile_options(korvane_options INTERFACE -Werror)
endif()
if(KORVANE_SANITIZE)
  target_compile_options(korvane_options INTERFACE -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  target_link_options(korvane_options INTERFACE -fsanitize=address,undefined)
  # Line tables are all a sanitizer report needs. Every test program links most of the game, and
  # CI builds this tree beside the release tree on one disk, so its size matters.
  target_compile_options(korvane_options INTERFACE -g1)
  # The sanitizers' data for every check site and global is mostly pointers; in a position-
  # independent program each needs a load-time relocation, a third of the program's size.
  target_link_options(korvane_options INTERFACE -no-pie)
  # Conversions of doubles to integers (damage, armour, counts) that do not fit: not part of
  # "undefined" on every compiler, so asked for on its own where the compiler has it.
  include(CheckCXXCompilerFlag)
  set(CMAKE_REQUIRED_LINK_OPTIONS -fsanitize=float-cast-overflow)
  check_cxx_compiler_flag(-fsanitize=float-cast-overflow KORVANE_HAS_FLOAT_CAST_OVERFLOW)
  unset(CMAKE_REQUIRED_LINK_OPTIONS)
  if(KORVANE_HAS_FLOAT_CAST_OVERFLOW)
    target_compile_options(korvane_options INTERFACE -fsanitize=float-cast-overflow)
    target_link_options(korvane_options INTERFACE -fsanitize=float-cast-overflow)
  endif()
endif()

# Adds every folder under <dir> that holds a CMakeLists.txt, outer folders before inner ones.
function(korvane_add_module_dirs dir)
  set(base "${KORVANE_ROOT}/${dir}")
  if(EXISTS "${base}/CMakeLists.txt")
    add_subdirectory("${base}")
  endif()
  file(GLOB children LIST_DIRECTORIES true RELATIVE "${KORVANE_ROOT}" CONFIGURE_DEPENDS "${base}/*")
  list(SORT children)
  foreach(child IN LISTS children)
    if(IS_DIRECTORY "${KORVANE_ROOT}/${child}")
      korvane_add_module_dirs("${child}")
    endif()
  endforeach()
endfunction()

# The calling folder relative to the root, and the target name it stands for.
function(_korvane_folder out_folder out_name)
  file(RELATIVE_PATH folder "${KORVANE_ROOT}" "${CMAKE_CURRENT_SOURCE_DIR}")
  string(REPLACE "/" "_" name "${folder}")
  set(${out_folder} "${folder}" PARENT_SCOPE)
  set(${out_name} "${name}" PARENT_SCOPE)
endfunction()

function(_korvane_expect_name target expected what)
  if(NOT target STREQUAL expected)
    _korvane_folder(folder name)
    message(FATAL_ERROR "${folder}: the ${what} of this folder is named ${expected}, not ${target}")
  endif()
endfunction()

# Every .cpp and .h under the calling folder except those of inner folders that are targets of
# their own, and the excluded files.
function(_korvane_sources out)
  cmake_parse_arguments(ARG "" "" "EXCLUDE" ${ARGN})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS
    "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp" "${CMAKE_CURRENT_SOURCE_DIR}/*.h")
  file(GLOB_RECURSE inner CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*/CMakeLists.txt")
  foreach(lists IN LISTS inner)
    get_filename_component(dir "${lists}" DIRECTORY)
    list(FILTER srcs EXCLUDE REGEX "^${dir}/")
  endforeach()
  foreach(excluded IN LISTS ARG_EXCLUDE)
    list(REMOVE_ITEM srcs "${CMAKE_CURRENT_SOURCE_DIR}/${excluded}")
  endforeach()
  set(${out} ${srcs} PARENT_SCOPE)
endfunction()

# Records a target for the graph check.
function(_korvane_record target kind deps public_deps)
  get_target_property(srcs ${target} SOURCES)
  set(files)
  foreach(src IN LISTS srcs)
    get_filename_component(src "${src}" ABSOLUTE BASE_DIR "${CMAKE_CURRENT_SOURCE_DIR}")
    file(RELATIVE_PATH src "${KORVANE_ROOT}" "${src}")
    list(APPEND files "${src}")
  endforeach()
  file(RELATIVE_PATH folder "${KORVANE_ROOT}" "${CMAKE_CURRENT_SOURCE_DIR}")
  set_property(GLOBAL APPEND PROPERTY KORVANE_TARGETS ${target})
  set_property(GLOBAL PROPERTY KORVANE_${target}_KIND ${kind})
  set_property(GLOBAL PROPERTY KORVANE_${target}_FOLDER "${folder}")
  set_property(GLOBAL PROPERTY KORVANE_${target}_DEPS ${deps})
  set_property(GLOBAL PROPERTY KORVANE_${target}_PUBLIC ${public_deps})
  set_property(GLOBAL PROPERTY KORVANE_${target}_FILES ${files})
endfunction()

function(korvane_library target)
  cmake_parse_arguments(ARG "" "" "DEPS;PUBLIC_DEPS;EXCLUDE" ${ARGN})
  _korvane_folder(folder expected)
  _korvane_expect_name(${target} ${expected} "library")
  _korvane_sources(srcs EXCLUDE ${ARG_EXCLUDE})
  add_library(${target} STATIC ${srcs})
  target_link_libraries(${target} PUBLIC korvane_options ${ARG_PUBLIC_DEPS} PRIVATE ${ARG_DEPS})
  _korvane_record(${target} library "${ARG_DEPS}" "${ARG_PUBLIC_DEPS}")
endfunction()

function(korvane_executable target)
  cmake_parse_arguments(ARG "" "" "DEPS;SOURCES" ${ARGN})
  add_executable(${target} ${ARG_SOURCES})
  target_link_libraries(${target} PRIVATE korvane_options ${ARG_DEPS})
  _korvane_record(${target} executable "${ARG_DEPS}" "")
endfunction()

find_program(KORVANE_XVFB Xvfb)
find_program(KORVANE_XAUTH xauth)
if(KORVANE_XVFB AND KORVANE_XAUTH)
  set(KORVANE_WINDOW_LAUNCHER "${KORVANE_ROOT}/scripts/with_display")
else()
  set(KORVANE_WINDOW_LAUNCHER "")
endif()
set(KORVANE_WINDOW_COST 300)

function(korvane_window_test)
  cmake_parse_arguments(ARG "" "NAME" "COMMAND" ${ARGN})
  add_test(NAME ${ARG_NAME} COMMAND ${KORVANE_WINDOW_LAUNCHER} ${ARG_COMMAND} ${ARG_UNPARSED_ARGUMENTS})
  set_tests_properties(${ARG_NAME} PROPERTIES COST ${KORVANE_WINDOW_COST})
  if(NOT KORVANE_WINDOW_LAUNCHER)
    set_property(TEST ${ARG_NAME} APPEND PROPERTY RESOURCE_LOCK display)
  endif()
endfunction()

function(korvane_test target)
  cmake_parse_arguments(ARG "WINDOW" "RESOURCE_LOCK" "DEPS;SOURCES" ${ARGN})
  _korvane_folder(folder expected)
  string(REGEX REPLACE "^tests_" "" expected "${expected}_tests")
  _korvane_expect_name(${target} ${expected} "test program")
  if(ARG_SOURCES)
    set(srcs ${ARG_SOURCES})
  else()
    _korvane_sources(srcs)
  endif()
  add_executable(${target} ${srcs})
  target_link_libraries(${target} PRIVATE korvane_options ${ARG_DEPS} GTest::gtest GTest::gmock GTest::gtest_main)
  set(properties TIMEOUT 300)
  if(ARG_WINDOW)
    list(APPEND properties COST ${KORVANE_WINDOW_COST})
  endif()
  if(ARG_WINDOW AND KORVANE_WINDOW_LAUNCHER)
    # The launcher starts every test of the program (and its listing at build time).
    set_target_properties(${target} PROPERTIES CROSSCOMPILING_EMULATOR "${KORVANE_WINDOW_LAUNCHER}")
  elseif(ARG_WINDOW)
    if(ARG_RESOURCE_LOCK)
      message(FATAL_ERROR "${target}: a window test program takes no RESOURCE_LOCK of its own")
    endif()
    set(ARG_RESOURCE_LOCK display)
  endif()
  if(ARG_RESOURCE_LOCK)
    list(APPEND properties RESOURCE_LOCK ${ARG_RESOURCE_LOCK})
  endif()
  gtest_discover_tests(${target} DISCOVERY_TIMEOUT 60 PROPERTIES ${properties})
  _korvane_record(${target} test "${ARG_DEPS}" "")
endfunction()

function(korvane_bench target)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  _korvane_folder(folder expected)
  string(REGEX REPLACE "^bench_" "" expected "${expected}_bench")
  _korvane_expect_name(${target} ${expected} "benchmark program")
  _korvane_sources(srcs)
  add_executable(${target} ${srcs})
  target_link_libraries(${target} PRIVATE korvane_options ${ARG_DEPS} benchmark::benchmark benchmark::benchmark_main)
  _korvane_record(${target} bench "${ARG_DEPS}" "")
endfunction()

# Writes the recorded targets to <build>/korvane_graph.cmake and checks them; a CTest test runs the
# same check again, so an include added after the configure step is checked too.
function(korvane_check_graph)
  set(graph "${CMAKE_BINARY_DIR}/korvane_graph.cmake")
  get_property(targets GLOBAL PROPERTY KORVANE_TARGETS)
  set(text "# The build's targets for cmake/check_graph.cmake (written by the configure step).\n")
  string(APPEND text "set(KORVANE_GRAPH_ROOT \"${KORVANE_ROOT}\")\nset(KORVANE_GRAPH_TARGETS ${targets})\n")
  foreach(target IN LISTS targets)
    foreach(field KIND FOLDER DEPS PUBLIC FILES)
      get_property(value GLOBAL PROPERTY KORVANE_${target}_${field})
      string(APPEND text "set(KORVANE_GRAPH_${target}_${field} \"${value}\")\n")
    endforeach()
  endforeach()
  # A test project's own layer exceptions go with its graph, so the check run alone agrees.
  if(DEFINED KORVANE_LAYER_EXCEPTIONS)
    string(REPLACE ";" "\" \"" pairs "${KORVANE_LAYER_EXCEPTIONS}")
    string(APPEND text "set(KORVANE_LAYER_EXCEPTIONS \"${pairs}\")\n")
  endif()
  file(WRITE "${graph}" "${text}")
  include("${KORVANE_CMAKE_DIR}/check_graph.cmake")
  korvane_graph_check("${graph}" failures)
  if(failures)
    message(FATAL_ERROR "The build graph breaks its rules:\n${failures}")
  endif()
  include("${graph}")
  korvane_graph_longest_chain(chain)
  message(STATUS "The build graph keeps its rules; longest library chain ${chain}")
  add_test(NAME build_graph COMMAND ${CMAKE_COMMAND} -DKORVANE_GRAPH=${graph} -P "${KORVANE_CMAKE_DIR}/check_graph.cmake")
endfunction()

# The built content folder: the game finds it next to its executable (see
# Pellam::Table::FolderByteSource::FindContentRoot). Content steps copy or compile into it.
if(NOT DEFINED KORVANE_CONTENT_DIR)
  set(KORVANE_CONTENT_DIR "${CMAKE_BINARY_DIR}/content")
endif()
