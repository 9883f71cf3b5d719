# The layer rule (CheckLayers.cmake) as part of the build: a tree that breaks
# it does not configure, and an include changed after the configure fails
# the build before anything is compiled.
#
# rk_check_layers(ROOT): runs the check on the tree at ROOT now, while CMake
# configures; on a fault it stops the configure with the check's lines (the
# include that closes a knot first).
# rk_layer_rule_step(ROOT TARGETS...): a build step that runs the check
# again whenever a source or a README of the tree changed, which every
# target named depends on.
set(RK_CHECK_LAYERS_SCRIPT ${CMAKE_CURRENT_LIST_DIR}/CheckLayers.cmake)

function(rk_check_layers root)
  execute_process(COMMAND ${CMAKE_COMMAND} -DROOT=${root} -P ${RK_CHECK_LAYERS_SCRIPT}
                  RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT code EQUAL 0)
    # The lines as the check wrote them (an error message would be wrapped).
    message("${out}${err}")
    message(FATAL_ERROR "The layer rule does not hold: the includes above break it")
  endif()
  # The build step below has nothing to do until a file changes.
  file(TOUCH ${CMAKE_BINARY_DIR}/layer_rule.stamp)
endfunction()

function(rk_layer_rule_step root)
  set(inputs "")
  foreach(layer platform engine runekiln Software)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${root}/${layer}/*.h ${root}/${layer}/*.hpp ${root}/${layer}/*.c
         ${root}/${layer}/*.cpp ${root}/${layer}/*.inl ${root}/${layer}/README.md)
    list(APPEND inputs ${found})
  endforeach()
  add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/layer_rule.stamp
                     COMMAND ${CMAKE_COMMAND} -DROOT=${root} -P ${RK_CHECK_LAYERS_SCRIPT}
                     COMMAND ${CMAKE_COMMAND} -E touch ${CMAKE_BINARY_DIR}/layer_rule.stamp
                     DEPENDS ${inputs} ${RK_CHECK_LAYERS_SCRIPT} ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/RkGameFolders.cmake
                     COMMENT "Checking the layer rule" VERBATIM)
  add_custom_target(rk_layer_rule DEPENDS ${CMAKE_BINARY_DIR}/layer_rule.stamp)
  foreach(t ${ARGN})
    add_dependencies(${t} rk_layer_rule)
  endforeach()
endfunction()
