/*
 * Tests the player's reach in three ways: mask overlap, distance and rectangle. The last two go
 * through first_player and hand that instance back, so the caller can use it at once; another
 * player instance standing closer is not considered. The mask test asks about the whole parent
 * object and gives only a yes or no.
 */
#include "Software/Code/kit/characters/PlayerReach.h"

#include "catalogue/Objects.h"
#include "runekiln/lib/builtins/MathBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace qwv2::characters {

using gml::script::Builtin;
using gml::script::get;
using gml::script::set;

bool player_meets(gml::GMLInstance* self, const MaskTest& test)
{
    set(self, Builtin::image_xscale, test.xscale);
    set(self, Builtin::image_yscale, test.yscale);
    // The answer is kept in a local because the test needs the scaled mask, and the scales must be
    // set back before returning.
    const bool meets = gml::script::place_meeting_at(
        self, get(self, Builtin::x) + test.dx, get(self, Builtin::y) + test.dy, catalogue::ObjectId::objPlayerParent);
    set(self, Builtin::image_xscale, 1.0);
    set(self, Builtin::image_yscale, 1.0);
    return meets;
}

gml::GMLInstance* first_player() { return gml::script::first_instance(catalogue::ObjectId::objPlayerParent); }

gml::GMLInstance* player_within(const gml::GMLInstance* self, double reach)
{
    gml::GMLInstance* player = first_player();
    if (player == nullptr) return nullptr;
    const double distance = gml::point_distance(get(self, Builtin::x), get(self, Builtin::y), get(player, Builtin::x),
                                                get(player, Builtin::y));
    // With a reach of 20, a player 12 across and 16 down is at exactly 20 and gives null.
    return distance < reach ? player : nullptr;
}

}  // namespace qwv2::characters

namespace qwv2::characters {

gml::GMLInstance* player_inside(const StrictRect& rect)
{
    gml::GMLInstance* player = first_player();
    if (player == nullptr) return nullptr;
    return strictly_inside(rect, get(player, Builtin::x), get(player, Builtin::y)) ? player : nullptr;
}

}  // namespace qwv2::characters
