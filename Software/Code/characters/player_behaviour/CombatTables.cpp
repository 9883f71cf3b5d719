/*
 * Calls the three table builders in turn; a table left out of this sequence would not be rebuilt
 * with the others.
 */
#include "Software/Code/characters/player_behaviour/CombatTables.h"

#include "Software/Code/characters/player_behaviour/FinisherChoice.h"
#include "Software/Code/characters/player_behaviour/FinisherVictims.h"
#include "Software/Code/characters/player_behaviour/SpriteClass.h"

void player_combat_tables_build()
{
    player_sprite_class_build();
    finisher_choice_build();
    finisher_victims_build();
}
