// The marked pickup family: small items taken with the confirm press that
// lie with a shadow, a slight lift and, once enabled (state 1), a bobbing
// marker beside them. What the take does is the member's own: the burst
// pickup (860) scatters nine pieces and completes the objective, the keys
// (1023) only go, the character pickup (2158) turns every player character
// into the changed character, the flash pickup (1625) gives a pose and a
// white flash, the slide-away pickup (1626) slides off while the player is
// held, the sprite pickup (1589) gives a pose and needs no enabling.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

// dir 0, state 0: the burst, keys, released and character pickups.
void marked_pickup_create(gml::GMLInstance* self, gml::GMLInstance* other);
// And still: the flash pickup; still at a random angle: the slide-away.
void flash_pickup_create(gml::GMLInstance* self, gml::GMLInstance* other);
void slide_away_pickup_create(gml::GMLInstance* self, gml::GMLInstance* other);

// Shadow, lifted body, the marker below while enabled (burst, keys, flash).
void marked_pickup_draw(gml::GMLInstance* self, gml::GMLInstance* other);
void slide_away_pickup_draw(gml::GMLInstance* self, gml::GMLInstance* other);
void character_pickup_draw(gml::GMLInstance* self, gml::GMLInstance* other);
void sprite_pickup_draw(gml::GMLInstance* self, gml::GMLInstance* other);

// Enabled for good once no enemy, standing or knocked down, is left.
void marked_pickup_enable_when_clear(gml::GMLInstance* self, gml::GMLInstance* other);

void burst_pickup_take(gml::GMLInstance* self, gml::GMLInstance* other);
void keys_pickup_take(gml::GMLInstance* self, gml::GMLInstance* other);
void character_pickup_take(gml::GMLInstance* self, gml::GMLInstance* other);
void flash_pickup_take(gml::GMLInstance* self, gml::GMLInstance* other);
void slide_away_pickup_take(gml::GMLInstance* self, gml::GMLInstance* other);
void sprite_pickup_take(gml::GMLInstance* self, gml::GMLInstance* other);
