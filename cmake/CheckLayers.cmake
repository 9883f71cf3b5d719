# Checks the layer rule: a file may include only headers of its own layer or
# of a layer below it. From the bottom: platform/, engine/, runekiln/,
# Software/. Inside the game, from the bottom: the base
# (Software/Code/app/), the subsystems (every other folder of
# Software/Code/), the program (Software/Code/program/): the base includes
# no subsystem, and only the program includes the program. Run as
#   cmake -DROOT=<source folder> -P CheckLayers.cmake
# Prints every offending include as "file:line: includes header" and fails
# when there is any. Includes are read by their path from the root, and
# relative ones ("../x.h") by their path from the including file.
cmake_minimum_required(VERSION 3.20)
if(NOT ROOT)
  message(FATAL_ERROR "CheckLayers: ROOT is not set")
endif()
get_filename_component(ROOT "${ROOT}" ABSOLUTE)

set(layers platform engine runekiln Software)

# The rank of the layer a root-relative path lies in, or -1. The game's
# base, subsystems and program rank above one another.
function(layer_rank path out)
  set(rank -1)
  set(i 0)
  foreach(layer ${layers})
    if(path MATCHES "^${layer}/")
      set(rank ${i})
    endif()
    math(EXPR i "${i} + 1")
  endforeach()
  if(path MATCHES "^Software/")
    if(path MATCHES "^Software/Code/(app|base)/")
      set(rank 3)
    elseif(path MATCHES "^Software/Code/program/")
      set(rank 5)
    else()
      set(rank 4)
    endif()
  endif()
  set(${out} ${rank} PARENT_SCOPE)
endfunction()

set(violations "")
foreach(layer ${layers})
  file(GLOB_RECURSE files ${ROOT}/${layer}/*.h ${ROOT}/${layer}/*.hpp ${ROOT}/${layer}/*.c
       ${ROOT}/${layer}/*.cpp ${ROOT}/${layer}/*.inl)
  foreach(f ${files})
    file(RELATIVE_PATH rel ${ROOT} ${f})
    layer_rank(${rel} own)
    get_filename_component(dir ${rel} DIRECTORY)
    file(STRINGS ${f} lines REGEX "^[ \t]*#[ \t]*include")
    # Line numbers: read the file once more with every line.
    file(STRINGS ${f} all)
    foreach(line ${lines})
      if(NOT line MATCHES "#[ \t]*include[ \t]*[\"<]([^\">]+)[\">]")
        continue()
      endif()
      set(header ${CMAKE_MATCH_1})
      set(target ${header})
      if(header MATCHES "^\\.")
        get_filename_component(abs "${ROOT}/${dir}/${header}" ABSOLUTE)
        file(RELATIVE_PATH target ${ROOT} ${abs})
      endif()
      layer_rank(${target} used)
      if(used GREATER own)
        list(FIND all "${line}" index)
        math(EXPR number "${index} + 1")
        list(APPEND violations "${rel}:${number}: includes ${header}")
      endif()
    endforeach()
  endforeach()
endforeach()

if(violations)
  list(LENGTH violations count)
  foreach(v ${violations})
    message("${v}")
  endforeach()
  message(FATAL_ERROR "${count} include(s) reach into a higher layer "
                      "(platform < engine < runekiln < Software: game base app/ < subsystems < program/)")
endif()
message("Layer rule holds")
