// The prop (987) that draws its sprite and, in the upper half of the room,
// an additive glow patch cast away from the sweeping light point
// (sweep_light_x, y - 480): 64 px long with the light straight above, gone
// once it is 320 px or more to either side; its colour flickers between
// red and white every frame.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

void glow_prop_create(gml::GMLInstance* self, gml::GMLInstance* other);
void glow_prop_draw(gml::GMLInstance* self, gml::GMLInstance* other);

namespace qwv2::props {

struct GlowCorner {
    double x, y;
};
// The patch: near edge L-R, far corners A and B, the near colour c (the
// far corners are black).
struct GlowPatch {
    double len, edgeDirLeft, edgeDirRight, colour;
    GlowCorner l, r, a, b;
};
// The patch of a prop at (x, y) lit from sweepX, with base colour barColour.
GlowPatch glow_patch(double x, double y, double sweepX, double barColour);

}  // namespace qwv2::props
