// How the interaction points ask whether the player is in reach: an overlap
// of the point's own mask, for one test scaled up and moved, the scales set
// back to 1 before the handler goes on (nothing is ever drawn enlarged); or
// a distance to the first player, strictly below a reach.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

namespace qwv2::characters {

struct MaskTest {
    double xscale = 1.0;
    double yscale = 1.0;
    double dx = 0.0;
    double dy = 0.0;
};

// place_meeting(x + dx, y + dy, objPlayerParent) with the mask scaled; both
// scales are 1 afterwards, whatever they were before.
bool player_meets(gml::GMLInstance* self, const MaskTest& test);

// The first instance of objPlayerParent, or null without one.
gml::GMLInstance* first_player();

// The first player when it stands closer than `reach` to the point (a
// player at exactly `reach` is out of reach); null otherwise, and null
// without a player.
gml::GMLInstance* player_within(const gml::GMLInstance* self, double reach);

}  // namespace qwv2::characters
