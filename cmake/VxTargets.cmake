# Helpers that keep the per-layer CMake files short. Each layer globs its own
# sources, so adding a file never means editing a list shared by other layers.

# vx_layer_library(<target> [QT] [LIBS ...])
# A library from every .cpp below the calling folder (subfolders that
# have a CMakeLists.txt of their own are left out). Without QT the target gets
# no Qt include path at all, which keeps the core free of Qt.
function(vx_layer_library target)
  cmake_parse_arguments(ARG "QT" "" "LIBS;EXCLUDE_DIRS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS
       ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.c)
  foreach(dir IN LISTS ARG_EXCLUDE_DIRS)
    list(FILTER sources EXCLUDE REGEX "^${CMAKE_CURRENT_SOURCE_DIR}/${dir}/")
  endforeach()
  if(sources)
    add_library(${target} ${sources})
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  else()
    add_library(${target} INTERFACE)
    target_include_directories(${target} INTERFACE ${PROJECT_SOURCE_DIR}/src)
  endif()
  if(sources)
    set(scope PUBLIC)
  else()
    set(scope INTERFACE)
  endif()
  if(ARG_QT)
    target_link_libraries(${target} ${scope} Qt6::Widgets Qt6::Gui Qt6::Core)
  else()
    set_target_properties(${target} PROPERTIES AUTOMOC OFF)
  endif()
  if(ARG_LIBS)
    target_link_libraries(${target} ${scope} ${ARG_LIBS})
  endif()
endfunction()

# vx_test(<target> [SHARDS n] [LIMIT s] [COST c] [ALONE case=limit ...] LIBS ...):
# one GoogleTest program from every .cpp in the calling folder, run headless
# as n CTest tests (default 4), each a shard of the program's cases. Starting a
# sanitized Qt program costs more than most test cases, so one process per
# case would spend most of a run starting programs; a few shards per program
# keep the cores busy instead. COST (default 1) orders a parallel run: CTest
# starts the costliest shards first, so a long program never runs alone at
# the end.
# LIMIT (default 1100) is each shard's time limit in seconds: at least three
# times the longest the program's shards took with the machine at a load of
# about 20 on 8 cores, beside builds (the longest shard of any program took
# 357 s there, apart from those of the programs that say their own).
# scripts/test.sh prints the tests with the least room under their limits.
# ALONE names the cases that take minutes (whole games): each runs as a CTest
# test of its own, <target>/<Suite.Case>, with its own limit in seconds (set
# from its measured time with room for a loaded machine; each caller says
# what it measured) and started first; the shards leave them out, so two of them never queue in
# one shard's time limit. Suite.* keeps a suite together in one such test
# (<target>/<Suite>), for cases that share what one costly run made.
function(vx_test target)
  cmake_parse_arguments(ARG "" "SHARDS;LIMIT;COST" "LIBS;ALONE" ${ARGN})
  if(NOT ARG_SHARDS)
    set(ARG_SHARDS 4)
  endif()
  if(NOT ARG_LIMIT)
    set(ARG_LIMIT 1100)
  endif()
  if(NOT ARG_COST)
    set(ARG_COST 1)
  endif()
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT sources)
    return()
  endif()
  add_executable(${target} ${sources})
  # A test that defines a Qt object of its own turns the meta-object
  # compiler back on; scanning every test source for one costs a step each.
  set_target_properties(${target} PROPERTIES AUTOMOC OFF)
  target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  target_link_libraries(${target} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gmock)
  if(NOT TARGET vx_test_main)
    message(FATAL_ERROR "vx_test_main must exist before vx_test")
  endif()
  target_link_libraries(${target} PRIVATE vx_test_main)
  # The rest of the test environment (program folder, sanitizer settings) is
  # set by the test programs' own main.
  set(alone_cases "")
  foreach(entry IN LISTS ARG_ALONE)
    if(NOT entry MATCHES "^(([A-Za-z0-9_]+)\\.([A-Za-z0-9_]+|\\*))=([0-9]+)$")
      message(FATAL_ERROR "${target}: ALONE takes Suite.Case=seconds, not ${entry}")
    endif()
    set(case ${CMAKE_MATCH_1})
    set(limit ${CMAKE_MATCH_4})
    if(CMAKE_MATCH_3 STREQUAL "*")
      set(name ${target}/${CMAKE_MATCH_2})
    else()
      set(name ${target}/${case})
    endif()
    list(APPEND alone_cases ${case})
    add_test(NAME ${name} COMMAND ${target} --gtest_filter=${case}
             WORKING_DIRECTORY ${CMAKE_BINARY_DIR}/bin)
    set_tests_properties(${name} PROPERTIES TIMEOUT ${limit} COST ${limit}
      ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
  endforeach()
  set(shard_environment QT_QPA_PLATFORM=offscreen GTEST_TOTAL_SHARDS=${ARG_SHARDS})
  if(alone_cases)
    list(JOIN alone_cases ":" left_out)
    list(APPEND shard_environment "GTEST_FILTER=-${left_out}")
  endif()
  math(EXPR last_shard "${ARG_SHARDS} - 1")
  foreach(shard RANGE ${last_shard})
    add_test(NAME ${target}/${shard} COMMAND ${target}
             WORKING_DIRECTORY ${CMAKE_BINARY_DIR}/bin)
    set_tests_properties(${target}/${shard} PROPERTIES COST ${ARG_COST} TIMEOUT ${ARG_LIMIT}
      ENVIRONMENT
      "${shard_environment};GTEST_SHARD_INDEX=${shard}")
  endforeach()
endfunction()
