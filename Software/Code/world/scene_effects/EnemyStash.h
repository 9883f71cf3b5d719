// The enemy stash controller (object 1415): at its creation every enemy is
// hidden; a step later each one is replaced by a placeholder (object 1416)
// that keeps its object, direction, sprite and, for the three armed kinds,
// its rounds. At a room start with release_stashed_enemies at 1 every
// placeholder is set to bring its enemy back a step later, the controller's
// cleared-room flag is put back, the path grid is rebuilt and the controller
// goes. Without a game controller the flag is left alone.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

void enemy_stash_create(gml::GMLInstance* self, gml::GMLInstance* other);
void enemy_stash_alarm(gml::GMLInstance* self, gml::GMLInstance* other);
void enemy_stash_room_start(gml::GMLInstance* self, gml::GMLInstance* other);
