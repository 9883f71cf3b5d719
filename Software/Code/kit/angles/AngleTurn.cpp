#include "Software/Code/kit/angles/AngleTurn.h"

#include <cmath>

#include "runekiln/lib/builtins/BuiltinArgs.h"

double angle_turn_towards(double current, double target, double step)
{
    // A snap, not a modulo: 370 becomes 0 and -10 becomes 359.
    double c = current;
    if (c > 359.0) c = 0.0;
    if (c < 0.0) c = 359.0;
    // Each correction at most once.
    double d = target - c;
    if (d > 180.0) d -= 360.0;
    if (d < -180.0) d += 360.0;
    // The script language's sqrt, in single precision.
    const double distance = static_cast<double>(std::sqrt(static_cast<float>(d * d)));
    if (step >= distance) return c + d;
    const double sign = d > 0.0 ? 1.0 : (d < 0.0 ? -1.0 : 0.0);
    return c + sign * step;
}

gml::GMLValue* angle_turn_towards(gml::GMLValue* result, gml::GMLInstance*, gml::GMLInstance*,
                                  const gml::GMLValue* current, const gml::GMLValue* target, const gml::GMLValue* step)
{
    return gml::value_init_real(result,
                                angle_turn_towards(gml::arg_real(current), gml::arg_real(target), gml::arg_real(step)));
}
