// The game's sprite lookup maps, built once by the game's start-up from the
// resource constants. The maps belong to the shared gameplay scripts.
#pragma once

void sprite_tables_build();
