/*
 * Holds the moves and checks that the enemy step handlers are built from. standard_moves runs the
 * edge turn first, so the bounce looks ahead along the corrected motion, and then the path block
 * within the same span of solid walls. player_or_calm_stop and guard_mode_holds change no motion
 * of a chasing enemy; their results tell the handler whether to go on to its script.
 */
#include "Software/Code/characters/enemies/EnemyStepBlocks.h"

#include <cmath>
#include <cstdint>

#include "Software/Code/base/InstanceEffects.h"
#include "Software/Code/kit/characters/SpriteKindLookup.h"
#include "Software/Code/kit/paths/SightLines.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "runekiln/lib/variables/RoomGlobals.h"
#include "runekiln/lib/variables/VariableAccess.h"

namespace qwv2::enemies {

namespace {

using namespace gml::script;
using catalogue::ObjectId;
using catalogue::VariableId;

constexpr double kLookAheadSteps = 3.0;
constexpr double kAnimationPerPixel = 0.1;
constexpr double kPathAnimation = 0.2;
constexpr double kAttackAnimation = 0.5;
constexpr double kGuardMode = 4.0;

}  // namespace

void turn_back_at_room_edges(GMLInstance* self)
{
    const double x = get(self, Builtin::x), y = get(self, Builtin::y);
    // Forces the sign instead of flipping it: an enemy still outside on the next step keeps
    // heading inward, where a flip would send it back out.
    if (x < 0.0) props::set_hspeed(self, std::abs(gml::read_hspeed(self)));
    if (x > gml::value_number(&gml::room_width_global())) props::set_hspeed(self, -std::abs(gml::read_hspeed(self)));
    if (y < 0.0) props::set_vspeed(self, std::abs(gml::read_vspeed(self)));
    if (y > gml::value_number(&gml::room_height_global())) props::set_vspeed(self, -std::abs(gml::read_vspeed(self)));
}

void bounce_off_walls(GMLInstance* self)
{
    const double x = get(self, Builtin::x), y = get(self, Builtin::y);
    const double h = gml::read_hspeed(self), v = gml::read_vspeed(self);
    // Looks at the diagonal point first: with motion 2 and -1 that is 6 right and 3 up. If it is
    // free, neither axis is tested.
    if (place_free_at(self, x + kLookAheadSteps * h, y + kLookAheadSteps * v)) return;
    if (!place_free_at(self, x + kLookAheadSteps * h, y)) props::set_hspeed(self, -h);
    // Read again because speed, direction and their components are tied together, and writing
    // hspeed may have touched vspeed.
    const double v2 = gml::read_vspeed(self);
    if (!place_free_at(self, x, y + kLookAheadSteps * v2)) props::set_vspeed(self, -v2);
}

bool path_block(GMLInstance* self, bool pathSpeed, bool walk)
{
    if (get(self, Builtin::path_index) > 0.0) {
        if (pathSpeed) set(self, Builtin::image_speed, kPathAnimation);
        if (get(self, Builtin::path_position) == 1.0) end_path(self);
        return true;
    }
    // A halted enemy keeps its image_speed, so a rate set elsewhere survives.
    if (walk && get(self, VariableId::halted) == 0.0)
        set(self, Builtin::image_speed, get(self, Builtin::speed) * kAnimationPerPixel);
    return false;
}

bool standard_moves(GMLInstance* self, bool pathSpeed)
{
    turn_back_at_room_edges(self);
    bool onPath = false;
    {
        // The bounce only tests free space and the path block only writes
        // the enemy's own motion: the walls are seen solid without being
        // switched.
        const WallsSolidForTests wallsSolid;
        bounce_off_walls(self);
        onPath = path_block(self, pathSpeed, true);
    }
    // Undoes the solid walls that enemy_end_step leaves, once the guard above has gone out of
    // scope.
    walls_make_passable();
    return onPath;
}

bool player_or_calm_stop(GMLInstance* self)
{
    if (exists(ObjectId::objPlayerParent)) return true;
    set(self, VariableId::alert_state, 0.0);
    set(self, Builtin::speed, 0.0);
    return false;
}

void melee_animation(GMLInstance* self, double motion)
{
    const bool attack = sprite_kind_of(get(self, Builtin::sprite_index)) > 0.0;
    set(self, Builtin::image_speed, attack ? kAttackAnimation : motion * kAnimationPerPixel);
}

bool guard_mode_holds(int32_t reader)
{
    // Asked first, so the mode is read only while a mode character exists.
    if (!exists(ObjectId::objPlayerModeCharacter)) return false;
    return get(first_instance(reader), VariableId::character_mode) == kGuardMode;
}

}  // namespace qwv2::enemies
