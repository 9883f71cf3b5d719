/*
 * Moves a door's frame toward open or shut, depending on who stands near it. Both handlers hand
 * their own last frame to door_step, which works out someone_near and nearest_enemy afresh on the
 * door each step, so only the frame carries over to the next.
 */
#include "Software/Code/world/animated_props/ProximityDoors.h"

#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "runekiln/lib/builtins/MathBuiltins.h"
#include "runekiln/lib/object/InstanceBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace {

using namespace gml::script;
using qwv2::catalogue::ObjectId;
using qwv2::catalogue::ToIndex;
using qwv2::catalogue::VariableId;

constexpr double kReachRight = 32.0;
constexpr double kReach = 64.0;
constexpr double kFrameStep = 0.5;
constexpr double kDoorLastFrame = 9.0;
constexpr double kSlowDoorLastFrame = 20.0;

// Null counts as out of reach, so lookups can be passed in unchecked; exactly 64 px is already too
// far.
bool within_reach(double x, double y, const GMLInstance* who)
{
    return who != nullptr && gml::point_distance(x, y, get(who, Builtin::x), get(who, Builtin::y)) < kReach;
}

void door_step(GMLInstance* self, double lastFrame)
{
    const double x = get(self, Builtin::x), y = get(self, Builtin::y);
    set(self, VariableId::someone_near, 0.0);
    if (within_reach(x + kReachRight, y, first_instance(ObjectId::objPlayerParent)))
        set(self, VariableId::someone_near, 1.0);
    Value nearest, px(x), py(y), enemies(ToIndex(ObjectId::objEnemyParent));
    gml::instance_nearest(nearest.out(), px, py, enemies);
    set(self, VariableId::nearest_enemy, nearest.Number());
    // With no enemy the result is GameMaker's negative noone, which the sign test stops before the
    // lookup.
    if (nearest.Number() > 0 && within_reach(x + kReachRight, y, instance_of(nearest.Number())))
        set(self, VariableId::someone_near, 1.0);
    const double frame = get(self, Builtin::image_index);
    if (get(self, VariableId::someone_near) == 1.0) {
        // Half steps land exactly on the limits: from frame 0, 18 steps reach 9 and 40 reach 20.
        if (frame < lastFrame) set(self, Builtin::image_index, frame + kFrameStep);
    } else if (frame > 0.0) {
        set(self, Builtin::image_index, frame - kFrameStep);
    }
}

}  // namespace

void proximity_door_step(GMLInstance* self, GMLInstance*) { door_step(self, kDoorLastFrame); }

void proximity_door_slow_step(GMLInstance* self, GMLInstance*) { door_step(self, kSlowDoorLastFrame); }
