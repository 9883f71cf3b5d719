/*
 * Each call measures the distance once, then either backs the figure off or lets it stand and
 * turn. Backing off changes x and y directly, and the walls are solid only around the two
 * placement tests. Standing clears speed and leaves knock_direction at its last value.
 */
#include "Software/Code/characters/enemy_scripts/KeepDistance.h"

#include "Software/Code/kit/angles/AngleTurn.h"
#include "Software/Code/kit/paths/SightLines.h"
#include "catalogue/InstanceVariables.h"
#include "runekiln/lib/builtins/MathBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace {

using namespace gml::script;
using qwv2::catalogue::VariableId;

constexpr double kKeepDistance = 64.0;
constexpr double kKeepBackOffFrameRate = 0.1;
constexpr double kKeepTurnStep = 10.0;

}  // namespace

void enemy_keep_distance(GMLInstance* self, double px, double py, double walkSprite)
{
    const double distance = gml::point_distance(get(self, Builtin::x), get(self, Builtin::y), px, py);
    set(self, VariableId::target_distance, distance);
    if (distance < kKeepDistance) {
        // With the player at (100, 100) and the figure at (130, 100), away is 0, dx is 1 and dy is
        // 0, so the figure moves to x 131.
        const double away = gml::point_direction(px, py, get(self, Builtin::x), get(self, Builtin::y));
        set(self, VariableId::knock_direction, away);
        set(self, Builtin::direction, away - 180.0);
        walls_make_solid();
        const double dx = gml::lengthdir_x(1.0, away);
        // x is tried before y, and the y test starts from the x already moved, so a figure blocked
        // on one axis still slides along the wall on the other.
        if (place_free_at(self, get(self, Builtin::x) + dx, get(self, Builtin::y)))
            set(self, Builtin::x, get(self, Builtin::x) + dx);
        const double dy = gml::lengthdir_y(1.0, away);
        if (place_free_at(self, get(self, Builtin::x), get(self, Builtin::y) + dy))
            set(self, Builtin::y, get(self, Builtin::y) + dy);
        walls_make_passable();
        set(self, Builtin::sprite_index, walkSprite);
        set(self, Builtin::image_speed, kKeepBackOffFrameRate);
        return;
    }
    set(self, Builtin::image_speed, 0.0);
    set(self, Builtin::speed, 0.0);
    const double toward = gml::point_direction(get(self, Builtin::x), get(self, Builtin::y), px, py);
    set(self, Builtin::direction, angle_turn_towards(get(self, Builtin::direction), toward, kKeepTurnStep));
}
