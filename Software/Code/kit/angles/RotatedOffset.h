// A vector given in an instance's own frame of reference, turned into the
// room's: the x and y components of (x, y) turned by an angle in degrees.
#pragma once

// Through the vector's length and direction and lengthdir_x / lengthdir_y,
// so the components come from the runtime's sine table as every other turn.
double rotated_offset_x(double x, double y, double angle);
double rotated_offset_y(double x, double y, double angle);
