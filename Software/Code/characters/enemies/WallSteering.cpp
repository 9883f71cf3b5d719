/*
 * Turns the calling instance so that it follows a wall, changing its direction but not its
 * position. Walls and swing doors are made solid first, because the probe sees only solid
 * instances, and are reset at the end. No path may return between those two steps, or the changed
 * solidity would stay.
 */
#include "Software/Code/characters/enemies/WallSteering.h"

#include "Software/Code/kit/paths/SightLines.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "runekiln/lib/builtins/CollisionBuiltins.h"
#include "runekiln/lib/builtins/MathBuiltins.h"
#include "runekiln/lib/builtins/Truncate.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace {

using namespace gml::script;
using namespace qwv2::catalogue;

constexpr double kSteerProbeDistance = 8.0;
constexpr double kSteerTurn = 10.0;
constexpr double kSteerTurnsInACircle = 36.0;

// The way 8 pixels ahead along the caller's direction is free.
bool way_free(GMLInstance* self)
{
    const double direction = get(self, Builtin::direction);
    Value px(get(self, Builtin::x) + gml::lengthdir_x(kSteerProbeDistance, direction)),
        py(get(self, Builtin::y) + gml::lengthdir_y(kSteerProbeDistance, direction)), result;
    gml::place_free(result.out(), self, self, px.get(), py.get());
    return result.Number() > 0.0;
}

void turn(GMLInstance* self, double degrees) { set(self, Builtin::direction, get(self, Builtin::direction) + degrees); }

}  // namespace

void steer_along_walls(GMLInstance* self)
{
    set(self, VariableId::steer_flag, 0.0);
    walls_make_solid();
    with_object(ObjectId::objSwingDoorB, [](GMLInstance* door) {
        set(door, VariableId::saved_solid, get(door, Builtin::solid));
        set(door, Builtin::solid, 1.0);
    });
    // While body_seen is 1 the direction is kept; a blocked way only clears the flag, and turning
    // starts with the next call.
    if (get(self, VariableId::body_seen) == 1.0) {
        if (!way_free(self)) set(self, VariableId::body_seen, 0.0);
    } else {
        set(self, VariableId::turned, 0.0);
        set(self, VariableId::loop_index, 0.0);
        // Blocked at 90 and 80 but free at 70, the caller ends at 70. The limit of 36 turns is a
        // full circle, so an enclosed caller stops at its old direction instead of looping
        // forever.
        while (!way_free(self) && get(self, VariableId::loop_index) < kSteerTurnsInACircle) {
            turn(self, -kSteerTurn);
            set(self, VariableId::turned, 1.0);
            set(self, VariableId::loop_index, get(self, VariableId::loop_index) + 1.0);
        }
        // Only a way that was free from the start gets here.
        if (get(self, VariableId::turned) == 0.0) {
            set(self, VariableId::loop_index, 0.0);
            while (way_free(self) && get(self, VariableId::loop_index) < kSteerTurnsInACircle) {
                set(self, VariableId::loop_index, get(self, VariableId::loop_index) + 1.0);
                turn(self, kSteerTurn);
                set(self, VariableId::turned, 1.0);
            }
            // The last turn went one too far: free at 0 and 10 but blocked at 20, it steps back to
            // 10. In the open all 36 turns are made, and this leaves it 10 degrees clockwise.
            if (get(self, VariableId::turned) == 1.0) turn(self, -kSteerTurn);
        }
    }
    walls_make_passable();
    // Each door gets back its own saved value, as doors may differ.
    with_object(ObjectId::objSwingDoorB, [](GMLInstance* door) {
        set(door, Builtin::solid, gml::truncate_to_int32(get(door, VariableId::saved_solid)));
    });
}

gml::GMLValue* steer_along_walls(gml::GMLValue* result, gml::GMLInstance* self, gml::GMLInstance*)
{
    steer_along_walls(self);
    return gml::value_init_real(result, 0.0);
}
