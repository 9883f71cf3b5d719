#include "Software/Code/shared_scripts/SpriteTables.h"

void sprite_tables_build()
{
    // The sprite maps are built with their subsystem.
}
