// Scales a vector so that it reaches the edge of the square its length
// spans: (p, q) / max(|cos t|, |sin t|), t being its direction, through the
// engine's single-precision sine table. Used by native gameplay code.
#pragma once

namespace gml {

struct StretchedVector {
    double x = 0.0;
    double y = 0.0;
};

// A zero vector, and a direction that falls in no region (NaN), give (0, 0).
StretchedVector stretch_to_square(double p, double q);

}  // namespace gml
