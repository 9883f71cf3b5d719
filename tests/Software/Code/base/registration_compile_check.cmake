# Compiles the registration cases once per case: the good case of every
# file must compile, every other case must be refused, with the reason the
# registration checks give where they give one. A case is compiled from the
# file that defines it (the game's registrations here, the creation-code
# bodies' tables with the creation code's tests). Run as
#   cmake -DCXX=<compiler> -DSOURCE=<source folder> -DGENERATED=<catalogue include folder>
#         -P registration_compile_check.cmake
cmake_minimum_required(VERSION 3.20)
set(cases_files
  ${SOURCE}/tests/Software/Code/base/registration_compile_cases.cpp
  ${SOURCE}/tests/Software/Code/level/creation_code/body_registry_compile_cases.cpp)

# case;expected text in the compiler's message ("" when any refusal will do)
set(cases
  "GOOD|"
  "NUMBER|EventEntry"
  "UNCATALOGUED|object_id_is_not_in_the_catalogue"
  "PAST_THE_CATALOGUE|object_id_is_not_in_the_catalogue"
  "TYPE|event_type_is_above_10"
  "SUBTYPE_OBJECT|only_collisions_name_an_object_as_subtype"
  "FILTER_NUMBER|InputFilterEntry"
  "FILTER_UNCATALOGUED|object_id_is_not_in_the_catalogue"
  "ROOM_NUMBER|RoomCodeEntry"
  "ROOM_UNCATALOGUED|room_id_is_not_in_the_catalogue"
  "INSTANCE_ROOM_UNCATALOGUED|room_id_is_not_in_the_catalogue"
  "BODY_WITHOUT_FUNCTION|creation_code_body_without_function<qwv2::catalogue::CreationCodeBody::icc_139_122103>"
  "BODY_TWICE|creation_code_body_registered_twice"
  "BODY_NOT_IN_THE_KEYS|icc_1_100000")

set(failures "")
foreach(entry ${cases})
  string(REPLACE "|" ";" parts "${entry}")
  list(GET parts 0 name)
  list(LENGTH parts count)
  set(expected "")
  if(count GREATER 1)
    list(GET parts 1 expected)
  endif()
  set(files "")
  foreach(file ${cases_files})
    file(READ ${file} text)
    string(FIND "${text}" "defined(CASE_${name})" at)
    if(NOT at EQUAL -1)
      list(APPEND files ${file})
    endif()
  endforeach()
  if(NOT files)
    list(APPEND failures "no file defines case ${name}")
  endif()
  foreach(file ${files})
    get_filename_component(shown ${file} NAME)
    execute_process(
      COMMAND ${CXX} -std=c++20 -fsyntax-only -I${SOURCE} -I${GENERATED} -DCASE_${name} ${file}
      RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
    if(name STREQUAL "GOOD")
      if(NOT result EQUAL 0)
        list(APPEND failures "the good registrations of ${shown} do not compile:\n${err}")
      endif()
    elseif(result EQUAL 0)
      list(APPEND failures "case ${name} compiles")
    elseif(expected AND NOT err MATCHES "${expected}")
      list(APPEND failures "case ${name} is refused without naming ${expected}:\n${err}")
    endif()
  endforeach()
endforeach()

if(failures)
  string(JOIN "\n" text ${failures})
  message(FATAL_ERROR "${text}")
endif()
message(STATUS "every registration case compiled or was refused as it should")
