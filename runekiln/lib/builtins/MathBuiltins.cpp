/*
 * Does the arithmetic behind the scripts' math calls. The plain-double functions hold the
 * direction, distance and rounding rules, and their value forms only unwrap arguments and wrap the
 * answer, so a change to the former reaches both scripts and direct callers. The smaller
 * functions, such as sqr and max, compute in place. Narrowing to float and the order of operations
 * affect results and should be kept.
 */
#include "runekiln/lib/builtins/MathBuiltins.h"

#include <cmath>

#include "runekiln/lib/builtins/BuiltinArgs.h"
#include "runekiln/lib/builtins/SineTable.h"
#include "runekiln/lib/builtins/Truncate.h"

namespace gml {

namespace {

// Direction in degrees to a sine-table index, every step in double in the
// runtime's order; the truncated index keeps its low 12 bits so negative
// directions wrap. quarterTurn adds 1024 steps, turning the sine into a cosine.
int32_t sine_index(double direction, double quarterTurn)
{
    // Degrees become radians, then a share of a turn times 4096. Direction 10 gives about 113.78,
    // so index 113; -10 truncates to -113, which the mask turns into 3983. Regrouping the factors
    // could round differently and pick a neighbouring entry.
    double t = direction * 0.017453292519943295 * 4096.0 * 0.15915494309189535;
    t += quarterTurn;
    return truncate_to_int32(t) & (kSineTableSize - 1);
}

}  // namespace

double lengthdir_x(double length, double direction) { return sine_table_entry(sine_index(direction, 1024.0)) * length; }

// Negated because y grows downward on screen: a direction of 90 gives a negative y, matching the
// y1 - y2 in point_direction.
double lengthdir_y(double length, double direction) { return -(sine_table_entry(sine_index(direction, 0.0)) * length); }

double point_direction(double x1, double y1, double x2, double y2)
{
    double d = std::atan2(y1 - y2, x2 - x1) * 57.29577951308232;
    // atan2 answers from -180 to 180 degrees, so the lower half is shifted up: from (0,0) to
    // (0,10) gives -90, then 270. Two equal points give 0.
    if (d < 0.0) d += 360.0;
    return d;
}

double point_distance(double x1, double y1, double x2, double y2)
{
    // The subtraction is done in double and only the difference is narrowed, which keeps small
    // distances between large coordinates.
    float dx = static_cast<float>(x2 - x1);
    float dy = static_cast<float>(y2 - y1);
    float sum = dx * dx + dy * dy;
    return static_cast<double>(std::sqrt(sum));
}

double round_real(double x)
{
    // Halves go away from zero: 2.5 gives 3 and -2.5 gives -3.
    double r = (x < 0.0) ? std::ceil(x - 0.5) : std::floor(x + 0.5);
    return static_cast<double>(truncate_to_int32(r));
}

double floor_real(double x)
{
    // Single-precision floor: below 2^23 this is the add-and-subtract 2^23
    // rounding with the correction step; above it every float is whole.
    float f = static_cast<float>(x);
    return static_cast<double>(truncate_to_int32(std::floor(f)));
}

double ceil_real(double x)
{
    // Narrowing comes first and can change the answer: 3.00000001 becomes 3.0f and so gives 3, not
    // 4. In floor_real, 2.99999999 likewise gives 3.
    float f = static_cast<float>(x);
    float up = std::ceil(f);
    return static_cast<double>(truncate_to_int32(up));
}

GMLValue* lengthdir_x_value(GMLValue* result, const GMLValue* length, const GMLValue* direction)
{
    return value_init_real(result, lengthdir_x(arg_real(length), arg_real(direction)));
}

GMLValue* lengthdir_y_value(GMLValue* result, const GMLValue* length, const GMLValue* direction)
{
    return value_init_real(result, lengthdir_y(arg_real(length), arg_real(direction)));
}

GMLValue* point_direction(GMLValue* result, const GMLValue* x1, const GMLValue* y1, const GMLValue* x2,
                          const GMLValue* y2)
{
    return value_init_real(result, point_direction(arg_real(x1), arg_real(y1), arg_real(x2), arg_real(y2)));
}

GMLValue* point_distance(GMLValue* result, const GMLValue* x1, const GMLValue* y1, const GMLValue* x2,
                         const GMLValue* y2)
{
    return value_init_real(result, point_distance(arg_real(x1), arg_real(y1), arg_real(x2), arg_real(y2)));
}

GMLValue* sqr(GMLValue* result, const GMLValue* x)
{
    double v = arg_real(x);
    return value_init_real(result, v * v);
}

GMLValue* sqrt(GMLValue* result, const GMLValue* x)
{
    // A negative argument gives NaN.
    return value_init_real(result, static_cast<double>(std::sqrt(static_cast<float>(arg_real(x)))));
}

GMLValue* abs(GMLValue* result, const GMLValue* x)
{
    return value_init_real(result, static_cast<double>(std::fabs(static_cast<float>(arg_real(x)))));
}

GMLValue* ceil(GMLValue* result, const GMLValue* x) { return value_init_real(result, ceil_real(arg_real(x))); }

GMLValue* floor(GMLValue* result, const GMLValue* x) { return value_init_real(result, floor_real(arg_real(x))); }

// fmod keeps the sign of its first operand, so -2.25 gives -0.25.
GMLValue* frac(GMLValue* result, const GMLValue* x) { return value_init_real(result, std::fmod(arg_real(x), 1.0)); }

GMLValue* sign(GMLValue* result, const GMLValue* x)
{
    double v = arg_real(x);
    return value_init_real(result, v > 0.0 ? 1.0 : (v < 0.0 ? -1.0 : 0.0));
}

GMLValue* max(GMLValue* result, const GMLValue* a, const GMLValue* b)
{
    double va = arg_real(a);
    double vb = arg_real(b);
    // A comparison with NaN is false, so b is returned if either argument is NaN.
    return value_init_real(result, va > vb ? va : vb);
}

GMLValue* round(GMLValue* result, const GMLValue* x) { return value_init_real(result, round_real(arg_real(x))); }

}  // namespace gml
