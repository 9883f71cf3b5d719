/*
 * Subtracts two angles and folds the result with at most two single corrections; the script form
 * unwraps its arguments and calls the numeric one.
 */
#include "Software/Code/characters/player_behaviour/AngleDifference.h"

#include "runekiln/lib/builtins/BuiltinArgs.h"

double angle_difference(double a, double b)
{
    double d = a - b;
    // 350 and 10 give 340, which becomes -20; 10 and 350 give -340, which the next line turns into
    // 20.
    if (d > 180.0) d -= 360.0;
    if (d < -180.0) d += 360.0;
    return d;
}

gml::GMLValue* angle_difference(gml::GMLValue* result, gml::GMLInstance*, gml::GMLInstance*, const gml::GMLValue* a,
                                const gml::GMLValue* b)
{
    return gml::value_init_real(result, angle_difference(gml::arg_real(a), gml::arg_real(b)));
}
