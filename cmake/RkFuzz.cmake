# The fuzz targets: every file fuzz/<name>_fuzz.cpp defines
# LLVMFuzzerTestOneInput for one reader and becomes the program fuzz_<name>.
#
# With -DRK_FUZZ=ON (Clang only) the whole build is instrumented for
# libFuzzer's coverage with AddressSanitizer and UndefinedBehaviorSanitizer,
# and each program is a libFuzzer program (scripts/fuzz runs one). In every
# other build with the tests, each program is linked with fuzz/ReplayMain.cpp
# instead, which runs the target once over each file or folder named on its
# command line; CTest runs it over the target's seed corpus
# (fuzz/corpus/<name>) and its saved inputs (fuzz/crashes/<name>) as a
# regression test. -DRK_FUZZ_REPLAY=OFF leaves those programs and tests out
# of a build with the tests. -DRK_FUZZ_PROGRAMS=ON (Clang, with RK_SANITIZE)
# makes each a libFuzzer program over the build's own libraries instead,
# which are not instrumented for libFuzzer's coverage: programs that replay
# inputs as those of the libFuzzer build do, without building the libraries
# a second time. scripts/test's sanitizer build has both (it shares the
# libFuzzer build's compiler and sanitizers), and its fuzz stage replays
# the inputs with those programs; scripts/fuzz fuzzes with the libFuzzer
# build's.
#
# A target links the library its reader lives in (RK_FUZZ_LIBRARY_<name>,
# default runekiln) and may include the test helpers under tests/.

option(RK_FUZZ_REPLAY "Build the fuzz targets' replay programs and their regression tests with the tests" ON)
option(RK_FUZZ_PROGRAMS "Build the fuzz targets as libFuzzer programs over the sanitizer build's libraries" OFF)
set(RK_FUZZ_DIR ${CMAKE_SOURCE_DIR}/fuzz)
set(RK_FUZZ_LIBRARY_window_settings game_base)
set(RK_FUZZ_LIBRARY_controls_file game_base)
set(RK_FUZZ_LIBRARY_progress_files game_state)
set(RK_FUZZ_LIBRARY_image_decode engine)
set(RK_FUZZ_LIBRARY_wav_file platform)
set(RK_FUZZ_LIBRARY_rename_record platform)
set(RK_FUZZ_LIBRARY_testplay_instances game_editor_tools)
set(RK_FUZZ_LIBRARY_testplay_tiles game_editor_tools)
set(RK_FUZZ_LIBRARY_level_files game_editor_tools)
set(RK_FUZZ_LIBRARY_language_file game_state)
set(RK_FUZZ_LIBRARY_option_files game_state)
set(RK_FUZZ_LIBRARY_cloud_merge game_state)
set(RK_FUZZ_LIBRARY_level_load game_editor_tools)

# rk_fuzz_instrument(): before any target is made, when RK_FUZZ is on.
macro(rk_fuzz_instrument)
  if(RK_FUZZ)
    if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
      message(FATAL_ERROR "RK_FUZZ needs Clang (configure with CC=clang-14 CXX=clang++-14)")
    endif()
    if(RK_SANITIZE OR RK_TSAN)
      message(FATAL_ERROR "RK_FUZZ brings its own sanitizers: leave RK_SANITIZE and RK_TSAN off")
    endif()
    add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined
                        -fno-omit-frame-pointer -g1)
    add_link_options(-fsanitize=address,undefined)
  endif()
  if(RK_FUZZ_PROGRAMS AND NOT (RK_SANITIZE AND CMAKE_CXX_COMPILER_ID MATCHES "Clang"))
    message(FATAL_ERROR "RK_FUZZ_PROGRAMS needs Clang and RK_SANITIZE (the libFuzzer build's compiler and sanitizers)")
  endif()
endmacro()

function(rk_add_fuzz_targets)
  if(NOT RK_FUZZ AND NOT RK_FUZZ_REPLAY AND NOT RK_FUZZ_PROGRAMS)
    return()
  endif()
  file(GLOB sources CONFIGURE_DEPENDS ${RK_FUZZ_DIR}/*_fuzz.cpp)
  set(all "")
  # The replay main is the same for every target: compiled once, its object
  # goes into each program (compiled per program it was a twentieth of the
  # Release build).
  set(libfuzzer OFF)
  if(RK_FUZZ OR RK_FUZZ_PROGRAMS)
    set(libfuzzer ON)
  endif()
  if(NOT libfuzzer)
    add_library(rk_fuzz_replay_main OBJECT ${RK_FUZZ_DIR}/ReplayMain.cpp)
  endif()
  foreach(src ${sources})
    get_filename_component(file ${src} NAME_WE)
    string(REGEX REPLACE "_fuzz$" "" name ${file})
    set(lib runekiln)
    if(DEFINED RK_FUZZ_LIBRARY_${name})
      set(lib ${RK_FUZZ_LIBRARY_${name}})
    endif()
    if(libfuzzer)
      add_executable(fuzz_${name} ${src})
      target_link_options(fuzz_${name} PRIVATE -fsanitize=fuzzer)
    else()
      add_executable(fuzz_${name} ${src})
      target_link_libraries(fuzz_${name} PRIVATE rk_fuzz_replay_main)
      set(inputs ${RK_FUZZ_DIR}/corpus/${name})
      if(IS_DIRECTORY ${RK_FUZZ_DIR}/crashes/${name})
        list(APPEND inputs ${RK_FUZZ_DIR}/crashes/${name})
      endif()
      add_test(NAME fuzz_regression_${name} COMMAND fuzz_${name} ${inputs})
      set_tests_properties(fuzz_regression_${name} PROPERTIES TIMEOUT 120 LABELS fuzz)
    endif()
    target_include_directories(fuzz_${name} PRIVATE ${RK_FUZZ_DIR} ${CMAKE_SOURCE_DIR}/tests)
    target_link_libraries(fuzz_${name} PRIVATE ${lib})
    list(APPEND all fuzz_${name})
  endforeach()
  add_custom_target(rk_fuzz_targets DEPENDS ${all})
endfunction()
