// The sweeping column backdrops (objSweepColumnBackdrop, objSweepColumn): a
// column of sprite rows, one every 4 pixels, wavering sideways while it
// sweeps right, slows, thins out and starts again at the left, over a
// fading trail kept in a 200-pixel-wide surface. The backdrop kind first
// adds a dim cyan-to-magenta gradient over the room.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

void sweep_column_create(gml::GMLInstance* self, gml::GMLInstance* other);
// Paints the current column into the trail over the trail's previous
// content, narrowed to 99 % and at alpha 0.99.
void sweep_column_step(gml::GMLInstance* self, gml::GMLInstance* other);
void objSweepColumnBackdrop_Draw(gml::GMLInstance* self, gml::GMLInstance* other);
void objSweepColumn_Draw(gml::GMLInstance* self, gml::GMLInstance* other);
