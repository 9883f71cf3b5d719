/*
 * Turns collisions into motion for loose objects. Wall contacts hand the bounce to the runtime,
 * while an enemy contact passes a movement test and then goes through the shared knock, which
 * overwrites direction, angle and speed.
 */
#include "Software/Code/kit/handlers/Kickables.h"

#include "catalogue/Objects.h"
#include "runekiln/lib/builtins/CollisionBuiltins.h"
#include "runekiln/lib/builtins/MathBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace {

using namespace gml::script;
using qwv2::catalogue::ObjectId;

constexpr double kKickSpeed = 3.0;

}  // namespace

namespace qwv2::kick {

void knock_away_from_player(GMLInstance* self)
{
    // The bearing is taken from the player to the object, so it points away: an object straight to
    // the right of the player leaves at direction 0.
    GMLInstance* player = first_instance(ObjectId::objPlayerParent);
    if (player == nullptr) return;
    set(self, Builtin::direction,
        gml::point_direction(get(player, Builtin::x), get(player, Builtin::y), get(self, Builtin::x),
                             get(self, Builtin::y)));
    set(self, Builtin::image_angle, get(self, Builtin::direction));
    set(self, Builtin::speed, kKickSpeed);
}

}  // namespace qwv2::kick

void kick_bounce_solid(GMLInstance* self, GMLInstance* other)
{
    Value result, advanced(1);
    gml::move_bounce_solid(result.out(), self, other, advanced);
}

void kick_bounce_wall(GMLInstance* self, GMLInstance* other)
{
    Value result, advanced(1);
    gml::move_bounce_all(result.out(), self, other, advanced);
}

void kick_from_enemy(GMLInstance* self, GMLInstance* other)
{
    if (other == nullptr) return;
    // An instance following a path can have speed 0, so the path is tested as well; path_index is
    // negative when there is none.
    if (get(other, Builtin::speed) > 0 || get(other, Builtin::path_index) >= 0)
        qwv2::kick::knock_away_from_player(self);
}
