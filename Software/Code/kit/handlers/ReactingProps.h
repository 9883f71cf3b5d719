// Small props with one behaviour each: the prop that swings away from
// the player character once per contact while the character's sprite is of
// a kind above 0 (objBumpProp, with sound 103), and the piece that slides with friction and bounces off walls at a fifth
// of its speed, moving to depth 2 (objSlidingPiece).
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

void bump_react_step(gml::GMLInstance* self, gml::GMLInstance* other);
// The same bump for the sided prop (2094), which then shows sprite 3561 when
// it swings to the left (angle above 90, up to 270) and 3560 otherwise.
void bump_sided_step(gml::GMLInstance* self, gml::GMLInstance* other);
void sliding_piece_create(gml::GMLInstance* self, gml::GMLInstance* other);
void sliding_piece_wall_hit(gml::GMLInstance* self, gml::GMLInstance* other);
