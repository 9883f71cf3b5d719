/*
 * Stretches a stick vector onto the square by table lookup: (0.6, 0.6) lies at 45 degrees, entry
 * 512, and becomes about (0.85, 0.85).
 */
#include "runekiln/lib/builtins/StickMath.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "runekiln/lib/builtins/SineTable.h"

namespace gml {

void circle_to_square(double& x, double& y)
{
    if (x == 0.0 && y == 0.0) return;
    double degrees = std::atan2(y, x) * 180.0 / std::numbers::pi;
    if (degrees < 0.0) degrees += 360.0;
    const double steps = degrees * kSineTableSize / 360.0;
    const double s = std::abs(sine_table_entry(static_cast<int32_t>(steps)));
    const double c = std::abs(sine_table_entry(static_cast<int32_t>(steps + kSineTableSize / 4)));
    const double larger = std::max(s, c);
    // An unfilled sine table reads 0 everywhere; the vector then stays as it was.
    if (larger <= 0.0) return;
    x /= larger;
    y /= larger;
}

}  // namespace gml
