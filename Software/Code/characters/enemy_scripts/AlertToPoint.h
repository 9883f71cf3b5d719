// Sends the enemies nearest to a point there: of the enemy family, less
// the post and idle kinds and the enemies showing the unarmed sprite 207,
// the three nearest to (x, y) that are calm and nearer than 210 pixels
// start a grid path to it. Enemies at the same distance share a rank, so
// ties are sent together; an alerted enemy keeps its rank and is not
// replaced. Self is the caller and is not read.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

void alert_enemies_to_point(gml::GMLInstance* self, double x, double y);
