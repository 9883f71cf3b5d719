# Runs CheckLayers.cmake on small trees made here: a tree that keeps the
# layer rule passes, and each kind of include that reaches into a higher
# layer fails and is named. Run as
#   cmake -DCHECK=<CheckLayers.cmake> -DWORK=<scratch folder> -P check_layers_test.cmake
cmake_minimum_required(VERSION 3.20)
if(NOT CHECK OR NOT WORK)
  message(FATAL_ERROR "check_layers_test: CHECK and WORK must be set")
endif()

set(failures 0)

# Writes a tree whose files are given as "path|line of code" pairs.
function(make_tree root)
  file(REMOVE_RECURSE ${root})
  foreach(entry ${ARGN})
    string(REPLACE "|" ";" parts "${entry}")
    list(GET parts 0 path)
    list(GET parts 1 code)
    file(WRITE ${root}/${path} "// test file\n${code}\n")
  endforeach()
endfunction()

# The layers as they may be: each includes its own and lower layers; in the
# game, subsystems include the base and one another, the program all of them.
set(clean
  "platform/Sync.h|#include <mutex>"
  "platform/Sync.cpp|#include \"platform/Sync.h\""
  "engine/core/TxString.h|#include \"platform/Sync.h\""
  "runekiln/lib/value/GMLValue.h|#include \"engine/core/TxString.h\""
  "runekiln/lib/value/GMLValue.cpp|#include \"../value/GMLValue.h\""
  "Software/Code/app/App.cpp|#include \"runekiln/lib/value/GMLValue.h\""
  "Software/Code/app/App.h|#include \"platform/Sync.h\""
  "Software/Code/hud/Hud.h|#include \"Software/Code/app/App.h\""
  "Software/Code/progress/Progress.cpp|#include \"Software/Code/hud/Hud.h\""
  "Software/Code/program/Program.h|#include \"Software/Code/app/App.h\""
  "Software/Code/program/Program.cpp|#include \"Software/Code/hud/Hud.h\""
  "Software/Code/program/main.cpp|#include \"Software/Code/program/Program.h\"")

# name | offending file | its include
set(cases
  "engine includes runtime|engine/core/Bad.cpp|#include \"runekiln/lib/value/GMLValue.h\""
  "engine includes game|engine/core/Bad.h|#include \"Software/Code/app/App.h\""
  "platform includes runtime|platform/Bad.cpp|#include <runekiln/lib/value/GMLValue.h>"
  "platform includes game|platform/Bad.h|#include \"Software/Code/app/App.h\""
  "platform includes engine|platform/Bad.cpp|#include \"engine/core/TxString.h\""
  "runtime includes game|runekiln/lib/value/Bad.cpp|#include \"Software/Code/app/App.h\""
  "runtime reaches the game by a relative path|runekiln/lib/value/Bad.cpp|#include \"../../../Software/Code/app/App.h\""
  "indented include in engine|engine/core/Bad.cpp|  #  include \"runekiln/lib/value/GMLValue.h\""
  "subsystem includes the program|Software/Code/hud/Bad.cpp|#include \"Software/Code/program/Program.h\""
  "subsystem reaches the program by a relative path|Software/Code/hud/Bad.h|#include \"../program/Program.h\""
  "base includes the program|Software/Code/app/Bad.cpp|#include \"Software/Code/program/Program.h\""
  "base includes a subsystem|Software/Code/app/Bad.h|#include \"Software/Code/hud/Hud.h\""
  "runtime includes the program|runekiln/lib/value/Bad.cpp|#include \"Software/Code/program/Program.h\"")

function(run_check root result output)
  execute_process(COMMAND ${CMAKE_COMMAND} -DROOT=${root} -P ${CHECK}
                  RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
  set(${result} ${code} PARENT_SCOPE)
  set(${output} "${out}${err}" PARENT_SCOPE)
endfunction()

make_tree(${WORK}/clean ${clean})
run_check(${WORK}/clean code out)
if(NOT code EQUAL 0)
  message(SEND_ERROR "a tree that keeps the rule was refused:\n${out}")
endif()

set(n 0)
foreach(c ${cases})
  string(REPLACE "|" ";" parts "${c}")
  list(GET parts 0 name)
  list(GET parts 1 path)
  list(GET parts 2 code)
  set(root ${WORK}/case${n})
  math(EXPR n "${n} + 1")
  make_tree(${root} ${clean} "${path}|${code}")
  run_check(${root} result out)
  if(result EQUAL 0)
    message(SEND_ERROR "${name}: not caught")
  elseif(NOT out MATCHES "${path}:2: includes")
    message(SEND_ERROR "${name}: the offending file and line are not named:\n${out}")
  endif()
endforeach()
file(REMOVE_RECURSE ${WORK})
message("${n} violations caught, clean tree accepted")
