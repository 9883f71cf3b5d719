// The runtime's colour: three doubles (red, green, blue) in 0..1. In script
// values a colour is a Real holding the packed integer 0x00BBGGRR (red in the
// low byte). Unpacking multiplies each byte by 1/255; packing truncates each
// channel times 255 toward zero and keeps 8 bits of it.
#pragma once

#include <cstdint>

#include "runekiln/lib/value/GMLValue.h"

namespace gml {

struct GMLColor {
    double red = 0.0;
    double green = 0.0;
    double blue = 0.0;

    GMLColor() = default;
    // From the packed integer 0x00BBGGRR (higher bits are ignored).
    explicit GMLColor(int32_t packed);
    // From three integers, each multiplied by 1/255 as they are.
    GMLColor(int32_t r, int32_t g, int32_t b);
    // From three channels stored as given.
    GMLColor(double r, double g, double b) : red(r), green(g), blue(b) {}

    GMLColor Scale(double factor) const;
    GMLColor Add(const GMLColor& other) const;
    // red | green << 8 | blue << 16, each channel * 255 truncated and masked.
    int32_t Pack() const;
};

// Writes the packed colour into result as a (non-negative) Real.
GMLValue* value_from_colour(GMLValue* result, const GMLColor& colour);

// h in degrees, s and v in 0..1.
GMLColor colour_from_hsv(double h, double s, double v);
// h, s and v as bytes 0..255 (h scaled to 0..360).
GMLColor colour_from_hsv_bytes(int32_t h, int32_t s, int32_t v);

// Colour built-ins.
GMLValue* merge_colour(GMLValue* result, const GMLValue* c1, const GMLValue* c2, const GMLValue* amount);
GMLValue* make_colour_rgb(GMLValue* result, const GMLValue* r, const GMLValue* g, const GMLValue* b);
GMLValue* make_colour_hsv(GMLValue* result, const GMLValue* h, const GMLValue* s, const GMLValue* v);

}  // namespace gml
