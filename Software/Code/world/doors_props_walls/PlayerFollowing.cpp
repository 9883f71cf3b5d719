/*
 * Steers an instance after the player, choosing anew on each step between braking when near,
 * walking a grid path when the view is blocked and accelerating straight ahead when it is clear.
 */
#include "Software/Code/world/doors_props_walls/PlayerFollowing.h"

#include "Software/Code/base/InstanceEffects.h"
#include "Software/Code/state/tables/SpriteTables.h"
#include "Software/Code/kit/paths/GridPaths.h"
#include "Software/Code/kit/paths/SightLines.h"
#include "catalogue/InstanceVariables.h"
#include "runekiln/lib/builtins/MathBuiltins.h"
#include "runekiln/lib/object/MotionSetters.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace qwv2::props {

namespace {

using namespace gml::script;
using qwv2::catalogue::VariableId;

constexpr double kFollowDistance = 40;
constexpr double kFollowPush = 0.5;
constexpr double kFollowTopSpeed = 3;
constexpr double kFollowBraking = 0.5;

}  // namespace

void follow_player_step(GMLInstance* self, GMLInstance* player)
{
    const double px = get(player, Builtin::x), py = get(player, Builtin::y);
    const double x = get(self, Builtin::x), y = get(self, Builtin::y);
    // Within 40 pixels friction alone slows the follower; exactly 40 counts as near.
    if (gml::point_distance(x, y, px, py) <= kFollowDistance) {
        set_friction(self, kFollowBraking);
        return;
    }
    if (sight_line_blocked(self, px, py) > 0) {
        const double timer = get(self, VariableId::path_timer);
        // While the timer runs it only counts down, so a path is requested once it has reached 0.
        if (timer > 0) {
            set(self, VariableId::path_timer, timer - 1);
            return;
        }
        Value path(get(self, VariableId::path_id)), tx(px), ty(py), ignored;
        grid_path_start_near_point(ignored.out(), self, self, path, tx, ty);
        return;
    }
    // The path must end before the direct push, or both would move the follower.
    end_path(self);
    gml::motion_add(self, Value(gml::point_direction(x, y, px, py)), Value(kFollowPush));
    // From rest, pushes of 0.5 in one direction reach the cap of 3 after six steps.
    if (get(self, Builtin::speed) > kFollowTopSpeed) set(self, Builtin::speed, kFollowTopSpeed);
    // Clears the braking left over from standing near the player, which would otherwise cancel the
    // push.
    set_friction(self, 0);
}

bool sprite_has_pair(const GMLInstance* self)
{
    Value sprite(get(self, Builtin::sprite_index)), member;
    sprite_in_pair_set(member.out(), sprite.get());
    return member.Number() > 0;
}

}  // namespace qwv2::props
