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

// The trigger rectangles of the story-scene characters: every bound
// strict (a player on a bound is outside); a side without a limit is open
// (the gate keeper's band reaches as far left as the room goes).
namespace qwv2::characters {

inline constexpr double kNoLimit = 1.0e300;

struct StrictRect {
    double left = -kNoLimit;
    double right = kNoLimit;
    double top = -kNoLimit;
    double bottom = kNoLimit;
};

constexpr bool strictly_inside(const StrictRect& r, double x, double y)
{
    return x > r.left && x < r.right && y > r.top && y < r.bottom;
}

// The first player when it stands strictly inside; null otherwise and
// without a player.
gml::GMLInstance* player_inside(const StrictRect& rect);

}  // namespace qwv2::characters
