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
# game the state includes the base, the kit the state, the features the
# floors and the features their README names (without a knot), the program
# all of them.
set(clean
  "platform/Sync.h|#include <mutex>"
  "platform/Sync.cpp|#include \"platform/Sync.h\""
  "engine/core/TxString.h|#include \"platform/Sync.h\""
  "runekiln/lib/value/GMLValue.h|#include \"engine/core/TxString.h\""
  "runekiln/lib/value/GMLValue.cpp|#include \"../value/GMLValue.h\""
  "Software/Code/base/App.cpp|#include \"runekiln/lib/value/GMLValue.h\""
  "Software/Code/base/App.h|#include \"platform/Sync.h\""
  "Software/Code/state/files/Save.h|#include \"Software/Code/base/App.h\""
  "Software/Code/kit/draw/Draw.h|#include \"Software/Code/state/files/Save.h\""
  "Software/Code/menus/hud/Hud.h|#include \"Software/Code/kit/draw/Draw.h\""
  "Software/Code/menus/hud/README.md|**May include:** the floors."
  "Software/Code/level/controller/Progress.h|#include \"Software/Code/base/App.h\""
  "Software/Code/level/controller/Progress.cpp|#include \"Software/Code/menus/hud/Hud.h\""
  "Software/Code/level/controller/README.md|**May include:** the floors and `menus/hud/`."
  "Software/Code/world/doors/Doors.h|#include \"Software/Code/level/controller/Progress.h\""
  "Software/Code/characters/enemies/Enemy.h|#include \"Software/Code/kit/draw/Draw.h\""
  "Software/Code/world/doors/README.md|**May include:** `menus/hud/`, `level/controller/`."
  "Software/Code/program/Program.h|#include \"Software/Code/base/App.h\""
  "Software/Code/program/Program.cpp|#include \"Software/Code/menus/hud/Hud.h\""
  "Software/Code/program/main.cpp|#include \"Software/Code/program/Program.h\"")

# name | offending file | its include | what the message says of it
set(cases
  "engine includes runtime|engine/core/Bad.cpp|#include \"runekiln/lib/value/GMLValue.h\"|"
  "engine includes game|engine/core/Bad.h|#include \"Software/Code/base/App.h\"|"
  "platform includes runtime|platform/Bad.cpp|#include <runekiln/lib/value/GMLValue.h>|"
  "platform includes game|platform/Bad.h|#include \"Software/Code/base/App.h\"|"
  "platform includes engine|platform/Bad.cpp|#include \"engine/core/TxString.h\"|"
  "runtime includes game|runekiln/lib/value/Bad.cpp|#include \"Software/Code/base/App.h\"|"
  "runtime reaches the game by a relative path|runekiln/lib/value/Bad.cpp|#include \"../../../Software/Code/base/App.h\"|"
  "indented include in engine|engine/core/Bad.cpp|  #  include \"runekiln/lib/value/GMLValue.h\"|"
  "feature includes the program|Software/Code/menus/hud/Bad.cpp|#include \"Software/Code/program/Program.h\"|includes the program"
  "feature reaches the program by a relative path|Software/Code/menus/hud/Bad.h|#include \"../../program/Program.h\"|includes the program"
  "base includes the program|Software/Code/base/Bad.cpp|#include \"Software/Code/program/Program.h\"|"
  "base includes a feature|Software/Code/base/Bad.h|#include \"Software/Code/menus/hud/Hud.h\"|a game base file includes the feature"
  "base includes the state|Software/Code/base/Bad.h|#include \"Software/Code/state/files/Save.h\"|includes the state floor"
  "state includes the kit|Software/Code/state/tables/Bad.cpp|#include \"Software/Code/kit/draw/Draw.h\"|a state floor file includes the kit"
  "state includes a feature|Software/Code/state/Bad.cpp|#include \"Software/Code/level/controller/Progress.h\"|includes the feature"
  "kit includes a feature|Software/Code/kit/draw/Bad.cpp|#include \"Software/Code/menus/hud/Hud.h\"|a kit file includes the feature"
  "kit includes the program|Software/Code/kit/Bad.h|#include \"Software/Code/program/Program.h\"|includes the program"
  "runtime includes the program|runekiln/lib/value/Bad.cpp|#include \"Software/Code/program/Program.h\"|"
  "planted cycle between features|Software/Code/menus/hud/Bad.cpp|#include \"Software/Code/level/controller/Progress.h\"|closes a knot: menus_hud -> level_controller -> menus_hud"
  "cycle through a third feature|Software/Code/menus/hud/Bad.cpp|#include \"Software/Code/world/doors/Doors.h\"|closes a knot: menus_hud -> world_doors -> level_controller -> menus_hud"
  "undeclared include of a feature|Software/Code/menus/hud/Bad.h|#include \"Software/Code/characters/enemies/Enemy.h\"|menus/hud/README.md does not list `characters/enemies/`"
  "feature without a README includes a feature|Software/Code/scenes/credits/Bad.cpp|#include \"Software/Code/menus/hud/Hud.h\"|scenes/credits/README.md does not list `menus/hud/`")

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
  list(LENGTH parts fields)
  set(says "")
  if(fields GREATER 3)
    list(GET parts 3 says)
  endif()
  set(root ${WORK}/case${n})
  math(EXPR n "${n} + 1")
  make_tree(${root} ${clean} "${path}|${code}")
  run_check(${root} result out)
  if(result EQUAL 0)
    message(SEND_ERROR "${name}: not caught")
  elseif(NOT out MATCHES "${path}:2: includes")
    message(SEND_ERROR "${name}: the offending file and line are not named:\n${out}")
  elseif(says AND NOT out MATCHES "${path}:2: includes [^\n]*${says}")
    message(SEND_ERROR "${name}: the offence is not told (${says}):\n${out}")
  endif()
endforeach()
# A feature's header that three or more other features include must move to
# the kit unless the feature's README names it under Shared with. Each tree:
# the owner scenes/props/ with Shared.h, and the features that include it,
# each listing scenes/props/ under May include.
function(sharing_tree root owner_readme)
  set(entries ${clean} "Software/Code/scenes/props/Shared.h|int shared();")
  if(owner_readme)
    list(APPEND entries "Software/Code/scenes/props/README.md|${owner_readme}")
  endif()
  foreach(user ${ARGN})
    string(REGEX MATCH "^[^/]+/[^/]+" feature "${user}")
    list(APPEND entries "Software/Code/${user}|#include \"Software/Code/scenes/props/Shared.h\""
         "Software/Code/${feature}/README.md|**May include:** `scenes/props/`.")
  endforeach()
  make_tree(${root} ${entries})
endfunction()

# name | the owner's README | includers (";"-separated) | expected: pass, or the text of the report
set(sharing_cases
  "two features share a header|-|menus/a/Use.cpp,menus/b/Use.cpp|pass"
  "three files of two features share a header|-|menus/a/Use.cpp,menus/a/More.cpp,menus/b/Use.cpp|pass"
  "three features share a header|-|menus/a/Use.cpp,menus/b/Use.cpp,menus/c/Use.cpp|Shared.h \\(a header of `scenes/props/` that 3 other features include"
  "three features share a header the owner names|**Shared with:** `Shared.h` reads the props' own tables.|menus/a/Use.cpp,menus/b/Use.cpp,menus/c/Use.cpp|pass"
  "the owner names another header|**Shared with:** `Other.h` reads the props' own tables.|menus/a/Use.cpp,menus/b/Use.cpp,menus/c/Use.cpp|that 3 other features include")
set(s 0)
foreach(c ${sharing_cases})
  string(REPLACE "|" ";" parts "${c}")
  list(GET parts 0 name)
  list(GET parts 1 owner)
  list(GET parts 2 users)
  list(GET parts 3 expect)
  if(owner STREQUAL "-")
    set(owner "")
  endif()
  string(REPLACE "," ";" users "${users}")
  set(root ${WORK}/sharing${s})
  math(EXPR s "${s} + 1")
  sharing_tree(${root} "${owner}" ${users})
  run_check(${root} result out)
  if(expect STREQUAL "pass")
    if(NOT result EQUAL 0)
      message(SEND_ERROR "${name}: refused:\n${out}")
    endif()
  elseif(result EQUAL 0)
    message(SEND_ERROR "${name}: not caught")
  else()
    foreach(user ${users})
      if(NOT out MATCHES "Software/Code/${user}:2: includes [^\n]*${expect}")
        message(SEND_ERROR "${name}: the include of ${user} is not reported (${expect}):\n${out}")
      endif()
    endforeach()
  endif()
endforeach()

# The same rule stops a configure: a project that runs it (RkLayerRule.cmake)
# on a tree with a knot fails to configure, and the first include line it
# prints is the one that closes the knot, even when a lower-layer fault was
# found before it.
get_filename_component(rule_module ${CHECK} DIRECTORY)
set(rule_module ${rule_module}/RkLayerRule.cmake)
function(configure_on tree result output)
  set(project ${WORK}/project)
  file(REMOVE_RECURSE ${project})
  file(WRITE ${project}/CMakeLists.txt
       "cmake_minimum_required(VERSION 3.20)\nproject(layer_rule_probe NONE)\n"
       "include(${rule_module})\nrk_check_layers(${tree})\n")
  execute_process(COMMAND ${CMAKE_COMMAND} -S ${project} -B ${project}/build
                  RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
  set(${result} ${code} PARENT_SCOPE)
  set(${output} "${out}${err}" PARENT_SCOPE)
endfunction()

configure_on(${WORK}/clean code out)
if(NOT code EQUAL 0)
  message(SEND_ERROR "a project on a tree that keeps the rule did not configure:\n${out}")
endif()
make_tree(${WORK}/knot ${clean}
  "engine/core/Bad.cpp|#include \"Software/Code/base/App.h\""
  "Software/Code/menus/hud/Bad.cpp|#include \"Software/Code/level/controller/Progress.h\"")
configure_on(${WORK}/knot code out)
string(REGEX MATCH "[^\n]*:[0-9]+: includes [^\n]*" first "${out}")
if(code EQUAL 0)
  message(SEND_ERROR "a project on a tree with a knot configured")
elseif(NOT first MATCHES "^Software/Code/(menus/hud/Bad|level/controller/Progress).cpp:2: includes .*closes a knot")
  message(SEND_ERROR "the configure did not name the include that closes the knot first:\n${out}")
endif()

file(REMOVE_RECURSE ${WORK})
message("${n} violations caught, ${s} sharing trees judged, clean tree accepted, a knot stops the configure")
