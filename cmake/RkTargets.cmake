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
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${CMAKE_SOURCE_DIR})
    target_link_libraries(${name} INTERFACE ${ARG_UNPARSED_ARGUMENTS})
  endif()
endfunction()

# rk_add_test_dirs(ROOT LIB)
# Every folder below ROOT that holds *_test.cpp files becomes one test
# executable named after its path (tests/engine/core -> test_engine_core).
# Files in tests/support are shared helpers linked into every test program.
# Tests may run the content tool: RK_SOURCE_DIR and RK_PYTHON name it.
function(rk_add_test_dirs root lib)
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
    file(GLOB srcs CONFIGURE_DEPENDS ${d}/*_test.cpp)
    add_executable(${tname} ${srcs} ${support})
    target_include_directories(${tname} PRIVATE ${root})
    target_link_libraries(${tname} PRIVATE ${lib} GTest::gtest GTest::gtest_main GTest::gmock)
    target_compile_definitions(${tname} PRIVATE RK_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
                               RK_PYTHON="${Python3_EXECUTABLE}")
    gtest_discover_tests(${tname} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
                         PROPERTIES TIMEOUT 300)
  endforeach()
endfunction()
