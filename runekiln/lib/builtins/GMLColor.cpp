/*
 * Converts between packed colours, channel triples and hue-based colours for the script built-ins.
 * Each built-in reads its arguments as numbers, computes in doubles and packs once at the end
 * through value_from_colour, so fractions are dropped only there.
 */
#include "runekiln/lib/builtins/GMLColor.h"

#include <cmath>

#include "runekiln/lib/builtins/BuiltinArgs.h"
#include "runekiln/lib/builtins/Truncate.h"

namespace gml {

namespace {
constexpr double kByteScale = 0.00392156862745098;  // 1 / 255 as the runtime writes it

// The mask wraps rather than clamps: a channel of 1.5 gives 382, which keeps 126.
int32_t channel_byte(double channel) { return truncate_to_int32(channel * 255.0) & 0xFF; }
}  // namespace

GMLColor::GMLColor(int32_t packed)
{
    uint32_t bits = static_cast<uint32_t>(packed);
    red = static_cast<double>(bits & 0xFFu) * kByteScale;
    green = static_cast<double>((bits >> 8) & 0xFFu) * kByteScale;
    blue = static_cast<double>((bits >> 16) & 0xFFu) * kByteScale;
}

// The argument type picks the scale: integers are divided down here, while doubles are stored as
// they are.
GMLColor::GMLColor(int32_t r, int32_t g, int32_t b) : red(r * kByteScale), green(g * kByteScale), blue(b * kByteScale)
{
}

GMLColor GMLColor::Scale(double factor) const { return GMLColor(red * factor, green * factor, blue * factor); }

GMLColor GMLColor::Add(const GMLColor& other) const
{
    return GMLColor(red + other.red, green + other.green, blue + other.blue);
}

int32_t GMLColor::Pack() const { return channel_byte(red) | (channel_byte(green) << 8) | (channel_byte(blue) << 16); }

GMLValue* value_from_colour(GMLValue* result, const GMLColor& colour)
{
    return value_init_real(result, static_cast<double>(colour.Pack()));
}

GMLColor colour_from_hsv(double h, double s, double v)
{
    if (s <= 0.0) return GMLColor(v, v, v);
    // Hues from 360 up all become 0 instead of wrapping, so 400 gives the same colour as 0.
    if (h >= 360.0) h = 0.0;
    double hh = h * 0.016666666666666666;
    // The hue splits into a 60-degree sector i and the fraction f inside it. Hue 210 with s and v
    // at 1 gives sector 3 and f about 0.5, so p is 0, q about 0.5, and the colour is (0, 0.5, 1).
    int32_t i = truncate_to_int32(hh);
    double f = hh - i;
    double p = (1.0 - s) * v;
    double q = (1.0 - f * s) * v;
    double t = (1.0 - (1.0 - f) * s) * v;
    switch (i) {
    case 0:
        return GMLColor(v, t, p);
    case 1:
        return GMLColor(q, v, p);
    case 2:
        return GMLColor(p, v, t);
    case 3:
        return GMLColor(p, q, v);
    case 4:
        return GMLColor(t, p, v);
    default:
        return GMLColor(v, p, q);  // 5, a negative hue, or NaN
    }
}

GMLColor colour_from_hsv_bytes(int32_t h, int32_t s, int32_t v)
{
    // A hue byte of 255 lands on 360 and so matches 0.
    return colour_from_hsv(h * kByteScale * 360.0, s * kByteScale, v * kByteScale);
}

GMLValue* merge_colour(GMLValue* result, const GMLValue* c1, const GMLValue* c2, const GMLValue* amount)
{
    GMLColor a(arg_int(c1));
    GMLColor b(arg_int(c2));
    double t = arg_real(amount);
    // Amounts between 1 and 2 hold at the second colour; from 2 up only the fraction counts, so
    // 2.25 blends like 0.25 and 2 gives the first colour.
    if (t > 1.0 && t < 2.0) t = 1.0;
    else if (t >= 2.0) t = t - std::trunc(t);
    // Amounts below 0 have no rule of their own; they are held at 0 rather
    // than extrapolating past the first colour. NaN blends nothing either.
    if (!(t >= 0.0)) t = 0.0;
    return value_from_colour(result, a.Scale(1.0 - t).Add(b.Scale(t)));
}

GMLValue* make_colour_rgb(GMLValue* result, const GMLValue* r, const GMLValue* g, const GMLValue* b)
{
    return value_from_colour(result, GMLColor(arg_int(r), arg_int(g), arg_int(b)));
}

GMLValue* make_colour_hsv(GMLValue* result, const GMLValue* h, const GMLValue* s, const GMLValue* v)
{
    return value_from_colour(result, colour_from_hsv_bytes(arg_int(h), arg_int(s), arg_int(v)));
}

}  // namespace gml
