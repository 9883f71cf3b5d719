/*
 * Turns an angle in degrees towards a target by at most one step, taking the shorter way round;
 * the script form only unpacks its arguments and calls the numeric one.
 */
#include "Software/Code/shared_scripts/AngleTurn.h"

#include <cmath>

double angle_turn_towards(double current, double target, double step)
{
    double c = current;
    // The start is snapped, not wrapped: 359.5 becomes 0 and -10 becomes 359.
    if (c > 359.0) c = 0.0;
    if (c < 0.0) c = 359.0;
    double d = target - c;
    // Picks the shorter way: from 350 to 10 the difference is -340, which becomes 20, so a step of
    // 5 gives 355.
    if (d > 180.0) d -= 360.0;
    if (d < -180.0) d += 360.0;
    // The absolute difference, taken through single precision, so it can differ slightly from d
    // itself.
    const double size = static_cast<double>(std::sqrt(static_cast<float>(d * d)));
    // The result is not brought back into 0 to 360: from 350 to 10 with a step of 30 it is 370.
    if (step >= size) return c + d;
    return c + (d > 0.0 ? step : d < 0.0 ? -step : 0.0);
}

gml::GMLValue* angle_turn_towards(gml::GMLValue* result, gml::GMLInstance*, gml::GMLInstance*,
                                  const gml::GMLValue* current, const gml::GMLValue* target, const gml::GMLValue* step)
{
    return gml::value_init_real(result, angle_turn_towards(gml::value_number(current), gml::value_number(target),
                                                           gml::value_number(step)));
}
