# Build helpers shared by every module.
#
#   korvane_library(<target> [DEPS <targets...>] [PUBLIC_DEPS ...])
#       a static library from every .cpp under the calling folder; the project root is the
#       include root, so headers are included as "engine/core/game_object.h".
#   korvane_test(<target> [DEPS <targets...>])
#       a GoogleTest executable from every .cpp under the calling folder, registered with CTest.
#   korvane_bench(<target> [DEPS <targets...>])
#       a Google Benchmark executable from every .cpp under the calling folder.

set(KORVANE_ROOT "${CMAKE_CURRENT_LIST_DIR}/..")
get_filename_component(KORVANE_ROOT "${KORVANE_ROOT}" ABSOLUTE)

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
endif()

# Adds every direct or nested folder under <dir> that holds a CMakeLists.txt, outermost first,
# without descending into a folder once it has been added (that folder adds its own children).
function(korvane_add_module_dirs dir)
  set(base "${KORVANE_ROOT}/${dir}")
  if(EXISTS "${base}/CMakeLists.txt")
    add_subdirectory("${base}")
    return()
  endif()
  file(GLOB children LIST_DIRECTORIES true RELATIVE "${KORVANE_ROOT}" CONFIGURE_DEPENDS "${base}/*")
  list(SORT children)
  foreach(child IN LISTS children)
    if(IS_DIRECTORY "${KORVANE_ROOT}/${child}")
      korvane_add_module_dirs("${child}")
    endif()
  endforeach()
endfunction()

function(_korvane_sources out)
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS
    "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp" "${CMAKE_CURRENT_SOURCE_DIR}/*.h")
  set(${out} ${srcs} PARENT_SCOPE)
endfunction()

function(korvane_library target)
  cmake_parse_arguments(ARG "" "" "DEPS;PUBLIC_DEPS;SOURCES" ${ARGN})
  if(ARG_SOURCES)
    set(srcs ${ARG_SOURCES})
  else()
    _korvane_sources(srcs)
  endif()
  add_library(${target} STATIC ${srcs})
  target_link_libraries(${target} PUBLIC korvane_options ${ARG_DEPS} ${ARG_PUBLIC_DEPS})
endfunction()

function(korvane_test target)
  cmake_parse_arguments(ARG "" "" "DEPS;SOURCES" ${ARGN})
  if(ARG_SOURCES)
    set(srcs ${ARG_SOURCES})
  else()
    _korvane_sources(srcs)
  endif()
  add_executable(${target} ${srcs})
  target_link_libraries(${target} PRIVATE korvane_options ${ARG_DEPS} GTest::gtest GTest::gmock GTest::gtest_main)
  gtest_discover_tests(${target} DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 300)
endfunction()

function(korvane_bench target)
  cmake_parse_arguments(ARG "" "" "DEPS;SOURCES" ${ARGN})
  find_package(benchmark REQUIRED)
  if(ARG_SOURCES)
    set(srcs ${ARG_SOURCES})
  else()
    _korvane_sources(srcs)
  endif()
  add_executable(${target} ${srcs})
  target_link_libraries(${target} PRIVATE korvane_options ${ARG_DEPS} benchmark::benchmark benchmark::benchmark_main)
endfunction()

# The built content folder: the game finds it next to its executable (see
# Pellam::Table::FolderByteSource::FindContentRoot). Content steps copy or compile into it.
if(NOT DEFINED KORVANE_CONTENT_DIR)
  set(KORVANE_CONTENT_DIR "${CMAKE_BINARY_DIR}/content")
endif()
