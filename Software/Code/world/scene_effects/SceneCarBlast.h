// The scene car blast (objSceneCarBlast), a vehicle of a story scene that a
// scene character sets off by writing 1 into its `menuHover`. Idle it
// shows the vehicle body and its own sprite over a drop shadow; set off it
// darkens the scene round it with a four-layer cloud that pulses from the
// grey toward the white mix as `fadeAmount` grows (only with menuHover
// exactly 1), plays a trail of three flame frames over 61 drawn frames and
// raises the screen shake (global 79) to at least its own falling value;
// the game controller lowers it. All of it advances in the draw, once per
// drawn frame, and the draw leaves the blend mode normal.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

void scene_car_blast_create(gml::GMLInstance* self, gml::GMLInstance* other);
void scene_car_blast_draw(gml::GMLInstance* self, gml::GMLInstance* other);
