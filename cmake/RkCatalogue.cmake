# The game catalogue: C++ headers with the ids of every catalogued object,
# resource, global variable and instance variable, written at build time by
# the content tool from tools/content/catalogue/*.json into the build tree.
#
# Defines the INTERFACE library rk_catalogue (the generated include folder,
# built before anything that links it: #include "catalogue/Objects.h"); every
# game subsystem links it.
find_package(Python3 REQUIRED COMPONENTS Interpreter)

set(RK_CATALOGUE_SOURCE ${CMAKE_SOURCE_DIR}/tools/content/catalogue)
set(RK_CATALOGUE_TOOL ${CMAKE_SOURCE_DIR}/tools/content/catalogue_tool.py)
set(RK_CATALOGUE_OUT ${CMAKE_BINARY_DIR}/generated)
set(RK_CATALOGUE_STAMP ${RK_CATALOGUE_OUT}/catalogue.stamp)
file(GLOB RK_CATALOGUE_JSON CONFIGURE_DEPENDS ${RK_CATALOGUE_SOURCE}/*.json)
set(RK_CATALOGUE_HEADERS "")
foreach(header CatalogueCommon Objects Resources Globals InstanceVariables CatalogueNames CreationCodeKeys ObjectVariables)
  list(APPEND RK_CATALOGUE_HEADERS ${RK_CATALOGUE_OUT}/catalogue/${header}.h)
endforeach()

# The tool rewrites only headers whose text changed; the stamp tells the build
# that the step ran.
add_custom_command(
  OUTPUT ${RK_CATALOGUE_STAMP}
  BYPRODUCTS ${RK_CATALOGUE_HEADERS}
  COMMAND ${Python3_EXECUTABLE} ${RK_CATALOGUE_TOOL} headers
          --catalogue ${RK_CATALOGUE_SOURCE} --out ${RK_CATALOGUE_OUT} --stamp ${RK_CATALOGUE_STAMP}
  DEPENDS ${RK_CATALOGUE_JSON} ${RK_CATALOGUE_TOOL} ${CMAKE_SOURCE_DIR}/tools/content/resource_tables.py
          ${CMAKE_SOURCE_DIR}/tools/content/creation_code_keys.py
  COMMENT "Writing the catalogue headers"
  VERBATIM)
add_custom_target(rk_catalogue_headers DEPENDS ${RK_CATALOGUE_STAMP})

add_library(rk_catalogue INTERFACE)
target_include_directories(rk_catalogue INTERFACE ${RK_CATALOGUE_OUT})
add_dependencies(rk_catalogue rk_catalogue_headers)
