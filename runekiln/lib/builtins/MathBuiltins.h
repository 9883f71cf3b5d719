// The scripting language's small math built-ins with the numerics the game
// was tuned on: several work in single precision, lengthdir_x/_y read the
// runtime sine table, and results that pass through a 32-bit integer give
// -2147483648 for NaN and for values outside the 32-bit range.
//
// Each built-in writes a new Real into result storage and returns it;
// arguments are read through their scalar view and never rejected.
#pragma once

#include "runekiln/lib/value/GMLValue.h"

namespace gml {

// Plain-double forms, called directly by compiled code.
double lengthdir_x(double length, double direction);
double lengthdir_y(double length, double direction);
double point_direction(double x1, double y1, double x2, double y2);
double point_distance(double x1, double y1, double x2, double y2);
double round_real(double x);
double floor_real(double x);
double ceil_real(double x);

// Value forms.
GMLValue* lengthdir_x_value(GMLValue* result, const GMLValue* length, const GMLValue* direction);
GMLValue* lengthdir_y_value(GMLValue* result, const GMLValue* length, const GMLValue* direction);
GMLValue* point_direction(GMLValue* result, const GMLValue* x1, const GMLValue* y1, const GMLValue* x2,
                          const GMLValue* y2);
GMLValue* point_distance(GMLValue* result, const GMLValue* x1, const GMLValue* y1, const GMLValue* x2,
                         const GMLValue* y2);
GMLValue* sqr(GMLValue* result, const GMLValue* x);
GMLValue* sqrt(GMLValue* result, const GMLValue* x);
GMLValue* abs(GMLValue* result, const GMLValue* x);
GMLValue* ceil(GMLValue* result, const GMLValue* x);
GMLValue* floor(GMLValue* result, const GMLValue* x);
GMLValue* frac(GMLValue* result, const GMLValue* x);
GMLValue* sign(GMLValue* result, const GMLValue* x);
GMLValue* max(GMLValue* result, const GMLValue* a, const GMLValue* b);
GMLValue* round(GMLValue* result, const GMLValue* x);

}  // namespace gml
