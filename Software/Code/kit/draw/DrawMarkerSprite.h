// The use marker that props and talkers show beside themselves: a frame of
// the marker sprite (sprite 286) at a point, at its own size, turned by an
// angle, white and opaque.
#pragma once

// draw_marker_sprite(frame, x, y, angle).
void draw_marker_sprite(double frame, double x, double y, double angle);
