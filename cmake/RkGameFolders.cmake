# The game's folders below Software/Code/ (docs/architecture.md), read by the
# build (RkTargets.cmake) and the layer check (CheckLayers.cmake):
#   base/    the game's base: registration forms, ids, roles, resource constants
#   state/   the game's state and its tables
#   kit/     the handlers and helpers that several features register or call
#   <area>/<feature>/  one feature each (menus/pause/, characters/enemies/)
#   program/ the program
# The floors are one library each, with their subfolders; every folder of an
# area is one feature library. Any other folder directly below the game's root
# counts as a feature of its own.
set(RK_GAME_FLOORS base state kit)
set(RK_GAME_AREAS menus level characters world scenes editor)

# rk_game_unit(PATH OUT): the game folder a path below Software/Code/ (a file
# or a folder ending in "/", "menus/pause/PauseMenu.h") belongs to, as a
# library name without the game_ prefix ("menus_pause"), or "code" for a file
# directly in the root.
function(rk_game_unit path out)
  if(path MATCHES "^([^/]+)/([^/]+)/" AND CMAKE_MATCH_1 IN_LIST RK_GAME_AREAS)
    set(${out} ${CMAKE_MATCH_1}_${CMAKE_MATCH_2} PARENT_SCOPE)
  elseif(path MATCHES "^([^/]+)/")
    set(${out} ${CMAKE_MATCH_1} PARENT_SCOPE)
  else()
    set(${out} code PARENT_SCOPE)
  endif()
endfunction()
