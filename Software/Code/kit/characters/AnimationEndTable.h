// The sprite a player character rests in when one of its animations ends:
// 172 sprites, each with its next sprite, 60 of them also negating
// mirror_sign (slot 72) so that the next run is drawn from the other side.
// The table is keyed by sprite index and built once at start-up, after the
// resource constants are bound; a row whose sprite the loaded data lacks is
// left out, so that it cannot stand for sprite 0.
#pragma once

#include "runekiln/lib/value/GMLValue.h"

namespace gml {
class GMLInstance;
}  // namespace gml

// Builds (or rebuilds) the table from the bound sprite constants.
void player_anim_end_table_build();

// Self the character: a known sprite becomes its next sprite with
// image_speed 0 (and mirror_sign negated for the flagged rows); sprite 2567
// also flashes the screen, clears object 1072 and creates object 1498. Any
// other sprite changes nothing. No result.
gml::GMLValue* player_anim_end_next_sprite(gml::GMLValue* result, gml::GMLInstance* self, gml::GMLInstance* other);
