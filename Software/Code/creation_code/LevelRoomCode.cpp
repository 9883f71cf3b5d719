/*
 * Hands the room's creation event straight to path_grid_build; neither instance is used.
 */
#include "Software/Code/creation_code/LevelRoomCode.h"

#include "Software/Code/shared_scripts/paths/GridPaths.h"

void room179_Create(gml::GMLInstance*, gml::GMLInstance*) { path_grid_build(); }
