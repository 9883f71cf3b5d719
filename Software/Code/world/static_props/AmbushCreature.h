// objAmbushCreature (object 1822), the creature of a one-room ambush. It
// sleeps until the player passes x 224; then the player is held and walked
// in to x 248, the room's swing doors shut and turn solid, the camera drifts
// to the creature, which wakes (sound 123, the rumble following its frame),
// waits 120 steps and hunts with the player's control given back. Met from
// the front within reach by a player showing an attack sprite it dies as a
// corpse and the doors open; if it reaches the player first, the player is
// replaced by a mauled body thrown by the blow.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

// stage = 0; image_speed = 0.1; wake_timer = 120; the player's sprite 2358.
void ambush_creature_create(gml::GMLInstance* self, gml::GMLInstance* other);
// The cutscene while asleep (stage 0) with the player past x 224; the hunt
// (stage 1): prowling while farther than 96 pixels, charging from the
// first time within them, with the frontal kill test before the catch test.
// Without a player it does nothing.
void ambush_creature_step(gml::GMLInstance* self, gml::GMLInstance* other);
