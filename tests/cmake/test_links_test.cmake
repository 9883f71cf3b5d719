# Configures a small game with test folders and checks the game libraries
# each test program links (rk_test_game_includes, cmake/RkTargets.cmake):
# the libraries of the source headers its files include and of the
# registration functions they name, read through the test headers they
# include, and nothing that only a comment names or that a test header's
# path mirrors. Run as
#   cmake -DROOT=<source root> -DWORK=<scratch folder> -P test_links_test.cmake
cmake_minimum_required(VERSION 3.20)
if(NOT ROOT OR NOT WORK)
  message(FATAL_ERROR "test_links_test: ROOT and WORK must be set")
endif()

set(tree ${WORK}/tree)
file(REMOVE_RECURSE ${WORK})

# Writes a file of the tree: "path|text", with "\n" between lines.
function(put entry)
  string(FIND "${entry}" "|" bar)
  string(SUBSTRING "${entry}" 0 ${bar} path)
  math(EXPR start "${bar} + 1")
  string(SUBSTRING "${entry}" ${start} -1 text)
  string(REPLACE "\\n" "\n" text "${text}")
  file(WRITE ${tree}/${path} "${text}\n")
endfunction()

# Three game libraries, each defining its registration function.
foreach(entry
    "Software/Code/base/Base.h|#pragma once"
    "Software/Code/base/Base.cpp|#include \"Software/Code/base/Base.h\""
    "Software/Code/menus/hud/Hud.h|#pragma once"
    "Software/Code/menus/hud/Hud.cpp|#include \"Software/Code/menus/hud/Hud.h\"\\nSubsystemTables hud_registrations()\\n{\\n}"
    "Software/Code/world/doors/Doors.h|#pragma once"
    "Software/Code/world/doors/Doors.cpp|#include \"Software/Code/world/doors/Doors.h\"\\nSubsystemTables doors_registrations()\\n{\\n}"
    # Test headers: a world of the doors' tests that stands on the HUD, one
    # beside its tests that runs the HUD's registrations, and a shared one
    # whose comment shows the doors' registrations.
    "tests/Software/Code/world/doors/DoorsWorld.h|#include \"Software/Code/menus/hud/Hud.h\""
    "tests/Software/Code/world/beside/BesideWorld.h|auto tables = {qwv2::hud_registrations()}"
    "tests/support/RoomWorld.h|// world.Start({.tables = {qwv2::doors_registrations()}})")
  put("${entry}")
endforeach()

# (No text of the tree holds a semicolon: CMake's lists split there; the
# files are read, never compiled.)
# test folder (below tests/Software/Code/) | its test's text | the game
# libraries its program links (beyond the one it mirrors, which it links
# on its own) | what the case checks
set(cases
  "menus/a|#include \"Software/Code/world/doors/Doors.h\"|game_world_doors|a source header included links its library"
  "menus/b|auto t = qwv2::doors_registrations()|game_world_doors|a registration function named links its library"
  "menus/c|// unlike doors_registrations(), nothing here|-|a registration function named in a comment links nothing"
  "menus/d|auto t = 1  // doors_registrations()|-|a comment after code links nothing"
  "menus/e|#include \"Software/Code/world/doors/DoorsWorld.h\"|game_menus_hud|a test world found below tests/ links what it includes, not the library its path mirrors"
  "world/beside|#include \"BesideWorld.h\"|game_menus_hud|a test world beside the test links the registrations it names"
  "menus/f|#include \"tests/support/RoomWorld.h\"|-|a shared world's comment links nothing"
  "menus/g|#include \"Software/Code/menus/hud/Missing.h\"|-|a header that is nowhere links nothing")

set(project "cmake_minimum_required(VERSION 3.20)\nproject(test_links CXX)\n")
string(APPEND project "include(${ROOT}/cmake/RkTargets.cmake)\nrk_add_game(Software/Code)\n")
set(index 0)
foreach(c ${cases})
  string(REPLACE "|" ";" parts "${c}")
  list(GET parts 0 folder)
  list(GET parts 1 code)
  put("tests/Software/Code/${folder}/case_test.cpp|${code}")
  string(APPEND project "add_executable(case${index} tests/Software/Code/${folder}/case_test.cpp)\n")
  string(APPEND project "rk_test_game_includes(\${CMAKE_SOURCE_DIR}/tests \${CMAKE_SOURCE_DIR}/tests/Software/Code/${folder} case${index})\n")
  string(APPEND project "get_target_property(links case${index} LINK_LIBRARIES)\n")
  string(APPEND project "file(WRITE \${CMAKE_BINARY_DIR}/links${index}.txt \"\${links}\")\n")
  math(EXPR index "${index} + 1")
endforeach()
file(WRITE ${tree}/CMakeLists.txt "${project}")

execute_process(COMMAND ${CMAKE_COMMAND} -S ${tree} -B ${tree}/build RESULT_VARIABLE result
                OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "test_links_test: the small game does not configure:\n${out}\n${err}")
endif()

set(failures 0)
set(index 0)
foreach(c ${cases})
  string(REPLACE "|" ";" parts "${c}")
  list(GET parts 2 expected)
  list(GET parts 3 what)
  set(got "-")
  if(EXISTS ${tree}/build/links${index}.txt)
    file(READ ${tree}/build/links${index}.txt got)
    if(got STREQUAL "links-NOTFOUND" OR got STREQUAL "")
      set(got "-")
    endif()
  endif()
  if(NOT got STREQUAL expected)
    message(SEND_ERROR "${what}: links \"${got}\", expected \"${expected}\"")
    math(EXPR failures "${failures} + 1")
  endif()
  math(EXPR index "${index} + 1")
endforeach()
if(failures GREATER 0)
  message(FATAL_ERROR "test_links_test: ${failures} case(s) failed")
endif()
message(STATUS "test_links_test: every case passed")
