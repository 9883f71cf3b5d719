// objPlayerWalker (object 266) and objPlayerWalkerTwin (object 1805), the
// walking-only playable characters: they walk, turn toward the aim cursor,
// hand the enemies they run into to the combat script, take part in the
// level-exit walk and die to enemy bullets, but cannot attack, pick up or
// throw. Both run the one create and the one step here; their draws differ
// only in the legs sprite.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

// The standard create sequence, countdown left unset.
void walking_player_create(gml::GMLInstance* self, gml::GMLInstance* other);
// The shared step, the level-exit walk or the movement (with control 1) and
// the contact sweep while the pose has a kind.
void walking_player_step(gml::GMLInstance* self, gml::GMLInstance* other);
// Legs sprite 424; 2090 in pose 2790, 2791 in pose 2788.
void objPlayerWalker_Draw(gml::GMLInstance* self, gml::GMLInstance* other);
// Legs sprite 1236.
void objPlayerWalkerTwin_Draw(gml::GMLInstance* self, gml::GMLInstance* other);
