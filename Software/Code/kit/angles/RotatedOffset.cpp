/*
 * Turns a vector by adding the angle to its direction and keeping its length: (10, 0) turned by 90
 * gives (0, -10), up on the screen.
 */
#include "Software/Code/kit/angles/RotatedOffset.h"

#include "runekiln/lib/builtins/MathBuiltins.h"

double rotated_offset_x(double x, double y, double angle)
{
    return gml::lengthdir_x(gml::point_distance(0.0, 0.0, x, y), gml::point_direction(0.0, 0.0, x, y) + angle);
}

double rotated_offset_y(double x, double y, double angle)
{
    return gml::lengthdir_y(gml::point_distance(0.0, 0.0, x, y), gml::point_direction(0.0, 0.0, x, y) + angle);
}
