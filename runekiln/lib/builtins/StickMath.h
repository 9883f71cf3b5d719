// Stick vectors: a stick reports points of the unit circle; games that move
// along the axes want the square, where a full deflection in any direction
// reaches 1 on the dominant axis.
#pragma once

namespace gml {

// Divides the vector by the larger of |cos| and |sin| of its direction, both
// from the runtime's sine table; (0, 0) stays.
void circle_to_square(double& x, double& y);

}  // namespace gml
