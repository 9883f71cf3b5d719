// The approaching actor of a story room (objApproachingActor, object 1843;
// its create is shared with the scene's approach talker 1638). Once the
// player is less than 96 pixels below it (or above it) the player is frozen
// facing it and the actor walks straight down at 1.5 pixels a step, legs
// and body animating, turning toward the player, the view easing after it;
// within 48 pixels above the player it plays its turn (sprite 3202, frames
// 0 to 5 at 0.15) and gives control back. Then a confirm press with the
// player touching the point 4 pixels in front of it replaces every player
// instance by the playable character 1844, standing and facing as the
// actor did, and the actor is gone. While it approaches, a player in sprite
// 2347 left of x 288 gets a white flash, sound 129 and sprite 2358. The
// player is the first of the player family but the actor itself (a door
// pusher, of that family too); without one the actor stands and waits.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

void approaching_actor_create(gml::GMLInstance* self, gml::GMLInstance* other);
void approaching_actor_step(gml::GMLInstance* self, gml::GMLInstance* other);
void approaching_actor_draw(gml::GMLInstance* self, gml::GMLInstance* other);
void approaching_actor_press(gml::GMLInstance* self, gml::GMLInstance* other);
