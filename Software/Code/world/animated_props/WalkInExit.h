// The walk-in level exit (1288): once the scene trigger flag is set, an
// arrow bobs left of it, and a player standing at its left edge walks into
// it and goes on to the previous room; met at the start of a room with the
// player on it, it puts the player back beside it. Without a player
// character, or the level controller, the part that needs one is left out.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

void walk_in_exit_draw(gml::GMLInstance* self, gml::GMLInstance* other);
void walk_in_exit_step(gml::GMLInstance* self, gml::GMLInstance* other);
void walk_in_exit_room_start(gml::GMLInstance* self, gml::GMLInstance* other);
