# How the project's libraries and test programs are made.
#
# Every library and test program is a unity (jumbo) build: CMake compiles its
# sources in batches of RK_UNITY_BATCH_SIZE files, each batch one translation
# unit, so the headers they share are read once per batch instead of once per
# file. Sources must therefore not define file-local names (anonymous
# namespaces, statics, macros) that clash with another file of the same
# target.

# The folder the tests' prepared content is kept in, by the stamp of the
# content tool's inputs. The content does not depend on how the program is
# built, so builds may share one (scripts/test gives its builds the same
# folder, and each content is made once for all of them); the tool locks
# each stamp while it makes it.
set(RK_CONTENT_CACHE ${CMAKE_BINARY_DIR}/content-cache CACHE PATH "Folder of the tests' prepared content")

# The test programs that run all their cases in one process run them in an
# order shuffled by this seed, which GoogleTest prints at the start of the
# output ("Randomizing tests' orders with a seed of ..."): a case that leans on
# what an earlier case left behind fails, and the program run with
# --gtest_shuffle --gtest_random_seed=<seed> repeats the order. The seed is
# fixed, so a run gives the same answer every time; the order still changes
# with the program's list of cases. 0 draws a new seed on every run.
set(RK_TEST_SHUFFLE_SEED 1 CACHE STRING "Seed of the order the single-process test programs run their cases in")

option(RK_UNITY_BUILD "Compile the sources of each target in unity batches" ON)
set(RK_UNITY_BATCH_SIZE 16 CACHE STRING "Source files per unity translation unit")

function(rk_unity target)
  if(RK_UNITY_BUILD)
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE BATCH
                          UNITY_BUILD_BATCH_SIZE ${RK_UNITY_BATCH_SIZE})
  endif()
endfunction()

# rk_add_layer(NAME DIR DEPS... [EXCLUDE files...])
# Builds every .cpp below DIR into the static library NAME. Headers are
# included by their path from the project root ("engine/core/TxString.h").
function(rk_add_layer name dir)
  cmake_parse_arguments(ARG "" "" "EXCLUDE" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS
       ${CMAKE_SOURCE_DIR}/${dir}/*.cpp ${CMAKE_SOURCE_DIR}/${dir}/*.c)
  foreach(ex ${ARG_EXCLUDE})
    list(REMOVE_ITEM sources ${CMAKE_SOURCE_DIR}/${ex})
  endforeach()
  if(sources)
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${ARG_UNPARSED_ARGUMENTS})
    rk_unity(${name})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${CMAKE_SOURCE_DIR})
    target_link_libraries(${name} INTERFACE ${ARG_UNPARSED_ARGUMENTS})
  endif()
endfunction()

# rk_add_pch(NAME [EXECUTABLE] HEADERS headers...)
# A target that only precompiles the headers; targets built with the same
# flags take it over with rk_use_pch instead of compiling their own. A header
# for executables is made by an executable (they are compiled with -fPIE,
# libraries with -fPIC, and GCC only uses a header made with the same one).
function(rk_add_pch name)
  cmake_parse_arguments(ARG "EXECUTABLE" "" "HEADERS" ${ARGN})
  set(stub ${CMAKE_BINARY_DIR}/${name}_stub.cpp)
  if(ARG_EXECUTABLE)
    set(text "// Compiles the precompiled header of ${name}.\nint main() { return 0; }\n")
  else()
    set(text "// Compiles the precompiled header of ${name}.\n")
  endif()
  file(CONFIGURE OUTPUT ${stub} CONTENT "${text}")
  if(ARG_EXECUTABLE)
    add_executable(${name} ${stub})
  else()
    add_library(${name} OBJECT ${stub})
  endif()
  # The same include folders and flags as the layers, without depending on
  # any of them (a layer may take the header over).
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR})
  target_link_libraries(${name} PRIVATE Threads::Threads rk_thirdparty)
  target_precompile_headers(${name} PRIVATE ${ARG_HEADERS})
endfunction()

function(rk_use_pch target pch)
  target_precompile_headers(${target} REUSE_FROM ${pch})
endfunction()

include(${CMAKE_CURRENT_LIST_DIR}/RkGameFolders.cmake)

# rk_add_game(DIR DEPS... PROGRAM folder EXCLUDE files... PCH target)
# The game layer: every floor and every feature folder below DIR (see
# rk_game_unit) becomes the static library game_<unit>; sources directly in
# DIR (other than the excluded ones) form game_code. A library links the
# libraries whose headers it includes ("Software/Code/<folder>/..."), read
# when CMake configures. The PROGRAM folder is not a feature: it becomes
# game_program (without the excluded files, such as main.cpp), which links
# game_subsystems, the generated list of every registration function the
# libraries define (and every library). The INTERFACE target "game" stands
# for all of them, and RK_GAME_SUBSYSTEMS lists the libraries.
function(rk_add_game dir)
  cmake_parse_arguments(ARG "" "PCH;PROGRAM" "EXCLUDE" ${ARGN})
  set(root ${CMAKE_SOURCE_DIR}/${dir})
  file(GLOB entries CONFIGURE_DEPENDS LIST_DIRECTORIES true ${root}/*)
  set(folders "")
  foreach(entry ${entries})
    if(NOT IS_DIRECTORY ${entry})
      continue()
    endif()
    get_filename_component(folder ${entry} NAME)
    if(folder STREQUAL ARG_PROGRAM)
      continue()
    endif()
    if(folder IN_LIST RK_GAME_AREAS)
      file(GLOB features CONFIGURE_DEPENDS LIST_DIRECTORIES true ${entry}/*)
      foreach(feature ${features})
        if(IS_DIRECTORY ${feature})
          list(APPEND folders ${feature})
        endif()
      endforeach()
    else()
      list(APPEND folders ${entry})
    endif()
  endforeach()
  set(names "")
  foreach(entry ${folders})
    file(RELATIVE_PATH rel ${root} ${entry})
    rk_game_unit(${rel}/ folder)
    set(path_${folder} ${rel})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${entry}/*.cpp ${entry}/*.c)
    file(GLOB_RECURSE files CONFIGURE_DEPENDS ${entry}/*.cpp ${entry}/*.c ${entry}/*.h)
    if(sources)
      list(APPEND names ${folder})
      set(sources_${folder} ${sources})
      set(files_${folder} ${files})
    endif()
  endforeach()
  file(GLOB top CONFIGURE_DEPENDS ${root}/*.cpp ${root}/*.c)
  foreach(ex ${ARG_EXCLUDE})
    list(REMOVE_ITEM top ${CMAKE_SOURCE_DIR}/${ex})
  endforeach()
  if(top)
    list(APPEND names code)
    set(sources_code ${top})
    file(GLOB files_code CONFIGURE_DEPENDS ${root}/*.cpp ${root}/*.c ${root}/*.h)
  endif()

  set(libs "")
  foreach(folder ${names})
    # A library made of several former folders has a registrations file for
    # each, with the same file-local table names: those are compiled alone.
    set(registrations ${sources_${folder}})
    list(FILTER registrations INCLUDE REGEX "Registrations\\.cpp$")
    list(LENGTH registrations count)
    if(count GREATER 1)
      set_source_files_properties(${registrations} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
    endif()
    add_library(game_${folder} STATIC ${sources_${folder}})
    target_include_directories(game_${folder} PUBLIC ${CMAKE_SOURCE_DIR})
    target_link_libraries(game_${folder} PUBLIC ${ARG_UNPARSED_ARGUMENTS})
    rk_unity(game_${folder})
    if(ARG_PCH)
      rk_use_pch(game_${folder} ${ARG_PCH})
    endif()
    list(APPEND libs game_${folder})
  endforeach()
  # Links between the libraries, from their includes; and the registration
  # functions each defines.
  set(declarations "")
  set(functions "")
  set(homes "")
  foreach(folder ${names})
    set(uses "")
    foreach(f ${files_${folder}})
      file(STRINGS ${f} lines REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<]${dir}/")
      foreach(line ${lines})
        if(line MATCHES "${dir}/([^\">]+)[\">]")
          rk_game_unit(${CMAKE_MATCH_1} used)
        else()
          set(used code)
        endif()
        if(NOT used STREQUAL folder AND used IN_LIST names)
          list(APPEND uses game_${used})
        endif()
      endforeach()
      if(f MATCHES "\\.cpp$")
        file(STRINGS ${f} defined REGEX "^SubsystemTables [A-Za-z0-9_]+_registrations\\(\\)([^;]|$)")
        foreach(line ${defined})
          if(line MATCHES "^SubsystemTables ([A-Za-z0-9_]+_registrations)")
            string(APPEND declarations "SubsystemTables ${CMAKE_MATCH_1}();\n")
            string(APPEND functions "        &${CMAKE_MATCH_1},\n")
            string(APPEND homes "        {&${CMAKE_MATCH_1}, \"${path_${folder}}\"},\n")
            set_property(GLOBAL PROPERTY RK_REGISTRATIONS_${CMAKE_MATCH_1} game_${folder})
          endif()
        endforeach()
      endif()
    endforeach()
    list(REMOVE_DUPLICATES uses)
    if(uses)
      target_link_libraries(game_${folder} PUBLIC ${uses})
    endif()
  endforeach()

  # The list of every registration function (SubsystemTables
  # <name>_registrations(), Software/Code/base/Registration.h), written here
  # so that the program and the tests reach every library's tables by name:
  # no library depends on static initialisation or on being linked whole.
  set(text "// Written by CMake (rk_add_game) from the folders of ${dir}. Do not edit.\n")
  string(APPEND text "#include \"Software/Code/program/GameSubsystems.h\"\n\n")
  string(APPEND text "namespace qwv2 {\n\n${declarations}\n")
  string(APPEND text "std::span<const SubsystemTablesFunction> game_subsystems()\n{\n")
  string(APPEND text "    static constexpr SubsystemTablesFunction kSubsystems[] = {\n${functions}    };\n")
  string(APPEND text "    return kSubsystems;\n}\n\n")
  string(APPEND text "std::span<const SubsystemHome> game_subsystem_homes()\n{\n")
  string(APPEND text "    static constexpr SubsystemHome kHomes[] = {\n${homes}    };\n")
  string(APPEND text "    return kHomes;\n}\n\n}  // namespace qwv2\n")
  set(list_source ${CMAKE_BINARY_DIR}/generated/game/GameSubsystems.cpp)
  file(CONFIGURE OUTPUT ${list_source} CONTENT "@text@" @ONLY)
  add_library(game_subsystems STATIC ${list_source})
  target_link_libraries(game_subsystems PUBLIC ${libs} ${ARG_UNPARSED_ARGUMENTS})

  if(ARG_PROGRAM)
    file(GLOB_RECURSE program_sources CONFIGURE_DEPENDS ${root}/${ARG_PROGRAM}/*.cpp ${root}/${ARG_PROGRAM}/*.c)
    foreach(ex ${ARG_EXCLUDE})
      list(REMOVE_ITEM program_sources ${CMAKE_SOURCE_DIR}/${ex})
    endforeach()
    add_library(game_program STATIC ${program_sources})
    target_link_libraries(game_program PUBLIC game_subsystems ${ARG_UNPARSED_ARGUMENTS})
    rk_unity(game_program)
    if(ARG_PCH)
      rk_use_pch(game_program ${ARG_PCH})
    endif()
  endif()

  add_library(game INTERFACE)
  target_link_libraries(game INTERFACE game_subsystems ${libs} ${ARG_UNPARSED_ARGUMENTS})
  if(ARG_PROGRAM)
    target_link_libraries(game INTERFACE game_program)
  endif()
  set(RK_GAME_SUBSYSTEMS ${libs} PARENT_SCOPE)
endfunction()

# The library a test folder links: the layer it sits in, or for the game the
# floor or feature folder it mirrors (the game's own root folder and an area's
# folder link the whole game).
function(rk_test_library rel out)
  if(rel MATCHES "^Software/Code/(.+)")
    rk_game_unit(${CMAKE_MATCH_1}/ unit)
    set(lib game_${unit})
    if(NOT TARGET ${lib})
      set(lib game)
    endif()
  elseif(rel MATCHES "^Software")
    set(lib game)
  elseif(rel MATCHES "^tools")
    # The content tool's C++-visible output: the catalogue headers.
    set(lib rk_catalogue)
  elseif(rel MATCHES "^([^/]+)")
    set(lib ${CMAKE_MATCH_1})
  endif()
  if(NOT TARGET ${lib})
    message(FATAL_ERROR "tests/${rel}: no library ${lib} to test")
  endif()
  set(${out} ${lib} PARENT_SCOPE)
endfunction()

# rk_test_game_includes(ROOT DIR TARGET)
# A game test program also links the game libraries whose headers the files
# of its folder include ("Software/Code/<folder>/...", the program's folder
# as game_program) or whose registration functions they name (outside
# comments), and through them what those include. Each include is found as
# the compiler finds it: beside the including file, then below ROOT, then
# from the source root; a test header found there (below ROOT, such as a
# world of the tests) is read in turn and links only what it includes or
# names itself, not the library its path mirrors.
function(rk_test_game_includes root d target)
  file(GLOB todo ${d}/*.cpp ${d}/*.h)
  set(seen "")
  set(uses "")
  while(todo)
    list(POP_FRONT todo f)
    if(f IN_LIST seen)
      continue()
    endif()
    list(APPEND seen ${f})
    get_filename_component(fdir ${f} DIRECTORY)
    # A test world that names a library's registration function links it.
    file(STRINGS ${f} named REGEX "[A-Za-z0-9_]+_registrations")
    foreach(line ${named})
      string(REGEX REPLACE "//.*" "" line "${line}")
      string(REGEX MATCHALL "[A-Za-z0-9_]+_registrations" calls "${line}")
      foreach(call ${calls})
        get_property(defined GLOBAL PROPERTY RK_REGISTRATIONS_${call})
        if(defined)
          list(APPEND uses ${defined})
        endif()
      endforeach()
    endforeach()
    file(STRINGS ${f} lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
    foreach(line ${lines})
      if(NOT line MATCHES "include[ \t]*\"([^\"]+)\"")
        continue()
      endif()
      set(header ${CMAKE_MATCH_1})
      set(found "")
      foreach(candidate ${fdir}/${header} ${root}/${header} ${CMAKE_SOURCE_DIR}/${header})
        if(EXISTS ${candidate} AND NOT IS_DIRECTORY ${candidate})
          get_filename_component(found ${candidate} ABSOLUTE)
          break()
        endif()
      endforeach()
      if(NOT found)
        continue()
      endif()
      if(found MATCHES "^${CMAKE_SOURCE_DIR}/Software/Code/(.+)")
        rk_game_unit(${CMAKE_MATCH_1} unit)
        set(used game_${unit})
        if(TARGET ${used})
          list(APPEND uses ${used})
        endif()
      endif()
      list(APPEND todo ${found})
    endforeach()
  endwhile()
  list(REMOVE_DUPLICATES uses)
  if(uses)
    target_link_libraries(${target} PRIVATE ${uses})
  endif()
endfunction()

# rk_add_test_dirs(ROOT [PCH target] [PER_CASE programs...])
# Every folder below ROOT that holds *_test.cpp files becomes one test
# executable named after its path (tests/engine/core -> test_engine_core),
# linking only the library it tests (see rk_test_library).
# Files in tests/support are shared helpers linked into every test program.
# Tests may run the content tool: RK_SOURCE_DIR and RK_PYTHON name it.
#
# Each program is one CTest test that runs all its cases in one process:
# starting a sanitized program costs more than most cases take, once per
# case it was most of the test run. Its output names the cases that failed
# (run one alone with --gtest_filter=Suite.Case). Its cases run shuffled
# (RK_TEST_SHUFFLE_SEED). The programs named after
# PER_CASE are CTest tests case by case instead: their cases start the game
# and last seconds each, and one by one they spread over the cores.
# In a ThreadSanitizer build each file named after TSAN_ALONE (a path below
# ROOT, "Software/Code/qwv2_test.cpp") leaves its folder's program and is a
# program of its own, <program>_<file without _test>, case by case, with
# GoogleTest alone: the file whose cases only start the program and watch
# it is built without the rest of its folder (scripts/test's
# ThreadSanitizer stage runs those cases only).
function(rk_add_test_dirs root)
  cmake_parse_arguments(ARG "" "PCH" "PER_CASE;TSAN_ALONE" ${ARGN})
  file(GLOB_RECURSE tests CONFIGURE_DEPENDS ${root}/*_test.cpp)
  file(GLOB_RECURSE support CONFIGURE_DEPENDS ${root}/support/*.cpp)
  set(dirs "")
  foreach(t ${tests})
    get_filename_component(d ${t} DIRECTORY)
    list(APPEND dirs ${d})
  endforeach()
  list(REMOVE_DUPLICATES dirs)
  foreach(d ${dirs})
    file(RELATIVE_PATH rel ${root} ${d})
    string(REPLACE "/" "_" tname "test_${rel}")
    rk_test_library(${rel} lib)
    file(GLOB srcs CONFIGURE_DEPENDS ${d}/*_test.cpp)
    # A file the ThreadSanitizer build keeps apart (see TSAN_ALONE).
    set(alone "")
    if(RK_TSAN)
      foreach(a ${ARG_TSAN_ALONE})
        if(${root}/${a} IN_LIST srcs)
          list(REMOVE_ITEM srcs ${root}/${a})
          list(APPEND alone ${root}/${a})
        endif()
      endforeach()
    endif()
    add_executable(${tname} ${srcs} ${support})
    rk_test_settings(${tname} ${root})
    target_link_libraries(${tname} PRIVATE ${lib})
    if(rel MATCHES "^Software/Code/")
      rk_test_game_includes(${root} ${d} ${tname})
    endif()
    rk_unity(${tname})
    if(ARG_PCH AND NOT (RK_SANITIZE AND tname IN_LIST RK_TESTS_OPTIMISED))
      rk_use_pch(${tname} ${ARG_PCH})
    endif()
    # The tests that prepare content folders copy them from one cache (see
    # RK_CONTENT_CACHE), made once for each of the content tool's inputs.
    set(content_cache "QWV2_CONTENT_CACHE=${RK_CONTENT_CACHE}")
    # A case that plays the game takes minutes under ThreadSanitizer on a
    # loaded two-core machine, and a race must not hide behind a timeout.
    set(case_timeout 300)
    if(RK_TSAN)
      set(case_timeout 1500)
    endif()
    if(tname IN_LIST ARG_PER_CASE)
      gtest_discover_tests(${tname} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
                           PROPERTIES TIMEOUT ${case_timeout} ENVIRONMENT ${content_cache})
    else()
      add_test(NAME ${tname} COMMAND ${tname} --gtest_shuffle --gtest_random_seed=${RK_TEST_SHUFFLE_SEED})
      set_tests_properties(${tname} PROPERTIES TIMEOUT 1500 ENVIRONMENT ${content_cache})
    endif()
    foreach(a ${alone})
      get_filename_component(file ${a} NAME_WE)
      string(REGEX REPLACE "_test$" "" file ${file})
      add_executable(${tname}_${file} ${a})
      rk_test_settings(${tname}_${file} ${root})
      gtest_discover_tests(${tname}_${file} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
                           PROPERTIES TIMEOUT ${case_timeout} ENVIRONMENT ${content_cache})
    endforeach()
  endforeach()
endfunction()

# What every test program (and the test precompiled header) is built with.
# The tests' own code is compiled with less optimisation than the code under
# test, which keeps its configuration's flags: without optimisation under the
# sanitizers (it is still instrumented; the code under test keeps its -O1),
# and at -O1 in the optimised configurations (the code under test keeps -O3
# in Release, -O2 under ThreadSanitizer). Those objects are most of each
# build, and -O3 took more than twice as long to compile them as -O1.
# The programs of RK_TESTS_OPTIMISED keep the code under test's -O1 under
# the sanitizers too, without the precompiled header (made at -O0): most of
# their time goes to a reference of the tests' own that the code under test
# is compared with (the route search's differential test took 33 s without
# optimisation, 7 s with it, and its object about 8 s more to compile; a
# program that gains less than it costs to compile stays without).
set(RK_TESTS_OPTIMISED test_runekiln_lib_grids)

function(rk_test_settings target root)
  if(RK_SANITIZE AND target IN_LIST RK_TESTS_OPTIMISED)
    # The configuration's own -O1 stands.
  elseif(RK_SANITIZE)
    target_compile_options(${target} PRIVATE -O0)
  else()
    target_compile_options(${target} PRIVATE $<$<CONFIG:Release,RelWithDebInfo>:-O1>)
  endif()
  target_include_directories(${target} PRIVATE ${root})
  target_link_libraries(${target} PRIVATE GTest::gtest GTest::gtest_main GTest::gmock)
  target_compile_definitions(${target} PRIVATE RK_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
                             RK_PYTHON="${RK_PYTHON_PROGRAM}")
endfunction()
