/*
 * Turns a vector's direction into an angle a from 0 to 2 pi, picks the table's sine or cosine by
 * quarter and scales both components by its inverse: (3, 4) has a near 3.785, a cosine of -0.8 and
 * a factor of 1.25, giving about (3.75, 5).
 */
#include "runekiln/lib/builtins/StretchToSquare.h"

#include <cmath>

#include "engine/core/TxSineTable.h"
#include "runekiln/lib/builtins/Truncate.h"

namespace gml {

namespace {

float table_at(double scaledAngle)
{
    // 4096 entries a turn make 4096 / (2 pi) entries a radian; the mask wraps angles past a full
    // turn.
    return TxSineTableEntry(truncate_to_int32(scaledAngle * 651.8986469044033) & 4095);
}

}  // namespace

StretchedVector stretch_to_square(double p, double q)
{
    const double theta =
        std::atan2(static_cast<double>(static_cast<float>(p)), static_cast<double>(static_cast<float>(q)));
    const float a = static_cast<float>(theta + 3.14159265358979323846);
    const float quarter = 1.5707964f;
    float factor;
    if (a <= 0.7853982f || a > 5.4977875f) factor = 1.0f / table_at(static_cast<double>(a + quarter));
    else if (a <= 2.3561945f) factor = 1.0f / table_at(static_cast<double>(a));
    else if (a <= 3.926991f) factor = -1.0f / table_at(static_cast<double>(a + quarter));
    else if (a <= 5.4977875f) factor = -1.0f / table_at(static_cast<double>(a));
    else return StretchedVector{};  // NaN: no region
    return StretchedVector{p * static_cast<double>(factor), q * static_cast<double>(factor)};
}

}  // namespace gml
