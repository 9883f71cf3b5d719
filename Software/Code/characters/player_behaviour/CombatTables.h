// Builds the sprite-keyed tables of the contact kills and the finishers
// (the player sprite class, the finisher choice and the finisher victim
// sprites) over the bound sprite constants: run once at start-up after the
// constants are bound, and again whenever they are bound anew.
#pragma once

void player_combat_tables_build();
