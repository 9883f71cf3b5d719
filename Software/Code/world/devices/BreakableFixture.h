// The breakable fixture (object 1180) and its break overlay (1181). The
// fixture animates at an eighth of a frame a step until a projectile of
// either side overlaps it or a melee strike reaches it; then it lays its
// overlay over itself, plays sound 91 or 92 and then 99, shows sprite 1974
// and throws 42 chips out of its front edge (only at 0, 90, 180 and 270
// exactly). Its draw and the overlay's play their break frames by hand, 0.2
// a draw up to frame 8. It never counts, has no hit points and leaves the
// projectiles alone.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

void breakable_fixture_step(gml::GMLInstance* self, gml::GMLInstance* other);
void breakable_fixture_draw(gml::GMLInstance* self, gml::GMLInstance* other);
void fixture_overlay_draw(gml::GMLInstance* self, gml::GMLInstance* other);
