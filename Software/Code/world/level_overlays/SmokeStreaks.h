// The smoke streaks placed in rooms (objSmokeStreakHorizontal 1189 runs to
// the right, objSmokeStreakVertical 1190 down the screen): 32 copies of the
// sprite 4 x `stretch` pixels apart, the first 16 solid (the vertical one
// at full alpha whatever its own, the horizontal one at its own), the last
// 16 fading by a sixteenth each; one step in three a black smoke puff
// (1116) drifts off along the axis where the fading half begins, spread
// 160 pixels across it. With the instance pool full no puff is made and
// nothing is written.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

void smoke_streak_horizontal_step(gml::GMLInstance* self, gml::GMLInstance* other);
void smoke_streak_horizontal_draw(gml::GMLInstance* self, gml::GMLInstance* other);
void smoke_streak_vertical_step(gml::GMLInstance* self, gml::GMLInstance* other);
void smoke_streak_vertical_draw(gml::GMLInstance* self, gml::GMLInstance* other);
