# Helpers that give every target of the project the same shape:
#   game_library(<name> [DEPS ...])        one library per folder, sources globbed
#   game_executable(<name> SOURCES ... [DEPS ...])
#   game_test(<name> [SOURCES ...] [DEPS ...])   a GoogleTest program run by ctest
#   game_benchmark(<name> [SOURCES ...] [DEPS ...])

set(GAME_SOURCE_CONTENT_DIR ${PROJECT_SOURCE_DIR}/content)
# Build-time output of the content tools (packed tables, generated art and sound).
set(GAME_GENERATED_CONTENT_DIR ${PROJECT_BINARY_DIR}/content)

function(game_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Werror
    -Wno-missing-field-initializers -ffp-contract=off)
  # The project's compiler decides what is an error; clang's own warnings stay warnings.
  if(GAME_FUZZ)
    target_compile_options(${target} PRIVATE -Wno-error)
  endif()
  # GCC 12 at -O3 reports impossible overlaps and overflows inside the standard library's own inlined copies
  # (a known false positive); keep the warning visible but not fatal.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    target_compile_options(${target} PRIVATE -Wno-error=restrict -Wno-error=stringop-overflow -Wno-error=array-bounds)
  endif()
endfunction()

function(game_sanitize target)
  if(GAME_FUZZ)
    # Coverage for libFuzzer everywhere; only the fuzz targets link its main.
    target_compile_options(${target} PRIVATE -fsanitize=fuzzer-no-link,address,undefined
      -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
    target_link_options(${target} PUBLIC -fsanitize=address,undefined)
  elseif(GAME_SANITIZE)
    target_compile_options(${target} PRIVATE -fsanitize=address,undefined -fno-omit-frame-pointer
      -fno-sanitize-recover=undefined)
    target_link_options(${target} PUBLIC -fsanitize=address,undefined)
  endif()
endfunction()

function(game_common target)
  target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR})
  target_compile_definitions(${target} PUBLIC
    GAME_SOURCE_CONTENT_DIR="${GAME_SOURCE_CONTENT_DIR}"
    GAME_GENERATED_CONTENT_DIR="${GAME_GENERATED_CONTENT_DIR}")
  game_warnings(${target})
  game_sanitize(${target})
endfunction()

# A library made of every .cpp in the calling folder (and its detail/ folder).
function(game_library name)
  cmake_parse_arguments(ARG "" "" "DEPS;SOURCES" ${ARGN})
  if(NOT ARG_SOURCES)
    file(GLOB ARG_SOURCES CONFIGURE_DEPENDS
      ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/detail/*.cpp)
  endif()
  add_library(${name} STATIC ${ARG_SOURCES})
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
  game_common(${name})
  set_property(GLOBAL APPEND PROPERTY GAME_LIBRARIES ${name})
endfunction()

function(game_executable name)
  cmake_parse_arguments(ARG "" "" "DEPS;SOURCES" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS})
  game_common(${name})
endfunction()

# An executable of the folder's *.cpp (unless SOURCES are named) linked with `runtime`.
function(game_folder_program name runtime)
  cmake_parse_arguments(ARG "" "" "DEPS;SOURCES" ${ARGN})
  if(NOT ARG_SOURCES)
    file(GLOB ARG_SOURCES CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  endif()
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} ${runtime})
  game_common(${name})
endfunction()

# A test program; every TEST in it becomes one ctest entry with a time-out.
function(game_test name)
  if(NOT GAME_BUILD_TESTS)
    return()
  endif()
  game_folder_program(${name} "GTest::gtest;GTest::gmock;GTest::gtest_main" ${ARGN})
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 120
    WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
endfunction()

function(game_benchmark name)
  if(NOT GAME_BUILD_BENCH)
    return()
  endif()
  game_folder_program(${name} "benchmark::benchmark;benchmark::benchmark_main" ${ARGN})
endfunction()
